// How a text looks and how it sits in its rectangle.
#pragma once

#include "engine/math/color.h"

enum class FontWeight { Bold, Black };

struct TextStyle {
    FontWeight weight = FontWeight::Black;
    float size = 40; // the height of an em, in the units of the text's rectangle
    Color color = Color::White();

    // These are in ems, so they follow the size. An outline can be up to 0.14 wide.
    float outlineWidth = 0;
    float shadowDrop = 0; // the shadow has the shape of the outline
    float letterSpacing = 0;
    float lineHeight = 1.15f;

    Color outlineColor = Color::Black();
    Color shadowColor = Color::Black();

    bool operator==(const TextStyle&) const = default;
};

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

struct TextFlow {
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = false;
    float minScale = 1; // below 1, a text too large for its rectangle shrinks as far as this

    bool operator==(const TextFlow&) const = default;
};
