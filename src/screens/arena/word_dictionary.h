// Words to keep out of player names, read from text files of one word a line and matched as patterns, also in their
// look-alike forms and inside longer names.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/text/regex.h"

// A word list that cannot be found.
class FileLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class WordDictionary {
public:
    // An authored list, read by `Initialize()`.
    std::optional<std::string> dictionary;
    bool useLetterSubstitution = true;

    bool IsInitialized() const { return words.has_value(); }

    // Every text file of a folder under the assets' data folder; duplicates collapse.
    void InitializeFolder(std::string_view resourcePath);
    void Initialize();
    void Initialize(std::string_view resourceFilePath);
    void DeInitialize();

    // Throws std::invalid_argument naming "input" for an empty input.
    bool ContainsMatch(std::string_view input) const;
    std::string Filter(std::string_view input) const;

    std::vector<std::string> Where(const std::function<bool(const std::string&)>& predicate) const;

    static std::string FilterNonAlphanumeric(std::string_view text);

private:
    void AddWords(std::string_view text, std::set<std::string>& into) const;
    void SetWords(std::set<std::string> loaded);

    std::optional<std::set<std::string>> words;
    // The words, compiled once when they are loaded.
    std::vector<Regex> patterns;
};

namespace WordLibrary {

inline constexpr std::string_view badwordResourceFolderPath = "Dictionary/BadWords";

// Loaded from the folder on first use; a failed load is tried again on the next.
WordDictionary& BadWords();
void InitializeBadWords();

} // namespace WordLibrary
