// Composite formats, in which the game's texts are authored: Format("{0} of {1,6:N0}", name, 1234).
//
// A placeholder is {index[,width][:pattern]}; a negative width pads on the right, and {{ and }} are braces.
//   numbers  N2 (grouped), F2, D3, or a picture of 0 # , . and %, such as "00", "0.00", "#,#" or "#.###".
//            Halves round away from zero. Without a pattern, the shortest text that reads back as the same number.
//   dates    yyyy yy MMM MM M dd d HH H mm m ss s f..fffffff, with \ or '...' for literal text; "o" is ISO 8601.
//   spans    dd d hh h mm m ss s f..fffffff; without a pattern, [-][d.]hh:mm:ss[.fffffff].
// Texts, flags ("True", "False") and enumerations ignore the pattern.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "engine/format/culture.h"
#include "engine/records/named_enum.h"
#include "engine/time/date_time.h"

// A malformed format, or one that names a missing argument.
class FormatError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// Anything that a placeholder can show. A class of ours takes part by having ToString().
class FormatArgument {
public:
    FormatArgument(std::string text) : value(std::move(text)) {}
    FormatArgument(std::string_view text) : value(std::string(text)) {}
    FormatArgument(const char* text) : value(std::string(text ? text : "")) {}
    FormatArgument(char character) : value(std::string(1, character)) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(DateTime date) : value(date) {}
    FormatArgument(TimeSpan span) : value(span) {}

    template <std::integral Integer>
    FormatArgument(Integer number) {
        if constexpr (std::same_as<Integer, bool>) {
            value = std::string(number ? "True" : "False");
        } else {
            value = std::conditional_t<std::is_signed_v<Integer>, std::int64_t, std::uint64_t>{number};
        }
    }

    template <NamedEnum Enum>
    FormatArgument(Enum member) : value(EnumName(member)) {}

    template <class Printable>
    requires requires(const Printable& printable) { std::string(printable.ToString()); }
    FormatArgument(const Printable& printable) : value(std::string(printable.ToString())) {}

    // An empty one shows as nothing.
    template <class Value>
    FormatArgument(const std::optional<Value>& optional) {
        if (optional) *this = FormatArgument(*optional);
    }

    std::string Text(std::string_view pattern, const Culture& culture) const;

private:
    std::variant<std::string, std::int64_t, std::uint64_t, float, double, DateTime, TimeSpan> value;
};

std::string FormatList(const Culture& culture, std::string_view format, std::span<const FormatArgument> arguments);

template <class... Arguments>
std::string Format(const Culture& culture, std::string_view format, const Arguments&... arguments) {
    return FormatList(culture, format, std::array<FormatArgument, sizeof...(Arguments)>{FormatArgument(arguments)...});
}

// In the invariant culture. Amounts that the player reads want Culture::Device().
template <class... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments) {
    return Format(Culture::Invariant(), format, arguments...);
}

// One value by one pattern: FormatValue(0.5f, "0.00").
inline std::string FormatValue(const FormatArgument& value, std::string_view pattern = {},
                               const Culture& culture = Culture::Invariant()) {
    return value.Text(pattern, culture);
}
