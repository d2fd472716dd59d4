/*
 * Checks how amounts are turned into short texts and how exponents map to suffixes. The short form
 * rounds and pads, whereas the unsigned forms in the last case cut surplus decimals.
 */
#include "framework/numbers/exponent.h"

#include <gtest/gtest.h>

namespace {

TEST(ExponentTest, ShortForm) {
    const struct {
        std::int64_t amount;
        int threshold;
        // In the shortened texts the number is padded on the left to six characters, so 1.5 gets
        // three spaces. It is rounded to three decimals: 12.345678 becomes 12.346, and 9.999999
        // becomes 10.
        const char* text;
    } cases[] = {{0, 7, "0"},
                 {-12'345'678, 7, "-12,345,678"},
                 {999'999, 7, "999,999"},
                 {1'500'000, 7, "   1.5 M"},
                 {9'999'999, 7, "    10 M"},
                 {12'345'678, 7, "12.346 M"},
                 {12'500, 5, "  12.5 K"},
                 {1500, 4, "1,500"},
                 {1'000'000'000'000'000, 7, "     1 a"},
                 {1'000'000'000'000'000'000, 7, "     1 b"}};
    for (const auto& [amount, threshold, text] : cases) EXPECT_EQ(Exponent::GetExponentShort(amount, threshold), text);
    EXPECT_EQ(Exponent::GetDigitCount(9'999'999), 8);
}

TEST(ExponentTest, RowsAndLetters) {
    EXPECT_EQ(Exponent::GetExponent(-4).abbr, "");
    // A suffix covers three exponents, so 5 still belongs to thousands. 308 is the largest decimal
    // exponent of a double; beyond it comes .INF.
    EXPECT_EQ(Exponent::GetExponent(5).abbr, "K");
    EXPECT_EQ(Exponent::GetExponent(308).name, "Uncentillion");
    EXPECT_EQ(Exponent::GetExponent(309).abbr, ".INF");

    EXPECT_EQ(Exponent::GetEasyExponent(25), "z");
    EXPECT_EQ(Exponent::GetEasyExponent(26), "aa");
    // One letter covers 0 to 25, and two letters start at 26. With 26 codes for each first letter,
    // ba is 26 + 26 = 52 and zz is 26 + 676 - 1 = 701, the last one.
    EXPECT_EQ(Exponent::GetEasyExponent(52), "ba");
    EXPECT_EQ(Exponent::GetEasyExponent(701), "zz");
    EXPECT_THROW(Exponent::GetEasyExponent(702), std::out_of_range);
}

TEST(ExponentTest, TheSuffixOfAnUnsignedAmountDoesNotDependOnItsDecimals) {
    using namespace ExponentExtentions;
    EXPECT_EQ(ToStringShortName(999), "999");
    EXPECT_EQ(ToStringShortName(1000), "1.00 K");
    EXPECT_EQ(ToStringLongName(123'456), "123.45 Thousand");
    EXPECT_EQ(GetExponent(123'456, true, false, 2), "0.12 M");
    EXPECT_EQ(GetExponent(1'234'567, true, true, 0), "1. M");
    EXPECT_EQ(GetExponent(1'234'567, true, true, 4), "1.2345 M");
}

} // namespace
