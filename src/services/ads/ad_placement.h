// Names the place in the game where a rewarded video is offered, shown and reported.
#pragma once

#include <optional>
#include <string>

#include "engine/records/named_enum.h"

// Where a video is offered: a member of any of the caller's enumerations, or none.
class AdPlacement {
public:
    AdPlacement() = default;
    template <NamedEnum Enum>
    AdPlacement(Enum member) : table(&TableOf(member)), value(static_cast<int>(member)) {}

    explicit operator bool() const { return table != nullptr; }
    bool operator==(const AdPlacement&) const = default;
    std::string Name() const { return table ? table->TextOf(value) : ""; }

    // Empty unless it is a member of that enumeration.
    template <NamedEnum Enum>
    std::optional<Enum> As() const {
        return table == &TableOf(Enum()) ? std::optional(static_cast<Enum>(value)) : std::nullopt;
    }

private:
    const EnumTable* table = nullptr;
    int value = 0;
};
