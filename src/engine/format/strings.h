// Everyday operations on texts. Case and white space mean those of ASCII.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Strings {

std::string_view Trim(std::string_view text);

// Empty, or nothing but white space.
bool IsBlank(std::string_view text);

// Keeps empty pieces, so there is always one more piece than there are separators. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// Reads a number as the invariant culture writes it, with white space or a plus sign allowed around it. Gives nothing
// for any other text, and for a number that the type cannot hold. For the integer types, float and double.
template <class Number>
std::optional<Number> Parse(std::string_view text);

} // namespace Strings
