// A colour that changes from time 0 to time 1. Colour and opacity have keys of their own, blended linearly.
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/records/record.h"

struct GradientColorKey {
    float time = 0;
    Color color; // its alpha is ignored

    bool operator==(const GradientColorKey&) const = default;
    RECORD(GradientColorKey, time, color);
};

struct GradientAlphaKey {
    float time = 0;
    float alpha = 1;

    bool operator==(const GradientAlphaKey&) const = default;
    RECORD(GradientAlphaKey, time, alpha);
};

struct Gradient {
    // Both in order of time. Without colour keys the gradient is white, and without alpha keys it is opaque.
    std::vector<GradientColorKey> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;

    // Takes both colour and opacity from the {time, colour} stops.
    static Gradient Through(std::vector<GradientColorKey> stops);

    // Holds its end values outside the keys.
    Color Evaluate(float time) const;

    bool operator==(const Gradient&) const = default;
    RECORD(Gradient, colorKeys, alphaKeys);
};
