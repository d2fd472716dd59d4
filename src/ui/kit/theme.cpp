/*
 * Turns a tone into colours and into sprite names. Both come from one table, indexed by the value
 * of Tone, so a colour set in code and a recoloured piece of art stay in step.
 */
#include "ui/kit/theme.h"

#include <array>

#include <fmt/format.h>

namespace {

struct Shades {
    std::string_view palette;
    std::uint32_t light;
    std::uint32_t main;
    std::uint32_t deep;
};

// In the order of Tone. The art's palettes hold the same colours.
constexpr std::array<Shades, 8> shades{{
    {"green", 0x9bef4a, 0x39b52f, 0x1f7d2a},
    {"blue", 0x5cc8ff, 0x2479ea, 0x174fa6},
    {"gold", 0xffe975, 0xff9f1c, 0xc46a08},
    {"red", 0xff7a6b, 0xe02f44, 0xa31f3a},
    {"violet", 0xc77dff, 0x7b35d6, 0x52229b},
    {"grey", 0xc6d2e6, 0x7c8bab, 0x525e80},
    {"wood", 0xcf9354, 0x96592d, 0x66391f},
    {"night", 0x6553c4, 0x3d3090, 0x271e63},
}};

// A new Tone needs a row in the table, since at() throws for an index past its end.
const Shades& ShadesOf(Tone tone) {
    return shades.at(static_cast<size_t>(tone));
}

// Art is named without a suffix in the tone it was drawn in. "plate" is "ui/toned/plate" in green
// and "ui/toned@red/plate" in red.
std::string InTone(std::string_view file, Tone drawnIn, Tone wanted) {
    return wanted == drawnIn ? std::string(file) : fmt::format("{}@{}", file, ShadesOf(wanted).palette);
}

} // namespace

Color Theme::Light(Tone tone) {
    return Color::Hex(ShadesOf(tone).light);
}

Color Theme::Main(Tone tone) {
    return Color::Hex(ShadesOf(tone).main);
}

Color Theme::Deep(Tone tone) {
    return Color::Hex(ShadesOf(tone).deep);
}

Tone Theme::ToneOf(Card::Rarity rarity) {
    // None, common, rare, epic, legendary.
    constexpr std::array tones{Tone::Grey, Tone::Grey, Tone::Blue, Tone::Violet, Tone::Gold};
    const auto index = static_cast<size_t>(rarity);
    // A rarity outside the list falls back to grey. A negative one does too, as the cast makes it
    // a huge index.
    return index < tones.size() ? tones[index] : Tone::Grey;
}

Sprite Theme::Toned(std::string_view piece, Tone tone) {
    return Sprite(fmt::format("{}/{}", InTone("ui/toned", Tone::Green, tone), piece));
}

Sprite Theme::Backdrop(Tone tone) {
    return Sprite(InTone("ui/backdrop", Tone::Night, tone));
}
