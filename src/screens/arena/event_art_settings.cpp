/*
 * Holds the arena's authored look and answers two lookups on it: a banner by its rank, and colours
 * by the index of a reward band. A rank without a banner gets the fallback, while a band without
 * colours gives a null pointer that the caller must test. Both results point into this object, so
 * they must not outlive it.
 */
#include "screens/arena/event_art_settings.h"

#include <algorithm>

EventArtSettings EventArtSettings::Authored() {
    using enum EventRankType;
    EventArtSettings art;
    const auto banner = [](EventRankType rank, Tone tone, std::string_view icon, std::string title) {
        return Banner{.rank = rank,
                      .tone = tone,
                      .icon = Sprite("icons/ranks/" + std::string(icon)),
                      .color = Theme::Light(tone),
                      .title = std::move(title)};
    };
    art.banners = {
        banner(Grey, Tone::Grey, "grey", "GREY LEAGUE"),
        banner(Bronze, Tone::Wood, "bronze", "BRONZE LEAGUE"),
        banner(Silver, Tone::Blue, "silver", "SILVER LEAGUE"),
        banner(Gold, Tone::Gold, "gold", "GOLD LEAGUE"),
        banner(Diamond, Tone::Violet, "diamond", "DIAMOND LEAGUE"),
    };
    art.fallback = banner(None, Tone::Night, "grey", "ARENA");
    // First, second and third place, then the wider bands further down.
    const auto colours = [](Tone tone) {
        return RankColors{.textColor = Theme::Light(tone), .glowColor = Theme::Main(tone)};
    };
    // The place in this list is the band index: 0 is gold, 1 grey and 5, the last, green.
    // Reordering the entries recolours the leaderboard.
    art.rankColors = {colours(Tone::Gold),   colours(Tone::Grey), colours(Tone::Wood),
                      colours(Tone::Violet), colours(Tone::Blue), colours(Tone::Green)};
    return art;
}

const EventArtSettings::Banner& EventArtSettings::GetBanner(EventRankType rank) const {
    const auto found = std::ranges::find(banners, rank, &Banner::rank);
    return found == banners.end() ? fallback : *found;
}

const EventArtSettings::RankColors* EventArtSettings::GetRankColors(int bandIndex) const {
    // With the six authored entries, 5 is accepted and 6 gives null. The test for negatives keeps
    // -1 from being cast to a huge index below.
    if (bandIndex < 0 || bandIndex >= static_cast<int>(rankColors.size())) return nullptr;
    return &rankColors[static_cast<std::size_t>(bandIndex)];
}
