#include "framework/text/string_case_utility.h"

#include "framework/text/regex.h"

namespace StringCaseUtility {

std::string ConvertCase(std::string_view s, StringCases stringCase) {
    switch (stringCase) {
        case StringCases::lower:
            return ToLower(s);
        case StringCases::UPPER:
            return ToUpper(s);
        case StringCases::Capitalized:
            return ToCapitalizeCase(s);
        case StringCases::Title:
            return ToTitleCase(s);
        case StringCases::aLtErNaTiNg:
            return ToAlternateCase(s, false);
        case StringCases::InVeRsE:
            return ToAlternateCase(s, true);
        case StringCases::Sentences:
            return ToSentenceCase(s);
        case StringCases::FirstToUpper:
            return FirstCharToUpper(s);
    }
    // Reached only by a value outside the enumeration, which leaves the text as it was.
    return std::string(s);
}

std::string ToLower(std::string_view s) {
    static const Regex line(".+");
    return line.Replace(s, R"(\L$0)");
}

std::string ToUpper(std::string_view s) {
    static const Regex line(".+");
    return line.Replace(s, R"(\U$0)");
}

std::string FirstCharToUpper(std::string_view s) {
    static const Regex first("^.");
    return first.Replace(s, R"(\U$0)");
}

std::string ToSentenceCase(std::string_view text) {
    // Blanks, other white space (a line break is the last of it, since it ends the sentence), the first character.
    static const Regex opening(R"((?:^|(?<=[.:\n\r!?;]))( *)[^\S\n\r]*(?:[\n\r]|(\S)|$))");
    // "HI. YOU" is lowered to "hi. you", then becomes "Hi. You".
    return opening.Replace(ToLower(text), R"($1\U$2)");
}

std::string ToCapitalizeCase(std::string_view s) {
    static const Regex initial(R"(\b\w)");
    return initial.Replace(ToLower(s), R"(\U$0)");
}

std::string ToTitleCase(std::string_view s) {
    // A word must begin with a letter, so "3d" becomes "3D" here but stays "3d" in
    // `ToCapitalizeCase`.
    static const Regex word(R"(\p{L}[\p{L}\p{M}\p{N}']*)");
    return word.Replace(ToLower(s), R"(\u$0)");
}

std::string ToAlternateCase(std::string_view s, bool flip) {
    // Takes two characters at a time, line breaks included; the second may be missing, so "abc"
    // gives "AbC".
    static const Regex pair("(?s)(.)(.?)");
    return pair.Replace(s, flip ? R"(\L$1\U$2)" : R"(\U$1\L$2)");
}

} // namespace StringCaseUtility
