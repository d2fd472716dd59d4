/*
 * Draws integers, fractions, directions and rotations from one 64-bit state. Everything rests on
 * NextBits, which moves the state on at each call, so adding, removing or reordering draws changes
 * all later results of a seed.
 */
#include "engine/math/random_source.h"

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    // Subtracts in 64 bits, since the distance between two ints can overflow an int.
    const auto count = static_cast<std::uint32_t>(std::int64_t{max} - min);

    // The lowest draws would make the first outcomes likelier than the rest.
    const std::uint32_t surplus = (0 - count) % count;
    // For a count of 6 the surplus is 4, so draws 0 to 3 are repeated and a multiple of 6 remains.
    std::uint32_t bits = NextBits();
    while (bits < surplus) bits = NextBits();
    return static_cast<int>(std::int64_t{min} + bits % count);
}

float RandomSource::Range(float min, float max) {
    return static_cast<float>(min + (double{max} - min) * Value());
}

float RandomSource::Value() {
    // A float holds every 24-bit integer exactly, so the largest draw gives exactly 1.
    constexpr float largest = (1 << 24) - 1;
    return static_cast<float>(NextBits() >> 8) / largest;
}

Vector3 RandomSource::OnUnitSphere() {
    // An even spread in height covers the sphere evenly; evenly drawn latitudes would crowd the
    // poles.
    const float z = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * Math::pi);
    return {Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(1 - z * z), z};
}

Quaternion RandomSource::Rotation() {
    const float share = Value();
    const float first = Range(0.0f, 2 * Math::pi);
    const float second = Range(0.0f, 2 * Math::pi);
    // The squares of a and b add up to 1, which gives the quaternion unit length.
    const float a = std::sqrt(1 - share);
    const float b = std::sqrt(share);
    return {a * std::sin(first), a * std::cos(first), b * std::sin(second), b * std::cos(second)};
}

// SplitMix64, which is sound from any seed, 0 and neighbouring ones included.
std::uint32_t RandomSource::NextBits() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((bits ^ bits >> 31) >> 32);
}
