// The game's one source of chance. The same seed and the same inputs give the same game.
#pragma once

#include "engine/math/random_source.h"

namespace Random {

RandomSource& Source();

inline void Seed(std::uint64_t seed) {
    Source() = RandomSource(seed);
}

// Never `max`; `min` when the range is empty or reversed.
inline int Range(int min, int max) {
    return Source().Range(min, max);
}

// Both ends can come up.
inline float Range(float min, float max) {
    return Source().Range(min, max);
}

// From 0 to 1, both included.
inline float Value() {
    return Source().Value();
}

} // namespace Random
