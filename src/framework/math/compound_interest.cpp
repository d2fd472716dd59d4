/*
 * Reduces growth to one power: Grow multiplies a start by a factor raised to the number of steps.
 * Records supply the factor through the virtual Body(), so a derived record changes its growth by
 * overriding that. The loose-number overloads build the factor from their arguments.
 */
#include "framework/math/compound_interest.h"

#include <cmath>

#include "framework/math/math_u.h"

namespace {

double Grow(double startValue, double factor, int timesPerThing, int things) {
    // The cast comes before the product, which could otherwise overflow an int.
    return startValue * std::pow(factor, static_cast<double>(timesPerThing) * things);
}

} // namespace

double BasicCompoundInterestData::Calculate(int level) const {
    return Grow(base, Body(), 1, level);
}

double CompoundInterestData::Calculate(int level) const {
    return CompoundInterest::Calculate(*this, level);
}

namespace CompoundInterest {

double Calculate(const CompoundInterestData& data, int things) {
    return Grow(data.base, data.Body(), data.timesPerThing, things);
}

double Calculate(double startValue, double interestRate, int timesPerThing, int things, double interestFloor) {
    return Grow(startValue, interestRate / timesPerThing + interestFloor, timesPerThing, things);
}

std::uint64_t Calculate(std::uint64_t startValue, double interestRate, int timesPerThing, int things,
                        double interestFloor) {
    // As a double it selects the other overload below; the integer would call this function again
    // without end.
    const auto start = static_cast<double>(startValue);
    return MathU::RoundToInt(Calculate(start, interestRate, timesPerThing, things, interestFloor));
}

} // namespace CompoundInterest
