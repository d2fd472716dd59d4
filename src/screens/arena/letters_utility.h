// Letters and their look-alikes: digits and similar letters that players write in place of a letter.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace LettersUtility {

// A lower-case word turned into a pattern that also matches its look-alike forms: "sat" gives "[s5][a4]+[t71]".
std::string ToRegexLeetSpeak(std::string_view word);

char GetRandomLetter(const std::vector<char>& exclude = {});
char GetRandomVowel(const std::vector<char>& exclude = {});
char GetRandomConsonant(const std::vector<char>& exclude = {});

// Lower-case letters only.
int GetVowelCount(std::string_view text);
int GetVowelCount(const std::vector<char>& letters);
int GetConsonantCount(std::string_view text);
int GetConsonantCount(const std::vector<char>& letters);

} // namespace LettersUtility
