// A stream of random numbers that is the same, for the same seed, on every machine and standard library.
// The game draws from the one in "engine/math/random.h"; decoration keeps a stream of its own, so that it cannot
// change the course of a game.
#pragma once

#include <cstdint>

#include "engine/math/vector.h"

class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : state(seed) {}

    // Never `max`; `min` when the range is empty or reversed.
    int Range(int min, int max);

    // Both ends can come up.
    float Range(float min, float max);

    // From 0 to 1, both included.
    float Value();

    Vector3 OnUnitSphere();
    Quaternion Rotation();

private:
    std::uint32_t NextBits();

    std::uint64_t state;
};
