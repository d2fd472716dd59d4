/*
 * Shapes marked-up text with the installed fonts and checks how it is measured, wrapped, aligned
 * and shrunk, then checks the distance field of a glyph outline. Shape builds a text from the
 * fixture's current style, Width measures it, and Wrap and Lines turn a layout back into strings.
 * Box widths are mostly taken from measured text, so these checks do not depend on the exact
 * metrics of a font.
 */
#include "engine/text/shaped_text.h"

#include <gmock/gmock.h>

#include "engine/format/utf8.h"
#include "engine/text/font.h"
#include "engine/text/glyph_field.h"
#include "platform/desktop/folders.h"

namespace {

using testing::ElementsAre;

class ShapedTextTest : public testing::Test {
protected:
    // Reads `style` at the time of the call, so a test must change the style before it shapes.
    ShapedText Shape(std::string_view markup) { return {RichText::Parse(markup, style.size), style, fonts}; }
    float Width(std::string_view markup) { return Shape(markup).Measure().x; }

    static std::vector<std::string> Lines(const TextLayout& layout) {
        // Glyphs on one line share a baseline, which serves as the key. y points up, so the
        // descending order puts the top line first.
        std::map<float, std::u32string, std::greater<>> byBaseline;
        for (const PlacedGlyph& placed : layout.glyphs) byBaseline[placed.origin.y] += placed.glyph.character;
        std::vector<std::string> lines;
        for (const auto& [baseline, line] : byBaseline) lines.push_back(Utf8::Encode(line));
        return lines;
    }

    std::vector<std::string> Wrap(std::string_view markup, float width) {
        return Lines(Shape(markup).LayOut({{0, 0}, {width, 1000}}, {.wrap = true}));
    }

    FontLibrary fonts{InstalledAssetsFolder() / "fonts"};
    TextStyle style{.size = 100, .outlineWidth = 0.1f, .lineHeight = 1.2f};
};

TEST_F(ShapedTextTest, MeasuresKerningSizesSpritesAndLines) {
    // Without the outline, widths can be compared as plain sums and multiples.
    style.outlineWidth = 0;
    EXPECT_EQ(Shape("").Measure(), Vector2(0));
    EXPECT_LT(Width("AV"), Width("A") + Width("V") - 1);
    EXPECT_FLOAT_EQ(Width("<size=200%>Hero"), 2 * Width("Hero"));
    EXPECT_FLOAT_EQ(Width("<sprite=1>5"), 100 * ShapedText::spriteSize + Width("5"));
    EXPECT_FLOAT_EQ(Width("Hero  \r\nH"), Width("Hero"));
    // A line is 100 * 1.2 = 120 high. The empty line counts in full, and the last is as high as
    // its largest text, 200% or 240.
    EXPECT_FLOAT_EQ(Shape("a\n\nb<size=200%>c").Measure().y, 120 + 120 + 240);
}

TEST_F(ShapedTextTest, TakesMissingCharactersFromTheFallbackFont) {
    // The byte \xff is not valid UTF-8, yet it yields a glyph of its own instead of cutting the
    // text short. The empty box drops nothing either.
    const auto glyphs = Shape("aЖ\xff漢").LayOut({}, {}).glyphs;
    ASSERT_EQ(glyphs.size(), 4u);
    EXPECT_EQ(glyphs[0].glyph.font, &fonts.Primary(style.weight));
    EXPECT_NE(glyphs[1].glyph.font, glyphs[0].glyph.font);
    EXPECT_NE(glyphs[1].glyph.index, 0u);
    EXPECT_EQ(glyphs[3].glyph.index, 0u) << "no font has it, so it shows as the missing-glyph box";
    EXPECT_THROW(FontLibrary("nowhere").Primary(FontWeight::Bold), std::runtime_error);
}

TEST_F(ShapedTextTest, WrapsBetweenWordsAndSplitsOnlyAWordWiderThanTheLine) {
    EXPECT_THAT(Wrap("merge two heroes", Width("merge two heroes")), ElementsAre("merge two heroes"));
    // One unit too narrow moves the last word down; the space stays at the end of the upper line.
    EXPECT_THAT(Wrap("merge two heroes", Width("merge two heroes") - 1), ElementsAre("merge two ", "heroes"));
    EXPECT_THAT(Wrap("well-known", Width("well-kn")), ElementsAre("well-", "known"));
    // A hyphen inside a word allows a break after it, but the minus sign before a number does not:
    // "-25" moves down whole.
    EXPECT_THAT(Wrap("armour -25", Width("armour -2")), ElementsAre("armour ", "-25"));
    EXPECT_THAT(Wrap("HHHHH", Width("HH")), ElementsAre("HH", "HH", "H"));
    // Each line takes at least one character, so even a negative width comes to an end.
    EXPECT_THAT(Wrap("ab", -5), ElementsAre("a", "b"));
}

TEST_F(ShapedTextTest, AlignsInItsBoxWithCapitalsCentred) {
    const Rect box{{-300, -200}, {300, 200}};
    const auto place = [&](TextFlow flow) { return Shape("H").LayOut(box, flow).glyphs.at(0); };

    const PlacedGlyph centred = place({});
    EXPECT_NEAR(centred.cell.Center().x, 0, 0.01);
    // The capital's height is centred, not the line's, so the baseline lies half a capital below
    // the middle: 100 / 2 * CapHeight.
    EXPECT_NEAR(centred.origin.y, -50 * fonts.Primary(style.weight).CapHeight(), 0.01);

    const Rect topLeft = place({TextAlign::Left, TextVerticalAlign::Top}).cell;
    // The outline is 0.1 * 100 = 10 wide, which moves the glyph from -300 to -290.
    EXPECT_NEAR(topLeft.min.x, -290, 0.01) << "the outline stays inside";
    EXPECT_NEAR(topLeft.max.y, 200, 0.01);
    const Rect bottomRight = place({TextAlign::Right, TextVerticalAlign::Bottom}).cell;
    EXPECT_NEAR(bottomRight.max.x, 290, 0.01);
    EXPECT_NEAR(bottomRight.min.y, -200, 0.01);
}

TEST_F(ShapedTextTest, ShrinksOnlyAsFarAsNeededAndRatherThanSplitAWord) {
    const ShapedText text = Shape("Legendary hero");
    const auto layOut = [&](Vector2 size, bool wrap) {
        return text.LayOut({{}, size}, {.wrap = wrap, .minScale = 0.3f});
    };

    EXPECT_EQ(layOut(text.Measure(), false).scale, 1);
    // Half the width calls for half the scale, and so does a height of 60 for a line of 120. A box
    // of no size stops at minScale.
    EXPECT_NEAR(layOut({text.Measure().x / 2, 500}, false).scale, 0.5, 0.01);
    EXPECT_NEAR(layOut({5000, 60}, false).scale, 0.5, 0.01);
    EXPECT_EQ(layOut({0, 0}, true).scale, 0.3f);
    // The box is high enough for a split word at full size, but the text shrinks until "Legendary"
    // fits on one line.
    EXPECT_THAT(Lines(layOut({Width("Legendary") * 0.8f, 500}, true)), ElementsAre("Legendary ", "hero"));
}

TEST(GlyphField, HoldsTheDistanceToTheEdgeAroundCornersAndInHoles) {
    const Contour outer{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Runs clockwise, against the counter-clockwise outer contour.
    const Contour hole{{0.3f, 0.6f}, {0.3f, 0.9f}, {0.7f, 0.9f}, {0.7f, 0.6f}};
    const GlyphField field = GlyphField::Of({outer, hole});

    // Distances are positive outside the shape, and so in the hole too. Past the corner the
    // distance is diagonal: 0.06 and 0.08 give 0.1. The last point is 0.3 from the nearest edge,
    // which is cut off at `spread`.
    const std::pair<Vector2, float> cases[] = {{{-0.1f, 0.5f}, 0.1f},
                                               {{0.5f, 0.05f}, -0.05f},
                                               {{1.06f, -0.08f}, 0.1f},
                                               {{0.5f, 0.75f}, 0.15f},
                                               {{0.5f, 0.3f}, -GlyphField::spread}};
    for (const auto& [point, distance] : cases) {
        // Rows are stored from the top down, so y is measured from the upper bound. The conversion
        // drops fractions of a pixel, which the tolerance below allows for.
        const Vector2Int pixel =
            Vector2(point.x - field.bounds.min.x, field.bounds.max.y - point.y) * GlyphField::pixelsPerEm;
        EXPECT_NEAR(field.pixels.at(pixel.y * field.size.x + pixel.x) / 255.0, GlyphField::ValueAt(distance), 0.03)
            << point.x << ", " << point.y;
    }
    EXPECT_TRUE(GlyphField::Of({}).pixels.empty());
}

} // namespace
