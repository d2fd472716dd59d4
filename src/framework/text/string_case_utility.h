// Changes the case of UTF-8 text, in any alphabet and whatever the device's language.
#pragma once

#include <string>
#include <string_view>

namespace StringCaseUtility {

enum class StringCases { lower, UPPER, Capitalized, Title, aLtErNaTiNg, InVeRsE, Sentences, FirstToUpper };

std::string ConvertCase(std::string_view s, StringCases stringCase);

std::string ToLower(std::string_view s);
std::string ToUpper(std::string_view s);
std::string FirstCharToUpper(std::string_view s);

// Drops white space at the start of a sentence, except for its first run of blanks.
std::string ToSentenceCase(std::string_view text);

// An apostrophe starts a new word in the first ("It'S") and not in the second ("It's").
std::string ToCapitalizeCase(std::string_view s);
std::string ToTitleCase(std::string_view s);

// Starts with a capital, or with a small letter when flipped.
std::string ToAlternateCase(std::string_view s, bool flip);

} // namespace StringCaseUtility
