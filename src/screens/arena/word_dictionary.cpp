/*
 * Loads word lists and tests or filters text against them. Every way of loading splits the text
 * into lines, lower-cases them, turns them into look-alike patterns if asked, and passes the
 * finished set to SetWords, which compiles it. Matching uses the compiled patterns, while Where
 * walks the stored strings. The shared list of bad words loads itself on first use.
 */
#include "screens/arena/word_dictionary.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include <fmt/format.h>

#include "engine/core/application.h"
#include "framework/logging/dev_log.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "screens/arena/letters_utility.h"

namespace {

std::filesystem::path DataPath(std::string_view path) {
    return App().GetPlatform().AssetsFolder() / "data" / std::filesystem::path(path);
}

std::string_view Trim(std::string_view text) {
    // The cast is needed because isspace is undefined for negative char values. The carriage
    // return of a Windows line ending counts as space and is trimmed too.
    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

void RequireInput(std::string_view input) {
    if (input.empty()) throw std::invalid_argument("input");
}

} // namespace

void WordDictionary::AddWords(std::string_view text, std::set<std::string>& into) const {
    std::size_t start = 0;
    // A last line without a newline still counts: in "ab\ncd" the second word ends at 5, the
    // text's size, and start becomes 6, which ends the loop. A text ending in a newline gives one
    // last empty piece, which is skipped.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string word(Trim(text.substr(start, end - start)));
        start = end + 1;
        if (word.empty()) continue;
        // Lower-casing comes first because the look-alike table has only lower-case keys.
        std::transform(word.begin(), word.end(), word.begin(),
                       [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
        into.insert(useLetterSubstitution ? LettersUtility::ToRegexLeetSpeak(word) : word);
    }
}

// Everything is compiled into a local list first, so if a pattern throws, the words and patterns
// loaded before stay as they were.
void WordDictionary::SetWords(std::set<std::string> loaded) {
    std::vector<Regex> compiled;
    compiled.reserve(loaded.size());
    for (const std::string& word : loaded) compiled.emplace_back(word, Regex::Case::Ignored);
    patterns = std::move(compiled);
    words = std::move(loaded);
}

void WordDictionary::InitializeFolder(std::string_view resourcePath) {
    DevLog::Log("Dictionary", "Initializing from file");
    const auto folder = DataPath(resourcePath);
    std::vector<std::filesystem::path> files;
    // With an error code, a missing folder does not throw here; it leaves the file list empty,
    // which is reported below.
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file() && it->path().extension() == ".txt") files.push_back(it->path());
    // Directory order is unspecified, so sorting makes the files load in the same order
    // everywhere.
    std::sort(files.begin(), files.end());
    std::set<std::string> loaded;
    for (const auto& file : files)
        if (const auto text = Files::Read(file)) AddWords(*text, loaded);
    // Thrown before SetWords, so a dictionary that was not initialized stays so.
    if (files.empty()) throw FileLoadError(fmt::format("No word list in the folder {}", resourcePath));
    SetWords(std::move(loaded));
}

// Without an authored list this loads an empty set, yet the dictionary counts as initialized and
// matches nothing.
void WordDictionary::Initialize() {
    DevLog::Log("Dictionary", "Initializing from asset");
    std::set<std::string> loaded;
    if (dictionary) AddWords(*dictionary, loaded);
    SetWords(std::move(loaded));
}

void WordDictionary::Initialize(std::string_view resourceFilePath) {
    DevLog::Log("Dictionary", "Initializing from file");
    const auto text = Files::Read(DataPath(resourceFilePath));
    if (!text) throw FileLoadError(fmt::format("The word list {} cannot be read", resourceFilePath));
    std::set<std::string> loaded;
    AddWords(*text, loaded);
    SetWords(std::move(loaded));
}

void WordDictionary::DeInitialize() {
    words.reset();
    patterns.clear();
}

bool WordDictionary::ContainsMatch(std::string_view input) const {
    RequireInput(input);
    return std::any_of(patterns.begin(), patterns.end(), [input](const Regex& word) { return word.IsMatch(input); });
}

// Passes repeat until one changes nothing, because a removal can join the letters around it into a
// new match. With "sat" listed, "ssatat" becomes "sat" and then an empty string. Each pass only
// removes text, so the loop ends.
std::string WordDictionary::Filter(std::string_view input) const {
    RequireInput(input);
    std::string text(input);
    for (;;) {
        std::string pass = text;
        for (const Regex& word : patterns) pass = word.Replace(pass, "");
        if (pass == text) return pass;
        text = std::move(pass);
    }
}

// Gives an empty list before loading. With letter substitution on, the predicate sees the
// patterns, such as "[s5][a4]+[t71]", and not the words as written.
std::vector<std::string> WordDictionary::Where(const std::function<bool(const std::string&)>& predicate) const {
    std::vector<std::string> passing;
    if (words)
        for (const std::string& word : *words)
            if (predicate(word)) passing.push_back(word);
    return passing;
}

// Keeps ASCII letters and digits only, so accented letters vanish along with spaces and signs:
// "J0hn_é!" gives "J0hn".
std::string WordDictionary::FilterNonAlphanumeric(std::string_view text) {
    std::string kept;
    for (const char c : text)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) kept += c;
    return kept;
}

WordDictionary& WordLibrary::BadWords() {
    static WordDictionary badWords;
    if (!badWords.IsInitialized()) {
        // Has to be set before loading, since substitution is applied while the words are read.
        badWords.useLetterSubstitution = true;
        badWords.InitializeFolder(badwordResourceFolderPath);
    }
    return badWords;
}

// Loads the list ahead of time, so that the first check of a name does not have to read files.
void WordLibrary::InitializeBadWords() {
    BadWords();
}
