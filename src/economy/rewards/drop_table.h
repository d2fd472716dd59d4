// An authored list of weighted values. The weights need not add up to anything.
#pragma once

#include <vector>

#include "framework/values/percentage.h"

template <class DropType>
struct DropChance {
    DropType type{};
    Percentage percentage;

    RECORD(DropChance, type, percentage);

    float Chance() const { return percentage.chance; }
};

template <class DropType>
struct GenericDropTable {
    DropType fallbackDrop{}; // what an empty table answers
    std::vector<DropChance<DropType>> table;

    RECORD(GenericDropTable, fallbackDrop, table);

    // In whole percents.
    int SumOfTable() const {
        int sum = 0;
        for (const auto& entry : table) sum += entry.percentage.Percent();
        return sum;
    }

    DropType Roll() const {
        float total = 0;
        for (const auto& entry : table) total += entry.Chance();

        float left = Random::Range(0.0f, total);
        for (const auto& entry : table) {
            left -= entry.Chance();
            if (left <= 0) return entry.type;
        }
        return table.empty() ? fallbackDrop : table.back().type;
    }
};
