// The game's colours, type and spacing. Screens take these from here and state none of their own.
#pragma once

#include <string_view>

#include "engine/render/sprite.h"
#include "engine/text/text_style.h"

namespace Card {
enum class Rarity;
}

// The colour families that widgets come in. Green goes ahead, blue is the other choice, gold claims or buys, red warns
// or closes, violet is premium and grey is out of reach.
enum class Tone { Green, Blue, Gold, Red, Violet, Grey, Wood, Night };

namespace Theme {

inline constexpr Color white = Color::White();
inline constexpr Color ink = Color::Hex(0x2a1a3e);
inline constexpr Color night = Color::Hex(0x1f1a4d);
inline constexpr Color midnight = Color::Hex(0x171035); // bars along the edge of the screen
inline constexpr Color paper = Color::Hex(0xfff3dc);
inline constexpr Color sand = Color::Hex(0xf1ddb6); // a hollow in paper
inline constexpr Color plum = Color::Hex(0x6b4a6e); // quiet text on paper
inline constexpr Color mist = Color::Hex(0xcfc6ff); // quiet text on night
inline constexpr Color shade = Color::Hex(0x120b2b, 0.78f);

// Light reads well on night and inside an outline; deep reads well on paper.
Color Light(Tone tone);
Color Main(Tone tone);
Color Deep(Tone tone);

Tone ToneOf(Card::Rarity rarity);

// A piece of assets/art/ui/toned.svg, such as "plate", in a tone.
Sprite Toned(std::string_view piece, Tone tone);
Sprite Backdrop(Tone tone);

constexpr TextStyle Outlined(float size) {
    // Small type needs a heavier outline to hold its own, and large type would clog with one.
    const float width = size < 50 ? 0.12f : size < 100 ? 0.1f : 0.08f;
    return {.size = size,
            .outlineWidth = width,
            .shadowDrop = 0.07f,
            .letterSpacing = 0.015f,
            .outlineColor = ink,
            .shadowColor = ink};
}

constexpr TextStyle Tinted(TextStyle style, Color color) {
    style.color = color;
    return style;
}

// White with an ink outline, for any background.
inline constexpr TextStyle display = Outlined(140);
inline constexpr TextStyle title = Outlined(80);
inline constexpr TextStyle heading = Outlined(58);
inline constexpr TextStyle label = Outlined(46);
inline constexpr TextStyle caption = Outlined(34);

// On paper.
inline constexpr TextStyle inkHeading{.size = 60, .color = ink};
inline constexpr TextStyle inkLabel{.size = 46, .color = plum};
inline constexpr TextStyle inkBody{.weight = FontWeight::Bold, .size = 46, .color = plum};
inline constexpr TextStyle inkNote{.weight = FontWeight::Bold, .size = 34, .color = plum};

// On night.
inline constexpr TextStyle number{.size = 50};
inline constexpr TextStyle body = Tinted(inkBody, white);
inline constexpr TextStyle note = Tinted(inkNote, mist);

// Canvas units.
inline constexpr float pageWidth = 1080; // what every screen has room for; a tablet has more at the sides
inline constexpr float margin = 48;      // from the edge of a page or panel
inline constexpr float gap = 24;
inline constexpr float smallGap = 12;

inline constexpr Vector2 largeButton{480, 170};
inline constexpr Vector2 button{400, 144};
inline constexpr Vector2 smallButton{260, 104};
inline constexpr Vector2 roundButton{120, 120};
inline constexpr Vector2 card{300, 440};

} // namespace Theme
