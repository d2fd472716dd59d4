// A text turned into glyphs once, and then measured or broken into lines for any rectangle. Nothing here draws.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_style.h"

class Font;
class FontLibrary;

constexpr bool IsControlCharacter(char32_t character) {
    return character < U' ' || character == 0x7f;
}

// A glyph, or an inline sprite.
struct TextGlyph {
    const Font* font = nullptr; // none for a sprite or a line break
    unsigned index = 0;         // in the font
    char32_t character = 0;
    size_t position = 0; // of that character in the text without its tags
    TextFormat format;
    float advance = 0;
    Vector2 offset;
};

struct PlacedGlyph {
    TextGlyph glyph;
    Vector2 origin; // on the baseline
    float size = 0; // of an em, after any shrinking
    Rect cell;      // as wide as its advance, as tall as its own line, and centred on the capitals
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    int lineCount = 0;
    float scale = 1; // how far it was shrunk
};

class ShapedText {
public:
    static constexpr float unlimited = std::numeric_limits<float>::infinity();
    static constexpr float spriteSize = 1.15f; // ems

    ShapedText() = default;
    ShapedText(RichText text, const TextStyle& style, FontLibrary& fonts);

    // At full size, wrapped at `width`, with its outline. An empty text measures zero.
    Vector2 Measure(float width = unlimited) const;

    TextLayout LayOut(const Rect& box, const TextFlow& flow) const;

    const std::string& Link(int index) const { return links.at(index); }

private:
    struct Line {
        size_t begin = 0;
        size_t end = 0;
        float width = 0; // without the spaces at its end
        float size = 0;  // of its largest glyph
        bool splitsWord = false;
    };

    void Append(std::u32string_view run, const Font& font, const TextFormat& format, size_t position);
    Line NextLine(size_t begin, float width) const;
    std::vector<Line> BreakLines(float width) const;
    Vector2 SizeOf(const std::vector<Line>& lines) const;
    bool Fits(Vector2 room, bool wrap) const;
    float FittingScale(Vector2 room, const TextFlow& flow) const;
    float OutlineWidth() const { return style.outlineWidth * style.size; }

    TextStyle style;
    float capHeight = 0;
    std::vector<TextGlyph> glyphs;
    std::vector<std::string> links;
};
