// A gradient whose colour keys enter at the front and scroll towards its end, where the latest to arrive stays.
#pragma once

#include <vector>

#include "engine/math/gradient.h"

struct AnimatedGradient {
    Gradient gradient;
    float speedFactor = 1;
    std::vector<GradientColorKey> entries;

    RECORD(AnimatedGradient, gradient, speedFactor, entries);

    void Add(Color color, float time) { entries.insert(entries.begin(), {time, color}); }
    void Clear() { entries.clear(); }

    // Advances the keys and writes them to the gradient.
    void Move(float speed);
};
