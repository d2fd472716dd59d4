/*
 * Shapes a text into a flat list of glyphs, and breaks that list into lines whenever a size or a
 * layout is asked for. The constructor splits spans into runs of one font, with sprites and
 * control characters as glyphs without a font. NextLine does the breaking for both measuring and
 * laying out, so the two agree. Glyphs and lines are kept at full size; LayOut finds the scale
 * with FittingScale, breaks at the width divided by it, and multiplies it back in while placing.
 */
#include "engine/text/shaped_text.h"

#include <algorithm>

#include "engine/text/font.h"

namespace {

// A rectangle made from a text's own measure must hold it, whatever rounding happened on the way.
constexpr float slack = 0.05f;

bool IsBlank(char32_t character) {
    return character == U' ' || IsControlCharacter(character);
}

// A line may end after a space, or after the hyphen of "well-known" but not that of "-5".
bool CanBreakBefore(const std::vector<TextGlyph>& glyphs, size_t index) {
    const char32_t previous = glyphs[index - 1].character;
    return IsBlank(previous) || (previous == U'-' && index >= 2 && !IsBlank(glyphs[index - 2].character));
}

// The share of the spare room that goes before the text: none, half or all.
template <class Alignment>
float ShareBefore(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

} // namespace

ShapedText::ShapedText(RichText text, const TextStyle& style, FontLibrary& fonts)
    : style(style), capHeight(fonts.Primary(style.weight).CapHeight()), links(std::move(text.links)) {
    size_t position = 0;
    for (TextSpan& span : text.spans) {
        // Must precede the control character test, which would give a tab no width.
        std::ranges::replace(span.characters, U'\t', U' ');
        for (std::u32string_view rest = span.characters; !rest.empty();) {
            size_t length = 1;
            if (span.format.sprite || IsControlCharacter(rest[0])) {
                const float advance = span.format.sprite ? spriteSize * span.format.size : 0;
                glyphs.push_back(
                    {.character = rest[0], .position = position, .format = span.format, .advance = advance});
            } else {
                const Font& font = fonts.For(rest[0], style.weight);
                const auto continuesRun = [&](char32_t next) {
                    return !IsControlCharacter(next) && &fonts.For(next, style.weight) == &font;
                };
                // At least 1, as long as For returns the same Font for the same character and
                // weight. A length of 0 would keep the loop from ending.
                length = std::ranges::find_if_not(rest, continuesRun) - rest.begin();
                Append(rest.substr(0, length), font, span.format, position);
            }
            rest.remove_prefix(length);
            position += length;
        }
    }
}

void ShapedText::Append(std::u32string_view run, const Font& font, const TextFormat& format, size_t position) {
    for (const FontGlyph& glyph : font.Shape(run)) {
        const float spacing = glyph.advance > 0 ? style.letterSpacing : 0; // an accent stays on its letter
        // Half of the spacing goes before the letter: an advance of 0.5 with a spacing of 0.1 at
        // size 40 gives an advance of 24 and a shift of 2.
        glyphs.push_back({.font = &font,
                          .index = glyph.index,
                          .character = run[glyph.character],
                          .position = position + glyph.character,
                          .format = format,
                          .advance = (glyph.advance + spacing) * format.size,
                          .offset = (glyph.offset + Vector2(spacing / 2, 0)) * format.size});
    }
}

// Take "ab cd" with advances of 10, a width of 35 and no outline. At c the pen reaches 40, so the
// line saved at the break is returned: a, b and the space, with a width of 20. For "abcd" no break
// was saved, so the line ends after c with splitsWord set.
ShapedText::Line ShapedText::NextLine(size_t begin, float width) const {
    Line line{.begin = begin, .end = begin};
    std::optional<Line> atLastBreak;
    float pen = 0;
    while (line.end < glyphs.size()) {
        const TextGlyph& glyph = glyphs[line.end];
        pen += glyph.advance;
        if (!IsBlank(glyph.character)) {
            if (line.width > 0 && CanBreakBefore(glyphs, line.end)) atLastBreak = line;
            // The test of line.width keeps the first visible glyph on its line however narrow the
            // room, so BreakLines moves on. A glyph without advance does not wrap, which keeps an
            // accent with its letter.
            if (line.width > 0 && glyph.advance > 0 && pen + 2 * OutlineWidth() > width + slack) {
                line.splitsWord = true;
                return atLastBreak.value_or(line);
            }
            line.width = pen;
        }
        line.size = std::max(line.size, glyph.format.size);
        ++line.end;
        if (glyph.character == U'\n') break;
    }
    return line;
}

std::vector<ShapedText::Line> ShapedText::BreakLines(float width) const {
    std::vector<Line> lines;
    // A newline belongs to the line that it ends: "a\n" is one line, "a\n\nb" is three, and no
    // glyphs give no lines.
    for (size_t begin = 0; begin < glyphs.size(); begin = lines.back().end) lines.push_back(NextLine(begin, width));
    return lines;
}

Vector2 ShapedText::SizeOf(const std::vector<Line>& lines) const {
    Vector2 size;
    for (const Line& line : lines) {
        size.x = std::max(size.x, line.width + 2 * OutlineWidth());
        size.y += line.size * style.lineHeight;
    }
    return size;
}

Vector2 ShapedText::Measure(float width) const {
    return SizeOf(BreakLines(width));
}

bool ShapedText::Fits(Vector2 room, bool wrap) const {
    const std::vector<Line> lines = BreakLines(wrap ? room.x : unlimited);
    const Vector2 size = SizeOf(lines);
    // A split word counts as not fitting, so that FittingScale tries a smaller scale before a word
    // is cut.
    return size.x <= room.x + slack && size.y <= room.y + slack && std::ranges::none_of(lines, &Line::splitsWord);
}

float ShapedText::FittingScale(Vector2 room, const TextFlow& flow) const {
    if (flow.minScale >= 1 || Fits(room, flow.wrap)) return 1;

    float fitting = std::max(flow.minScale, 0.01f);
    float tooLarge = 1;
    // Halves the range between a scale taken as fitting and one that failed. Text at scale 0.5 in
    // a room of 100 fits just as full-size text does in 200. If nothing fits, the lower bound is
    // returned and the text overflows.
    while (tooLarge - fitting > 0.005f) {
        const float middle = (fitting + tooLarge) / 2;
        (Fits(room / middle, flow.wrap) ? fitting : tooLarge) = middle;
    }
    return fitting;
}

TextLayout ShapedText::LayOut(const Rect& box, const TextFlow& flow) const {
    const float scale = FittingScale(box.Size(), flow);
    const std::vector<Line> lines = BreakLines(flow.wrap ? box.Width() / scale : unlimited);
    TextLayout layout{.lineCount = static_cast<int>(lines.size()), .scale = scale};
    layout.glyphs.reserve(glyphs.size());

    const float margin = OutlineWidth() * scale;
    // Y grows upwards. With a box 100 high and text 60 high, the middle alignment starts 20 below
    // the top edge.
    float top = box.max.y - (box.Height() - SizeOf(lines).y * scale) * ShareBefore(flow.verticalAlign);
    for (const Line& line : lines) {
        // Capitals sit in the middle of the line. The font's own ascent and descent would lift a label off centre.
        const float baseline = top - (style.lineHeight + capHeight) / 2 * line.size * scale;
        float pen = box.min.x + margin + (box.Width() - line.width * scale - 2 * margin) * ShareBefore(flow.align);
        for (size_t i = line.begin; i < line.end; ++i) {
            const TextGlyph& glyph = glyphs[i];
            const float size = glyph.format.size * scale;
            // Uses the glyph's own size, unlike the baseline. With line height 1.2 and cap height
            // 0.7, a glyph of size 20 has a cell from 5 below the baseline to 19 above, around
            // capitals 14 high.
            const Vector2 corner{pen, baseline - (style.lineHeight - capHeight) / 2 * size};
            layout.glyphs.push_back({.glyph = glyph,
                                     .origin = Vector2(pen, baseline) + glyph.offset * scale,
                                     .size = size,
                                     .cell = Rect::FromSize(corner, {glyph.advance * scale, style.lineHeight * size})});
            pen += glyph.advance * scale;
        }
        top -= line.size * style.lineHeight * scale;
    }
    return layout;
}
