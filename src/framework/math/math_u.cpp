/*
 * Blends and rounds 64-bit integers by way of floating point, which cannot hold all of them
 * exactly. Limits are therefore tested before the arithmetic or the cast, and ToULong leaves the
 * rounding to RoundToInt once the large amounts are dealt with.
 */
#include "framework/math/math_u.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/math/scalar.h"

namespace {

// The largest unsigned 64-bit integer would round up to this as a double, so the limit is tested
// with a strict less-than.
constexpr double twoToThe64 = 0x1p64;

template <class Integer>
Integer LerpIntegers(Integer a, Integer b, double t) {
    if (t <= 0) return a;
    if (t >= 1) return b;
    return Math::TruncateToInt<Integer>(static_cast<double>(b) * t + (1 - t) * static_cast<double>(a));
}

} // namespace

namespace MathU {

std::int64_t Lerp(std::int64_t a, std::int64_t b, double t) {
    return LerpIntegers(a, b, t);
}

std::uint64_t Lerp(std::uint64_t a, std::uint64_t b, double t) {
    return LerpIntegers(a, b, t);
}

float InverseLerp(std::uint64_t min, std::uint64_t max, std::uint64_t value) {
    // These two tests also catch min == max, which would divide by zero below.
    if (value <= min) return 0;
    if (value >= max) return 1;
    return static_cast<float>(value - min) / static_cast<float>(max - min);
}

std::uint64_t RoundToInt(double amount) {
    const double rounded = std::nearbyint(amount);
    // Not-a-number fails the comparisons and throws, while -0.4 rounds to -0, passes and gives 0.
    if (rounded >= 0 && rounded < twoToThe64) return static_cast<std::uint64_t>(rounded);
    throw std::out_of_range(fmt::format("{} does not fit an unsigned 64-bit integer", amount));
}

std::uint64_t ToULong(double amount) {
    return amount < twoToThe64 ? RoundToInt(amount) : std::numeric_limits<std::uint64_t>::max();
}

} // namespace MathU
