#include "engine/format/date_format.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/format/format.h"
#include "engine/format/strings.h"

namespace {

constexpr std::size_t fractionDigits = 7;

std::string Padded(int value, std::size_t width) {
    return fmt::format("{:0{}}", std::abs(value), width);
}

// The minutes, seconds and fraction, which dates and spans write alike.
std::optional<std::string> ClockField(TimeSpan time, char letter, std::size_t count) {
    if (letter == 'm') return Padded(time.Minutes(), count);
    if (letter == 's') return Padded(time.Seconds(), count);
    if (letter != 'f') return std::nullopt;
    if (count > fractionDigits) throw FormatError("a second has at most seven decimals");
    return Padded(static_cast<int>(time.Ticks() % TimeSpan::ticksPerSecond), fractionDigits).substr(0, count);
}

// Replaces each run of one letter for which `field` has a text.
template <class Field>
std::string Expand(std::string_view pattern, const Field& field) {
    std::string text;
    while (!pattern.empty()) {
        const char letter = pattern[0];
        std::size_t length = 0;
        if (letter == '\\') {
            if (pattern.size() < 2) throw FormatError("the pattern ends in a backslash");
            text += pattern[1];
            length = 2;
        } else if (letter == '\'') {
            length = pattern.find('\'', 1) + 1;
            if (length == 0) throw FormatError("a quotation in the pattern is not closed");
            text += pattern.substr(1, length - 2);
        } else {
            length = std::min(pattern.find_first_not_of(letter), pattern.size());
            text += field(letter, length).value_or(std::string(length, letter));
        }
        pattern.remove_prefix(length);
    }
    return text;
}

// Takes a text apart from the left. A mismatch throws std::out_of_range, as an impossible date does.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest(Strings::Trim(text)) {}

    bool Take(char expected) {
        if (!rest.starts_with(expected)) return false;
        rest.remove_prefix(1);
        return true;
    }

    int Number(int max) {
        const auto number = Strings::Parse<int>(Digits());
        Require(number && *number <= max);
        return *number;
    }

    int NumberAfter(char separator, int max) {
        Require(Take(separator));
        return Number(max);
    }

    // What follows the hours of a time.
    TimeSpan RestOfTime(int hours) {
        Require(hours < 24);
        const int minutes = NumberAfter(':', 59);
        if (!Take(':')) return {hours, minutes, 0};
        const TimeSpan time(hours, minutes, Number(59));
        if (!Take('.')) return time;
        std::string fraction(Digits());
        fraction.resize(fractionDigits, '0');
        return time + TimeSpan(std::stoi(fraction));
    }

    TimeSpan Time() { return RestOfTime(Number(23)); }
    void RequireEnd() const { Require(rest.empty()); }

private:
    static void Require(bool condition) {
        if (!condition) throw std::out_of_range("not a date or a span");
    }

    std::string_view Digits() {
        const std::string_view digits = rest.substr(0, rest.find_first_not_of("0123456789"));
        Require(!digits.empty());
        rest.remove_prefix(digits.size());
        return digits;
    }

    std::string_view rest;
};

DateTime ScanDate(Scanner& scanner) {
    const int year = scanner.Number(9999);
    const int month = scanner.NumberAfter('-', 12);
    const DateTime day(year, month, scanner.NumberAfter('-', 31));
    if (!scanner.Take('T')) return day;
    const DateTime date = day + scanner.Time();
    if (scanner.Take('+')) return DateTime::Clamped(date.Ticks() - scanner.Time().Ticks());
    if (scanner.Take('-')) return DateTime::Clamped(date.Ticks() + scanner.Time().Ticks());
    scanner.Take('Z');
    return date;
}

TimeSpan ScanSpan(Scanner& scanner) {
    const bool negative = scanner.Take('-');
    const int first = scanner.Number(TimeSpan::MaxValue().Days());
    const bool hasDays = scanner.Take('.');
    const TimeSpan days(hasDays ? first * TimeSpan::ticksPerDay : 0);
    const TimeSpan time = hasDays ? scanner.Time() : scanner.RestOfTime(first);
    return negative ? -days - time : days + time;
}

template <class Value>
std::optional<Value> ScanWhole(std::string_view text, Value (*scan)(Scanner&)) {
    try {
        Scanner scanner(text);
        const Value value = scan(scanner);
        scanner.RequireEnd();
        return value;
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

} // namespace

std::string FormatDate(DateTime date, std::string_view pattern, const Culture& culture) {
    if (pattern.empty()) pattern = "MM/dd/yyyy HH:mm:ss";
    if (pattern == "o") pattern = "yyyy-MM-ddTHH:mm:ss.fffffff";
    return Expand(pattern, [&](char letter, std::size_t count) -> std::optional<std::string> {
        switch (letter) {
            case 'y':
                return Padded(count <= 2 ? date.Year() % 100 : date.Year(), count);
            case 'M':
                if (count <= 2) return Padded(date.Month(), count);
                return std::string(Strings::Split(culture.monthAbbreviations, ' ').at(date.Month() - 1));
            case 'd':
                return Padded(date.Day(), count);
            case 'H':
                return Padded(date.Hour(), count);
            default:
                return ClockField(date.TimeOfDay(), letter, count);
        }
    });
}

std::string FormatSpan(TimeSpan span, std::string_view pattern) {
    if (pattern.empty()) {
        return FormatSpan(
            span, fmt::format("{}{}hh:mm:ss{}", span < TimeSpan::Zero() ? "-" : "", span.Days() != 0 ? "d." : "",
                              span.Ticks() % TimeSpan::ticksPerSecond != 0 ? ".fffffff" : ""));
    }
    return Expand(pattern, [&](char letter, std::size_t count) -> std::optional<std::string> {
        if (letter == 'd') return Padded(span.Days(), count);
        if (letter == 'h') return Padded(span.Hours(), count);
        return ClockField(span, letter, count);
    });
}

std::optional<DateTime> ParseDate(std::string_view text) {
    return ScanWhole(text, ScanDate);
}

std::optional<TimeSpan> ParseSpan(std::string_view text) {
    return ScanWhole(text, ScanSpan);
}
