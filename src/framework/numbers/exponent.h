// The names of the powers of a thousand, and the short texts in which large amounts are shown.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/format/culture.h"

namespace Exponent {

struct ExponentName {
    int digits; // the power of ten
    std::string_view abbr;
    std::string_view name;
};

inline constexpr int ExponentMax = 309;
inline constexpr ExponentName Infinity{999, ".INF", "Infinity"};
extern const std::array<ExponentName, ExponentMax / 3 + 1> Exponents;

// The row of the thousands that the power of ten lies in; `Infinity` from `ExponentMax` on.
const ExponentName& GetExponent(int exponent);

// Counts one too many just below a power of ten, from 9,999,999 on. Amounts below 1 count 0.
int GetDigitCount(std::int64_t value);

// "999,999" while there are fewer digits than the threshold, and then "   1.5 M", with its leading blanks.
std::string GetExponentShort(std::int64_t value, int simpleBelowXdigits);

// `format` receives the number, already as a text, and the suffix.
std::string GetExponentShort(float value, int exponent, std::string_view format,
                             const Culture& culture = Culture::Invariant());

// Like the above, but the number is truncated, and loses its decimals beyond five characters.
std::string To_aa_Notation(float value, int exponential, std::string_view format,
                           const Culture& culture = Culture::Invariant());

// "a" to "z", then "aa" to "zz". Throws std::out_of_range outside 0 to 701.
std::string GetEasyExponent(int index);
char GetBase26Letter(int index);

} // namespace Exponent

namespace ExponentExtentions {

// "123.45 K", truncated to `floating` decimals. Without `noZeroLead` that amount reads "0.12 M".
std::string GetExponent(std::uint64_t current, bool abbriviate, bool noZeroLead, int floating);

std::string ToStringAllDigits(std::uint64_t current);
std::string ToStringShortName(std::uint64_t current);
std::string ToStringLongName(std::uint64_t current);

} // namespace ExponentExtentions
