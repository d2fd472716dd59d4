#include "engine/format/format.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/format/date_format.h"
#include "engine/format/number_format.h"
#include "engine/format/strings.h"
#include "engine/format/utf8.h"

namespace {

struct TextOfValue {
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(DateTime date) const { return FormatDate(date, pattern, culture); }
    std::string operator()(TimeSpan span) const { return FormatSpan(span, pattern); }

    std::string operator()(std::integral auto number) const {
        return FormatNumber(std::to_string(number), pattern, culture);
    }

    std::string operator()(std::floating_point auto number) const {
        std::array<char, 32> buffer{};
        const auto end = std::to_chars(buffer.begin(), buffer.end(), number, std::chars_format::scientific).ptr;
        return FormatNumber({buffer.data(), end}, pattern, culture);
    }

    std::string_view pattern;
    const Culture& culture;
};

// `placeholder` is what stands between the braces.
std::string Fill(std::string_view placeholder, const Culture& culture, std::span<const FormatArgument> arguments) {
    const auto colon = placeholder.find(':');
    const auto numbers = Strings::Split(placeholder.substr(0, colon), ',');
    const auto index = Strings::Parse<std::size_t>(numbers[0]);
    const auto width = numbers.size() > 1 ? Strings::Parse<short>(numbers[1]) : std::optional<short>(0);
    if (!index || !width || numbers.size() > 2) throw FormatError(fmt::format("{{{}}} is malformed", placeholder));
    if (*index >= arguments.size()) throw FormatError(fmt::format("there is no argument {}", *index));

    const std::string text =
        arguments[*index].Text(colon == placeholder.npos ? "" : placeholder.substr(colon + 1), culture);
    const std::string padding(std::max(std::abs(*width) - static_cast<int>(Utf8::Length(text)), 0), ' ');
    return *width < 0 ? text + padding : padding + text;
}

} // namespace

std::string FormatArgument::Text(std::string_view pattern, const Culture& culture) const {
    return std::visit(TextOfValue{pattern, culture}, value);
}

std::string FormatList(const Culture& culture, std::string_view format, std::span<const FormatArgument> arguments) {
    std::string text;
    for (std::size_t brace; (brace = format.find_first_of("{}")) != format.npos;) {
        text += format.substr(0, brace);
        format.remove_prefix(brace);
        if (format.starts_with("{{") || format.starts_with("}}")) {
            text += format[0];
            format.remove_prefix(2);
            continue;
        }
        const auto close = format.find('}');
        if (close == 0 || close == format.npos) throw FormatError("a brace has no partner");
        text += Fill(format.substr(1, close - 1), culture, arguments);
        format.remove_prefix(close + 1);
    }
    return text.append(format);
}
