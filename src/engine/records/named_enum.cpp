#include "engine/records/named_enum.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/format/strings.h"

namespace {

std::optional<int> ParseLiteral(std::string_view text) {
    std::string digits(text);
    std::erase(digits, '\'');
    if (!digits.starts_with("0x")) return Strings::Parse<int>(digits);
    int value = 0;
    const char* end = digits.data() + digits.size();
    return std::from_chars(digits.data() + 2, end, value, 16).ptr == end ? std::optional(value) : std::nullopt;
}

} // namespace

EnumTable::EnumTable(std::string_view typeName, std::string_view declaration) : typeName(typeName) {
    for (const std::string_view member : Strings::Split(declaration, ',')) {
        if (Strings::IsBlank(member)) continue;
        const auto sides = Strings::Split(member, '=');
        const int value = sides.size() > 1 ? Evaluate(sides[1]) : members.empty() ? 0 : members.back().value + 1;
        members.push_back({Strings::Trim(sides[0]), value});
    }
}

bool EnumTable::Contains(int value) const {
    return std::ranges::find(members, value, &Member::value) != members.end();
}

std::string EnumTable::TextOf(int value) const {
    const auto member = std::ranges::find(members, value, &Member::value);
    return member != members.end() ? std::string(member->name) : std::to_string(value);
}

std::optional<int> EnumTable::Parse(std::string_view text, bool ignoreCase) const {
    text = Strings::Trim(text);
    auto member = std::ranges::find(members, text, &Member::name);
    if (member == members.end() && ignoreCase) {
        member =
            std::ranges::find_if(members, [&](const Member& m) { return Strings::EqualsIgnoringCase(m.name, text); });
    }
    return member != members.end() ? member->value : Strings::Parse<int>(text);
}

int EnumTable::Evaluate(std::string_view expression) const {
    if (const auto bar = expression.find('|'); bar != expression.npos) {
        return Evaluate(expression.substr(0, bar)) | Evaluate(expression.substr(bar + 1));
    }
    if (const auto shift = expression.rfind("<<"); shift != expression.npos) {
        return Evaluate(expression.substr(0, shift)) << Evaluate(expression.substr(shift + 2));
    }
    if (const auto literal = ParseLiteral(Strings::Trim(expression))) return *literal;
    if (const auto earlier = Parse(expression)) return *earlier;
    throw std::logic_error(fmt::format("the name table of {} cannot work out the value '{}'", typeName, expression));
}
