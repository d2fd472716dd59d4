/*
 * Trims, splits, compares and parses text, changing case without regard to the locale. Trim and
 * Split return views into the caller's text, which must outlive them, while the case functions
 * build new strings. Parse trims its input first and reports failure as an empty optional instead
 * of throwing.
 */
#include "engine/format/strings.h"

#include <algorithm>
#include <charconv>

namespace {

// Bytes other than the 26 letters pass unchanged, so multi-byte UTF-8 characters survive a change
// of case.
char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string Transformed(std::string_view text, char (*change)(char)) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), change);
    return result;
}

} // namespace

namespace Strings {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view whiteSpace = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(whiteSpace);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(whiteSpace) - first + 1);
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // The view shrinks past each separator, so "a,,b" gives "a", "" and "b". What remains is the
    // last piece, and an empty text still gives one empty piece.
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

std::string ToUpper(std::string_view text) {
    return Transformed(text, Upper);
}

std::string ToLower(std::string_view text) {
    return Transformed(text, Lower);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus but no plus, so one plus is removed here. "+-5" keeps its plus and
    // is therefore refused instead of read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up, so "12a" gives nothing, just like a value out of range.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// The template is defined in this file alone, so a type used elsewhere must be listed here or the
// program won't link.
template std::optional<signed char> Parse(std::string_view);
template std::optional<unsigned char> Parse(std::string_view);
template std::optional<short> Parse(std::string_view);
template std::optional<unsigned short> Parse(std::string_view);
template std::optional<int> Parse(std::string_view);
template std::optional<unsigned> Parse(std::string_view);
template std::optional<long> Parse(std::string_view);
template std::optional<unsigned long> Parse(std::string_view);
template std::optional<long long> Parse(std::string_view);
template std::optional<unsigned long long> Parse(std::string_view);
template std::optional<float> Parse(std::string_view);
template std::optional<double> Parse(std::string_view);

} // namespace Strings
