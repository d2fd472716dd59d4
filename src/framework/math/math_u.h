// Interpolation and rounding for 64-bit amounts.
#pragma once

#include <cstdint>

namespace MathU {

// Truncated toward zero.
std::int64_t Lerp(std::int64_t a, std::int64_t b, double t);
std::uint64_t Lerp(std::uint64_t a, std::uint64_t b, double t);

float InverseLerp(std::uint64_t min, std::uint64_t max, std::uint64_t value);

// Halves go to the even neighbour. Throws std::out_of_range when the result does not fit.
std::uint64_t RoundToInt(double amount);

// The same, but too large an amount, or not-a-number, gives the largest value.
std::uint64_t ToULong(double amount);

} // namespace MathU
