// Regular expressions over UTF-8 text, with the named groups and look-behind that std::regex lacks.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Immutable, so one pattern may serve several threads. Bytes that are not UTF-8 match nothing.
class Regex {
public:
    enum class Case { Sensitive, Ignored };
    using Groups = std::map<std::string, std::string, std::less<>>;

    // Throws std::invalid_argument for a malformed pattern.
    explicit Regex(std::string_view pattern, Case letterCase = Case::Sensitive);

    // Whether the pattern occurs anywhere in the text.
    bool IsMatch(std::string_view text) const;

    // The named groups that took part in the first match. Of two with one name, the later holds.
    std::optional<Groups> Match(std::string_view text) const;

    // Replaces every match. In the replacement $1 is a group, \u and \l set the case of the next letter, \U and \L
    // that of the rest, and \\ is a backslash.
    std::string Replace(std::string_view text, std::string_view replacement) const;

private:
    struct Compiled;
    std::shared_ptr<const Compiled> compiled;
};
