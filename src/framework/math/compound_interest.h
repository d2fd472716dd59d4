// Costs that grow by a rate with every level.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/records/record.h"

struct BasicCompoundInterestData {
    static constexpr std::string_view FORMULA = "base * (1 + interestRate) ^ (level)";

    double base = 1;
    // A fraction, not a percentage: with one step a level, 1 doubles the value and 0.1 adds a
    // tenth.
    double interestRate = 1;

    RECORD(BasicCompoundInterestData, base, interestRate);

    virtual ~BasicCompoundInterestData() = default;

    // The factor of one step.
    virtual double Body() const { return 1 + interestRate; }
    virtual double Calculate(int level) const;
};

// Splits the rate over several steps in a level, which compound on each other. With base 100, rate
// 1 and two steps, a step multiplies by 1.5 and level 1 costs 100 * 1.5 ^ 2 = 225, where a single
// step gives 200.
struct CompoundInterestData : BasicCompoundInterestData {
    static constexpr std::string_view FORMULA =
        "base * \n(1 + (interestRate / timesPerThing)) ^ (timesPerThing * level)";

    int timesPerThing = 1; // steps in a level

    DERIVED_RECORD(CompoundInterestData, BasicCompoundInterestData, timesPerThing);

    // Divides by timesPerThing, which must not be zero.
    double Body() const override { return 1 + interestRate / timesPerThing; }
    double Calculate(int level) const override;
};

struct AdvCompoundInterestData : CompoundInterestData {
    static constexpr std::string_view FORMULA =
        "base * \n(interestFloor + (interestRate / timesPerThing)) ^ (timesPerThing * level)";

    // Replaces the 1 in the factor, so at 1 the growth is the same as the parent's.
    double interestFloor = 1;

    DERIVED_RECORD(AdvCompoundInterestData, CompoundInterestData, interestFloor);

    // The inherited Calculate reaches this through the virtual call and needs no override here.
    double Body() const override { return interestFloor + interestRate / timesPerThing; }
};

namespace CompoundInterest {

double Calculate(const CompoundInterestData& data, int things);
double Calculate(double startValue, double interestRate, int timesPerThing, int things, double interestFloor = 1);

// Rounded as by MathU::RoundToInt.
std::uint64_t Calculate(std::uint64_t startValue, double interestRate, int timesPerThing, int things,
                        double interestFloor = 1);

} // namespace CompoundInterest

struct IncrementalCost {
    std::string name;
    // Held by value as this type, so an AdvCompoundInterestData assigned to it loses its
    // interestFloor.
    CompoundInterestData cost;
    int maxLevel = 25;

    RECORD(IncrementalCost, name, cost, maxLevel);

    double GetCost(int level) const { return CompoundInterest::Calculate(cost, level); }
};
