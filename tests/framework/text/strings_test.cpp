#include <gtest/gtest.h>

#include "framework/text/regex.h"
#include "framework/text/string_case_utility.h"
#include "framework/text/string_unformat.h"

namespace {

using StringCaseUtility::StringCases;
using Values = std::vector<std::string>;

TEST(Regex, MatchesAnywhereAndSurvivesBadInput) {
    const Regex word("[s5][a4]+t", Regex::Case::Ignored);
    EXPECT_TRUE(word.IsMatch("xx5AATxx"));
    EXPECT_TRUE(word.IsMatch("\xff sat"));
    EXPECT_FALSE(word.IsMatch({}));
    EXPECT_FALSE(Regex("sat").IsMatch("SAT"));
    EXPECT_THROW(Regex("(open"), std::invalid_argument);
}

TEST(StringUnformat, RecoversArgumentsInIndexOrder) {
    const struct {
        const char* input;
        const char* format;
        Values expected;
    } cases[] = {
        {"Level 12 of 30", "Level {0} of {1}", {"12", "30"}},
        {"b then a", "{1} then {0}", {"a", "b"}},
        {"a, c", "{0}, {2}", {"a"}},
        {"[$1.50 (+3)?]", "[${0} (+{1})?]", {"1.50", "3"}},
        {"a-b-c", "{0}-{1}", {"a-b", "c"}},
        {"7 and 7", "{0} and {0}", {"7"}},
        {"My Level 12", "Level {0}", {}},
        {"1x5", "{0}.{1}", {}},
    };
    for (const auto& [input, format, expected] : cases) {
        EXPECT_EQ(StringUnformat::Unformat(input, format), expected) << format;
    }
}

TEST(StringCaseUtility, ConvertsEachCase) {
    const struct {
        StringCases to;
        const char* input;
        const char* expected;
    } cases[] = {
        {StringCases::lower, "ÉCOLE\nTwo", "école\ntwo"},
        {StringCases::UPPER, "école $1", "ÉCOLE $1"},
        {StringCases::Capitalized, "hello WORLD-wide it's", "Hello World-Wide It'S"},
        {StringCases::Title, "hello WORLD-wide it's", "Hello World-Wide It's"},
        {StringCases::aLtErNaTiNg, "aBcDé", "AbCdÉ"},
        {StringCases::InVeRsE, "Abcd", "aBcD"},
        {StringCases::Sentences, "HELLO. WORLD!", "Hello. World!"},
        {StringCases::Sentences, "  ONE TWO:\t three\nfour... five ", "  One two:Three\nFour... Five "},
        {StringCases::FirstToUpper, "abC d", "AbC d"},
        {StringCases::FirstToUpper, "", ""},
        {static_cast<StringCases>(99), "aB", "aB"},
    };
    for (const auto& [to, input, expected] : cases) EXPECT_EQ(StringCaseUtility::ConvertCase(input, to), expected);
}

} // namespace
