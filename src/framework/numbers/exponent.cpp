/*
 * Turns powers of ten into suffixes, and amounts into short texts that carry them. One group of
 * functions takes a float mantissa with its exponent, shifts it by what the exponent leaves over a
 * multiple of three, and finds the suffix in the table or, from exponent 15 on, in letters. The
 * other group cuts the decimal text of an unsigned integer, so no floating-point error enters.
 */
#include "framework/numbers/exponent.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/format/format.h"

namespace {

constexpr int firstExponentWithSuffix = 4;
constexpr std::string_view threeDecimals = "#.###";

float PowerOfTen(int exponent) {
    return static_cast<float>(std::pow(10.0, exponent));
}

// Exponent 15 gives row 5 and so "a", 18 gives "b". From exponent 2121 on the letters run out and
// GetEasyExponent throws.
std::string LetterSuffix(int exponent) {
    constexpr int firstLetteredRow = 5;
    const int row = exponent / 3;
    return row < firstLetteredRow ? std::string(Exponent::Exponents[row].abbr)
                                  : Exponent::GetEasyExponent(row - firstLetteredRow);
}

std::string CutDecimals(float value, const Culture& culture) {
    constexpr std::size_t width = 5;
    std::string whole = FormatValue(std::trunc(value), "#", culture);
    // Four digits and a separator fill the width, and the cut below would leave "1234." with
    // nothing behind the point.
    if (whole.size() + 1 >= width) return whole;
    return FormatValue(std::trunc(value * 1000) / 1000, threeDecimals, culture).substr(0, width);
}

} // namespace

namespace Exponent {

const ExponentName& GetExponent(int exponent) {
    return exponent >= ExponentMax ? Infinity : Exponents[std::max(exponent, 0) / 3];
}

int GetDigitCount(std::int64_t value) {
    if (value <= 0) return 0;
    return static_cast<int>(static_cast<float>(std::log10(static_cast<double>(value))) + 1);
}

std::string GetExponentShort(std::int64_t value, int simpleBelowXdigits) {
    if (value == 0) return "0";
    const int digits = GetDigitCount(value);
    const int exponent = digits - 1;
    // Negative amounts have a digit count of 0, so they end here and are written in full.
    if (digits < simpleBelowXdigits || exponent < firstExponentWithSuffix) return FormatValue(value, "#,#");
    const auto mantissa = static_cast<float>(static_cast<double>(value) / std::pow(10.0, exponent));
    return GetExponentShort(mantissa, exponent, "{0,6:#.#} {1}");
}

std::string GetExponentShort(float value, int exponent, std::string_view format, const Culture& culture) {
    if (exponent < firstExponentWithSuffix) return FormatValue(value, threeDecimals, culture);
    // 1.5 at exponent 7 is shown as 15 at 6, to match a suffix that stands for a multiple of
    // three.
    const std::string number = FormatValue(value * PowerOfTen(exponent % 3), threeDecimals, culture);
    return Format(culture, format, number, LetterSuffix(exponent));
}

std::string To_aa_Notation(float value, int exponential, std::string_view format, const Culture& culture) {
    if (exponential < firstExponentWithSuffix) return CutDecimals(value * PowerOfTen(exponential), culture);
    const std::string number = CutDecimals(value * PowerOfTen(exponential % 3), culture);
    return Format(culture, format, number, LetterSuffix(exponential));
}

std::string GetEasyExponent(int index) {
    constexpr int letters = 26;
    if (index < 0 || index >= letters + letters * letters) {
        throw std::out_of_range(Format("There is no letter suffix number {0}", index));
    }
    if (index < letters) return {GetBase26Letter(index)};
    // Two-letter suffixes start at 26, hence the minus one: 26 gives 0 and 0, "aa", and 701 gives
    // 25 and 25, "zz".
    return {GetBase26Letter(index / letters - 1), GetBase26Letter(index % letters)};
}

char GetBase26Letter(int index) {
    return static_cast<char>('a' + index);
}

} // namespace Exponent

namespace ExponentExtentions {

std::string GetExponent(std::uint64_t current, bool abbriviate, bool noZeroLead, int floating) {
    std::string digits = ToStringAllDigits(current);
    const int length = static_cast<int>(digits.size());
    // For 123450, with six digits, the lead is 3 with `noZeroLead` and otherwise 0, which moves
    // the point and the row up by a thousand.
    const int lead = length % 3 == 0 && noZeroLead ? 3 : length % 3;
    // An amount too short for its decimals is written whole, as 999 is with two of them; this also
    // keeps substr within the text.
    if (length < lead + floating) return digits;

    const Exponent::ExponentName& row = Exponent::GetExponent(length - lead);
    return Format("{0}.{1} {2}", lead == 0 ? "0" : digits.substr(0, lead), digits.substr(lead, floating),
                  abbriviate ? row.abbr : row.name);
}

std::string ToStringAllDigits(std::uint64_t current) {
    return std::to_string(current);
}

std::string ToStringShortName(std::uint64_t current) {
    return GetExponent(current, true, true, 2);
}

std::string ToStringLongName(std::uint64_t current) {
    return GetExponent(current, false, true, 2);
}

} // namespace ExponentExtentions
