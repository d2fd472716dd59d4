#include "engine/format/culture.h"

#include <algorithm>

#include "engine/core/application.h"
#include "platform/app_identity.h"
#include "platform/platform.h"

namespace {

struct Language {
    std::string_view code;
    Culture culture;
};

constexpr std::string_view noBreakSpace = "\u00a0";

constexpr Language languages[] = {
    {"da", {",", ".", "jan feb mar apr maj jun jul aug sep okt nov dec"}},
    {"de", {",", ".", "Jan Feb Mär Apr Mai Jun Jul Aug Sep Okt Nov Dez"}},
    {"es", {",", ".", "ene feb mar abr may jun jul ago sep oct nov dic"}},
    {"fr", {",", noBreakSpace, "janv févr mars avr mai juin juil août sept oct nov déc"}},
    {"it", {",", ".", "gen feb mar apr mag giu lug ago set ott nov dic"}},
    {"nl", {",", ".", "jan feb mrt apr mei jun jul aug sep okt nov dec"}},
    {"pl", {",", noBreakSpace, "sty lut mar kwi maj cze lip sie wrz paź lis gru"}},
    {"pt", {",", ".", "jan fev mar abr mai jun jul ago set out nov dez"}},
    {"ru", {",", noBreakSpace, "янв фев мар апр май июн июл авг сен окт ноя дек"}},
    {"sv", {",", noBreakSpace, "jan feb mar apr maj jun jul aug sep okt nov dec"}},
    {"tr", {",", ".", "Oca Şub Mar Nis May Haz Tem Ağu Eyl Eki Kas Ara"}},
};

} // namespace

Culture Culture::Device() {
    return Application::Exists() ? Named(App().GetPlatform().Identity().locale) : Invariant();
}

Culture Culture::Named(std::string_view name) {
    const auto* language = std::ranges::find(languages, name.substr(0, name.find_first_of("_-.")), &Language::code);
    return language != std::end(languages) ? language->culture : Invariant();
}
