// Reading enumerations from text, and taking sets of flags apart.
#pragma once

#include <algorithm>
#include <bit>
#include <ranges>
#include <string_view>
#include <vector>

#include "engine/records/named_enum.h"

namespace EnumExtensions {

// Only a member's exact name is accepted: no number, and no other letter case.
template <NamedEnum Enum>
Enum ToEnum(std::string_view text, Enum defaultValue) {
    const auto& members = TableOf(defaultValue).Members();
    const auto member = std::ranges::find(members, text, &EnumTable::Member::name);
    return member == members.end() ? defaultValue : static_cast<Enum>(member->value);
}

// The members that are a single bit, in rising order.
template <NamedEnum Enum>
std::vector<Enum> GetFlagValues() {
    std::vector<Enum> members = EnumValues<Enum>();
    std::erase_if(members, [](Enum member) { return !std::has_single_bit(static_cast<unsigned>(member)); });
    std::ranges::sort(members);
    return members;
}

// The members that add up to the value, largest taken first and listed in rising order. Empty when none do.
template <NamedEnum Enum>
std::vector<Enum> GetFlags(Enum value, std::vector<Enum> members = EnumValues<Enum>()) {
    std::ranges::sort(members, {}, [](Enum member) { return static_cast<unsigned>(member); });
    if (value == Enum()) return !members.empty() && members.front() == value ? std::vector{value} : std::vector<Enum>();

    std::vector<Enum> flags;
    auto left = static_cast<unsigned>(value);
    for (Enum member : members | std::views::reverse) {
        const auto bits = static_cast<unsigned>(member);
        if (bits == 0 || (left & bits) != bits) continue;
        flags.insert(flags.begin(), member);
        left -= bits;
    }
    return left == 0 ? flags : std::vector<Enum>();
}

template <NamedEnum Enum>
std::vector<Enum> GetIndividualFlags(Enum value) {
    return GetFlags(value, GetFlagValues<Enum>());
}

} // namespace EnumExtensions
