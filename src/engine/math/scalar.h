// Arithmetic on single numbers, rounded the way the rules expect. Angles are in degrees throughout the game.
#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>
#include <numbers>
#include <type_traits>

namespace Math {

inline constexpr float pi = std::numbers::pi_v<float>;
inline constexpr float degreesToRadians = pi / 180;
inline constexpr float radiansToDegrees = 180 / pi;

// Unlike std::clamp it accepts a reversed range, in which the lower bound is tested first.
template <class Number>
constexpr Number Clamp(Number value, Number min, Number max) {
    return value < min ? min : value > max ? max : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

// For numbers, vectors and colours.
template <class Value>
constexpr Value LerpUnclamped(const Value& from, const Value& to, float t) {
    return from + (to - from) * t;
}

template <class Value>
constexpr Value Lerp(const Value& from, const Value& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

constexpr float Lerp(float from, float to, float t) {
    return Lerp<float>(from, to, t);
}

// Where `value` lies between the two ends, from 0 to 1. An empty range gives 0.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

inline float MoveTowards(float current, float target, float maxDelta) {
    return std::abs(target - current) <= maxDelta ? target : current + (target > current ? maxDelta : -maxDelta);
}

// Wraps into 0..length, also from below.
inline float Repeat(float value, float length) {
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

inline float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, length * 2) - length);
}

inline bool Approximately(float a, float b) {
    return std::abs(b - a) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

// For counters that a damaged save may hold at the limit of their type: the sum stops there instead of overflowing.
template <std::integral Integer>
constexpr Integer SaturatingAdd(Integer value, std::type_identity_t<Integer> amount) {
    Integer sum = 0;
    if (!__builtin_add_overflow(value, amount, &sum)) return sum;
    return amount > 0 ? std::numeric_limits<Integer>::max() : std::numeric_limits<Integer>::min();
}

// Truncates. Saturates where a cast would be undefined, and gives 0 for not-a-number.
template <class Integer = int>
Integer TruncateToInt(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Integer>(value);
}

// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

inline int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

inline int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

} // namespace Math
