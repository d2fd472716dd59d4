// An authored chance.
#pragma once

#include "engine/math/random.h"
#include "engine/math/scalar.h"
#include "engine/records/record.h"

struct Percentage {
    static constexpr int MaxPercentage = 100;

    float chance = 0.5f; // from 0 to 1

    RECORD(Percentage, chance);

    Percentage() = default;
    explicit Percentage(int percent) { SetPercent(percent); }

    int Percent() const { return Math::RoundToInt(chance * MaxPercentage); }
    void SetPercent(int percent) { chance = static_cast<float>(percent) / MaxPercentage; }

    // Even a chance of 0 succeeds on a draw of exactly 0.
    bool Roll() const { return Random::Value() <= chance; }
};
