// An enumeration that is authored as data: a list of names with numbers.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/records/record.h"

struct EnumEntry {
    bool inUse = true;
    std::string name;
    int ID = std::numeric_limits<int>::min();

    RECORD(EnumEntry, inUse, name, ID);
};

struct AutoEnum {
    std::vector<EnumEntry> entries;

    RECORD(AutoEnum, entries);

    int Count() const { return static_cast<int>(entries.size()); }
    EnumEntry& operator[](int position) { return entries.at(position); }
    const EnumEntry& operator[](int position) const { return entries.at(position); }
    void Add(EnumEntry entry) { entries.push_back(std::move(entry)); }

    // Leaves exactly these names, numbered by their position. Entries that stay keep their place; new ones go last.
    void RebuildFrom(const std::vector<std::string>& names);
};
