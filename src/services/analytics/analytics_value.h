// The values of analytics events and user properties. They keep their kind, since each platform wants them differently.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <variant>

#include "engine/records/named_enum.h"
#include "engine/records/ordered_dictionary.h"
#include "engine/time/date_time.h"

class AnalyticsValue {
public:
    struct Member {
        std::string name;
        std::int32_t number = 0;
    };

    // Integers narrower than 32 bits are held as 32-bit ones.
    using Held = std::variant<std::monostate, bool, char, std::int32_t, std::uint32_t, std::int64_t, std::uint64_t,
                              float, double, DateTime, std::string, Member>;

    // No value.
    AnalyticsValue() = default;

    template <std::convertible_to<Held> Value>
    AnalyticsValue(Value value) : held(std::move(value)) {}

    AnalyticsValue(std::string_view text) : held(std::string(text)) {}

    template <NamedEnum Enum>
    AnalyticsValue(Enum member) : held(Member{EnumName(member), static_cast<std::int32_t>(member)}) {}

    const Held& Get() const { return held; }

    // Empty for no value.
    std::string ToString() const;

private:
    Held held;
};

// An event's parameters, in the order in which they were added.
using AnalyticsData = OrderedDictionary<std::string, AnalyticsValue>;
