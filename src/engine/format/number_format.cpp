/*
 * Turns a number already written as decimal digits into text, following a pattern and a culture's
 * separators. FormatNumber settles NaN and infinity first, then parses the rest into a Decimal and
 * chooses the shortest form, a picture such as "#,##0.00", or a letter with a precision. Whichever
 * way prints digits ends in Write, which rounds its own copy of the Decimal, then pads, groups and
 * joins the parts.
 */
#include "engine/format/number_format.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "engine/format/format.h"
#include "engine/format/strings.h"

namespace {

// The number 0.digits × 10^point, with no zero at either end of the digits.
class Decimal {
public:
    // For "-1.25e+02" the digits become "125", and the point goes from 1 by the exponent 2 to 3,
    // meaning 0.125 × 10^3. Without a '.', find gives npos and the point falls behind the last
    // digit.
    explicit Decimal(std::string_view scientific) : negative(scientific.starts_with('-')) {
        const auto pieces = Strings::Split(scientific.substr(negative), 'e');
        digits = pieces[0];
        point = static_cast<int>(std::min(digits.find('.'), digits.size()));
        std::erase(digits, '.');
        if (pieces.size() > 1) point += Strings::Parse<int>(pieces[1]).value();
        DropTrailingZeros();
    }

    int Point() const { return point; }
    // Asked after rounding, so -0.004 at two decimals has lost its digits and its minus with them.
    std::string Sign() const { return negative && !digits.empty() ? "-" : ""; }
    std::string Whole() const { return DigitsBetween(0, point); }
    std::string Fraction() const { return DigitsBetween(point, std::ssize(digits)); }

    // Zero has no digits and must keep its point at 0; moved by 2 it would print as "00".
    void Shift(int places) { point += digits.empty() ? 0 : places; }

    // Rounds half away from zero. For 1.005 at two decimals the digits are "1005" and kept is 3,
    // so the '5' lifts "100" to "101". A negative kept means the number is below a tenth of the
    // last place, which leaves zero.
    void Round(int decimals) {
        const int kept = point + decimals;
        if (kept >= std::ssize(digits)) return;
        const bool roundsUp = kept >= 0 && digits[kept] >= '5';
        digits.resize(std::max(kept, 0));
        if (roundsUp) Increment();
        DropTrailingZeros();
    }

private:
    std::string DigitsBetween(int first, int end) const {
        std::string text;
        // Places outside the stored digits read as '0': 1200 is "12" with point 4, and 0.05 is "5"
        // with point -1, whose fraction is "05".
        for (int i = first; i < end; ++i) text += i >= 0 && i < std::ssize(digits) ? digits[i] : '0';
        return text;
    }

    void Increment() {
        // Nines at the end would turn into zeros, which are not stored, so "199" becomes "2". With
        // no digit left, a new leading 1 moves the point: 9.99 at one decimal becomes 10.
        digits.erase(digits.find_last_not_of('9') + 1);
        if (digits.empty()) {
            digits = "1";
            ++point;
        } else {
            ++digits.back();
        }
    }

    void DropTrailingZeros() {
        digits.erase(digits.find_last_not_of('0') + 1);
        if (digits.empty()) point = 0;
    }

    bool negative;
    std::string digits;
    int point = 0;
};

struct Layout {
    int minWholeDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
    std::string_view prefix;
    std::string_view suffix;
};

std::string Write(Decimal number, const Layout& layout, const Culture& culture) {
    // Must come first, since a carry can add a whole digit and a result of zero drops the sign.
    number.Round(layout.maxDecimals);
    std::string text = fmt::format("{:0>{}}", number.Whole(), layout.minWholeDigits);
    if (layout.grouped) {
        // Works from right to left, so an insertion never shifts a place still to come: "1234567"
        // is split at 4, then at 1.
        for (auto i = std::ssize(text) - 3; i > 0; i -= 3) text.insert(i, culture.groupSeparator);
    }
    const std::string fraction = fmt::format("{:0<{}}", number.Fraction(), layout.minDecimals);
    if (!fraction.empty()) text.append(culture.decimalSeparator).append(fraction);
    return fmt::format("{}{}{}{}", number.Sign(), layout.prefix, text, layout.suffix);
}

std::string WriteShortest(Decimal number, bool isInteger, const Culture& culture) {
    constexpr Layout allDigits{.maxDecimals = 30};
    const int exponent = number.Point() - 1;
    if (isInteger || (exponent > -5 && exponent < 15)) return Write(number, allDigits, culture);
    number.Shift(-exponent);
    return fmt::format("{}E{:+03}", Write(number, allDigits, culture), exponent);
}

int CountPlaces(std::string_view picture) {
    return static_cast<int>(std::ranges::count_if(picture, [](char c) { return c == '0' || c == '#'; }));
}

std::string WritePicture(Decimal number, std::string_view pattern, const Culture& culture) {
    const auto first = pattern.find_first_of("0#.");
    if (first == pattern.npos) return std::string(pattern);
    const auto end = std::min(pattern.find_first_not_of("0#.,", first), pattern.size());
    const auto sides = Strings::Split(pattern.substr(first, end - first), '.');
    const std::string_view whole = sides[0];
    const std::string_view fraction = sides.size() > 1 ? sides[1] : "";

    if (pattern.find('%') != pattern.npos) number.Shift(2);
    // Whole places count from the first '0' and decimals up to the last: "#,##0.0##" asks for at
    // least one whole digit and one to three decimals. Without any '0' the minimum is none, so
    // "#.##" writes 0.5 with no digit before the separator.
    const Layout layout{.minWholeDigits = CountPlaces(whole.substr(std::min(whole.find('0'), whole.size()))),
                        .minDecimals = CountPlaces(fraction.substr(0, fraction.rfind('0') + 1)),
                        .maxDecimals = CountPlaces(fraction),
                        .grouped = whole.find(',') != whole.npos,
                        .prefix = pattern.substr(0, first),
                        .suffix = pattern.substr(end)};
    return Write(number, layout, culture);
}

// A letter and a precision of up to two digits.
bool IsStandard(std::string_view pattern) {
    // Reads the first character unchecked, so an empty pattern must be dealt with before the call.
    return pattern.size() <= 3 && std::isalpha(static_cast<unsigned char>(pattern[0])) &&
           pattern.find_first_not_of("0123456789", 1) == pattern.npos;
}

} // namespace

std::string FormatNumber(std::string_view scientific, std::string_view pattern, const Culture& culture) {
    if (scientific.ends_with("nan")) return "NaN";
    if (scientific.ends_with("inf")) return scientific.starts_with('-') ? "-Infinity" : "Infinity";

    const Decimal number(scientific);
    const bool isInteger = scientific.find('e') == scientific.npos;
    if (pattern.empty()) return WriteShortest(number, isInteger, culture);
    if (!IsStandard(pattern)) return WritePicture(number, pattern, culture);

    const auto precision = Strings::Parse<int>(pattern.substr(1));
    const int letter = std::toupper(pattern[0]);
    if (letter == 'N' || letter == 'F') {
        const int decimals = precision.value_or(2);
        return Write(number, {.minDecimals = decimals, .maxDecimals = decimals, .grouped = letter == 'N'}, culture);
    }
    if (letter == 'D' && isInteger)
        return Write(number, {.minWholeDigits = std::max(precision.value_or(1), 1)}, culture);
    throw FormatError(fmt::format("'{}' is no pattern for the number {}", pattern, scientific));
}
