// The markup of the game's texts:
//
//   <color=#RRGGBB>...</color>   or #RRGGBBAA
//   <size=200%>...</size>        or <size=40>, in the units of the text's own size
//   <link=id>...</link>
//   <sprite=1>                   an inline picture, by its number
//
// Tags nest, and one left open lasts to the end. Whatever is not a well-formed tag is shown as it was written.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

// What the tags say about a stretch of text.
struct TextFormat {
    float size = 0;
    std::optional<Color> color;
    std::optional<int> link;   // an index into RichText::links
    std::optional<int> sprite; // the stretch is this picture

    bool operator==(const TextFormat&) const = default;
};

struct TextSpan {
    std::u32string characters; // one placeholder for a sprite
    TextFormat format;
};

struct RichText {
    std::vector<TextSpan> spans;
    std::vector<std::string> links;

    static RichText Parse(std::string_view markup, float size);

    // For text that a player wrote: tags are not read.
    static RichText Plain(std::string_view text, float size);
};
