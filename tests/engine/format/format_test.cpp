/*
 * Pins down formatting and parsing with tables of inputs and expected results: numbers, dates and
 * spans by pattern, placeholders with width and culture, strict parsing, and UTF-8 conversion.
 * Formatting reports a bad pattern by throwing FormatError, while parsing reports bad text through
 * a result that tests false.
 */
#include "engine/format/format.h"

#include <gmock/gmock.h>

#include "engine/format/date_format.h"
#include "engine/format/strings.h"
#include "engine/format/utf8.h"

namespace {

TEST(Format, Patterns) {
    // The span is in ticks of 100 nanoseconds, here 0.1234567 seconds; ffffff gives 123456, so the
    // seventh digit is dropped, not rounded.
    const DateTime date = DateTime(2031, 3, 4, 5, 6, 7) + TimeSpan(1'234'567);
    // Halves round away from zero, 2.5 to 3, and floats go by their short decimal text: 1.005f is
    // stored slightly below 1.005 yet gives 1.01.
    const std::tuple<FormatArgument, const char*, const char*> cases[] = {
        {2.5f, "0", "3"},
        {-0.4, "0", "0"},
        {7, "00", "07"},
        {1.005f, "0.00", "1.01"},
        {99.996, "F2", "100.00"},
        {0.004, "0.00", "0.00"},
        {-1234567, "#,#", "-1,234,567"},
        {0, "#,#", ""},
        {0.25f, "#.###", ".25"},
        {12.0, "#.###", "12"},
        {999.5, "N0", "1,000"},
        {0.256f, "0.#%", "25.6%"},
        {-5, "D3", "-005"},
        {0.1f, "", "0.1"},
        {120000.0f, "", "120000"},
        {1.5e-7, "", "1.5E-07"},
        {UINT64_MAX, "", "18446744073709551615"},
        {NAN, "0", "NaN"},
        {true, "", "True"},
        {"1.25", "#.#", "1.25"},
        {date, "yyyy-MMM-dd-HH-mm-ss", "2031-Mar-04-05-06-07"},
        {date, "yyMMddHHmmssffffff", "310304050607123456"},
        {date, "", "03/04/2031 05:06:07"},
        {-TimeSpan(26, 3, 4), "", "-1.02:03:04"},
        {TimeSpan(2, 3, 4), "h'h 'mm\\m", "2h 03m"},
    };
    for (const auto& [value, pattern, text] : cases) EXPECT_EQ(FormatValue(value, pattern), text) << pattern;
}

TEST(Format, PlaceholdersAndCultures) {
    // Width counts characters, not bytes: é takes two bytes in UTF-8 but still gets three spaces
    // in a field of 4.
    EXPECT_EQ(Format("{{{1}}} [{0,4}] [{0,-4}] {2,6:0.0}", "é", 7, 2), "{7} [   é] [é   ]    2.0");
    EXPECT_EQ(Format(Culture::Named("de_DE"), "{0:N2} {1:MMM}", 1234.5, DateTime(2031, 3, 4)), "1.234,50 Mär");
    EXPECT_EQ(Format(Culture::Named("en-US"), "{0:N2}", 1234.5), "1,234.50");
    // 1.5 is the only argument, so index 1 is out of range, and D refuses a fraction.
    for (const char* bad : {"{", "}", "{}", "{1}", "{-1}", "{0,x}", "{0,9999999}", "{0:Q}", "{0:D}"}) {
        EXPECT_THROW(Format(bad, 1.5), FormatError) << bad;
    }
}

TEST(Format, ParsingRefusesNearMisses) {
    EXPECT_EQ(Strings::Parse<int>(" +12 "), 12);
    for (const char* bad : {"", "1.0", "12a", "+-1", "2147483648"}) EXPECT_FALSE(Strings::Parse<int>(bad)) << bad;
    EXPECT_EQ(ParseDate("2028-02-29T10:00:00.5Z"), DateTime(2028, 2, 29, 10).AddSeconds(0.5));
    for (const char* bad : {"2027-02-29", "2028-02-29T24:00", "2028-02-29x", "0000-01-01"}) {
        EXPECT_FALSE(ParseDate(bad)) << bad;
    }
    EXPECT_EQ(ParseSpan("01:30"), TimeSpan::FromMinutes(90));
    // Ticks in 64 bits end near 10675199.12 days, so that many days with 23 hours overflow.
    for (const char* bad : {"5", "24:00:00", "10675199.23:00:00"}) EXPECT_FALSE(ParseSpan(bad)) << bad;
}

TEST(Utf8, RoundTripsEveryLengthAndReplacesWhatIsMalformed) {
    EXPECT_EQ(Utf8::Decode("aé€😀"), U"aé€😀");
    EXPECT_EQ(Utf8::Encode(U"aé€😀"), "aé€😀");
    EXPECT_EQ(Utf8::ToUtf16("aé€😀"), u"aé€😀");

    // A stray continuation, a cut sequence, an overlong slash, a surrogate, too large a number and a byte never used.
    for (const std::string bad : {"\x80", "\xe2\x82", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xff"}) {
        // One replacement stands for a whole broken sequence, however many bytes it has, and the y
        // after it must survive.
        EXPECT_EQ(Utf8::Decode("x" + bad + "y" + bad), U"x\ufffdy\ufffd");
    }
}

} // namespace
