/*
 * Parses markup and compares the resulting spans through Describe, which writes each one as a
 * short string and leaves out whatever has its default value. One test covers tags that take
 * effect, the other covers text that must come through as written.
 */
#include "engine/text/rich_text.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/format/utf8.h"

namespace {

// Each span as [text|what is special about it].
std::string Describe(const RichText& text) {
    std::string result;
    for (const auto& [characters, format] : text.spans) {
        result += "[" + (format.sprite ? fmt::format("sprite {}", *format.sprite) : Utf8::Encode(characters));
        // 10 is the base size that the tests pass to the parser, so a span without a size shown
        // has the base size.
        if (format.size != 10) result += fmt::format("|{}", format.size);
        if (const auto& c = format.color) result += fmt::format("|{:.1f} {:.1f} {:.1f} {:.1f}", c->r, c->g, c->b, c->a);
        if (format.link) result += "|" + text.links.at(*format.link);
        result += "]";
    }
    return result;
}

TEST(RichText, TagsNestAndFormatTheirStretch) {
    // Percentages refer to the base size, not the enclosing one: 50% inside 200% gives 5, not 10.
    // Closing a tag restores the format around it, and an unclosed one lasts to the end. Stray
    // closing tags vanish without splitting the text.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"<sprite=1><color=#FF0000>25</color> gems", "[sprite 1][25|1.0 0.0 0.0 1.0][ gems]"},
        {"<color=#00ff0080>a<color=#0000ff>b</color>c", "[a|0.0 1.0 0.0 0.5][b|0.0 0.0 1.0 1.0][c|0.0 1.0 0.0 0.5]"},
        {"<size=200%>x<size=50%>y</size></size><size=33>z", "[x|20][y|5][z|33]"},
        {"<link=\"terms\">a</link><link=privacy>b</link>", "[a|terms][b|privacy]"},
        {"<sprite=0><sprite=0>a", "[sprite 0][sprite 0][a]"},
        {"a</color></size></link>b", "[ab]"},
        {"1 < <size=20>2 > 1", "[1 < ][2 > 1|20]"},
    };
    for (const auto& [markup, expected] : cases) EXPECT_EQ(Describe(RichText::Parse(markup, 10)), expected) << markup;
}

TEST(RichText, WhatIsNotAWellFormedTagIsShownAsWritten) {
    for (const std::string markup :
         {"<", "<>", "a<color=#ff0000", "<color=#ff>", "<color=#gg0000>", "<size=>", "<size=%>", "<size=-5>",
          "<size=nan>", "<size=1e30>", "<sprite=-1>", "<sprite=99999999999>", "<blink>", "<=>"}) {
        // The text must come back as one span of base format, so a bad tag neither splits it nor
        // changes its size or colour.
        EXPECT_EQ(Describe(RichText::Parse(markup, 10)), "[" + markup + "]");
    }
    EXPECT_EQ(Describe(RichText::Plain("<sprite=1>", 10)), "[<sprite=1>]");
}

} // namespace
