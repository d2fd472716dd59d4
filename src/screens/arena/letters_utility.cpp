/*
 * Picks random letters, counts vowels and consonants, and turns words into look-alike patterns.
 * Picking and counting draw on the same two lower-case letter sets, while the pattern builder has
 * its own table of substitutes. No function here keeps anything between calls.
 */
#include "screens/arena/letters_utility.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/math/random.h"

namespace {

constexpr std::string_view vowels = "aeiou";
constexpr std::string_view consonants = "bcdfghjklmnpqrstvwxyz";

// A vowel's class takes a run of look-alikes, while a consonant's class takes exactly one
// character.
constexpr std::array<std::pair<char, std::string_view>, 9> leetspeak{{
    {'a', "[a4]+"},
    {'e', "[e3]+"},
    {'i', "[il1]+"},
    {'o', "[o0]+"},
    {'u', "[uvn]+"},
    {'s', "[s5]"},
    {'t', "[t71]"},
    {'v', "[nvuw]"},
    {'w', "[vv|w]"},
}};

// When the exclusions leave nothing, the first letter of the set is returned although it is
// excluded, so a caller always gets a letter.
char PickAmong(std::string_view letters, const std::vector<char>& exclude) {
    std::string left;
    for (const char letter : letters)
        if (std::find(exclude.begin(), exclude.end(), letter) == exclude.end()) left += letter;
    if (left.empty()) return letters.front();
    return left[static_cast<std::size_t>(Random::Range(0, static_cast<int>(left.size())))];
}

template <class Letters>
int CountAmong(std::string_view set, const Letters& letters) {
    return static_cast<int>(
        std::count_if(letters.begin(), letters.end(), [set](char c) { return set.find(c) != std::string_view::npos; }));
}

} // namespace

// Characters without an entry pass through unchanged. A doubled vowel becomes two runs: "bee"
// gives "b[e3]+[e3]+", which needs at least two characters after the b.
std::string LettersUtility::ToRegexLeetSpeak(std::string_view word) {
    std::string pattern;
    for (const char c : word) {
        const auto entry =
            std::find_if(leetspeak.begin(), leetspeak.end(), [c](const auto& e) { return e.first == c; });
        if (entry != leetspeak.end())
            pattern += entry->second;
        else
            pattern += c;
    }
    return pattern;
}

char LettersUtility::GetRandomLetter(const std::vector<char>& exclude) {
    // The group is drawn before the letter, so with even draws and no exclusions a given vowel
    // comes up about once in 10 and a given consonant once in 42.
    return Random::Value() >= 0.5f ? GetRandomVowel(exclude) : GetRandomConsonant(exclude);
}

char LettersUtility::GetRandomVowel(const std::vector<char>& exclude) {
    return PickAmong(vowels, exclude);
}

char LettersUtility::GetRandomConsonant(const std::vector<char>& exclude) {
    return PickAmong(consonants, exclude);
}

int LettersUtility::GetVowelCount(std::string_view text) {
    return CountAmong(vowels, text);
}

int LettersUtility::GetVowelCount(const std::vector<char>& letters) {
    return CountAmong(vowels, letters);
}

int LettersUtility::GetConsonantCount(std::string_view text) {
    return CountAmong(consonants, text);
}

int LettersUtility::GetConsonantCount(const std::vector<char>& letters) {
    return CountAmong(consonants, letters);
}
