#include "framework/values/auto_enum.h"

#include <algorithm>

void AutoEnum::RebuildFrom(const std::vector<std::string>& names) {
    std::erase_if(entries, [&](const EnumEntry& entry) { return std::ranges::find(names, entry.name) == names.end(); });
    for (int position = 0; position < std::ssize(names); ++position) {
        const auto entry = std::ranges::find(entries, names[position], &EnumEntry::name);
        if (entry == entries.end()) {
            Add({.name = names[position], .ID = position});
        } else {
            entry->ID = position;
        }
    }
}
