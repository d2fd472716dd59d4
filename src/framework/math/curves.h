// Authored curves with a scale, or with room for chance.
#pragma once

#include <vector>

#include "engine/math/animation_curve.h"
#include "engine/math/random.h"
#include "engine/records/record.h"

struct ScaledCurve {
    float scale = 1;
    // Falls from 1 at time 0 to 0 at time 1.
    AnimationCurve curve = AnimationCurve::Linear(0, 1, 1, 0);

    RECORD(ScaledCurve, scale, curve);

    ScaledCurve() = default;
    explicit ScaledCurve(std::vector<Keyframe> keys) : curve{std::move(keys)} {}
    ScaledCurve(float firstValue, float secondTime, float secondValue)
        : curve(AnimationCurve::EaseInOut(0, firstValue, secondTime, secondValue)) {}

    // Scales the value but not the time, so EndTime() stays that of the bare curve.
    float Evaluate(float time) const { return curve.Evaluate(time) * scale; }
    float EndTime() const { return curve.EndTime(); }
};

struct MinMaxCurve {
    AnimationCurve min;
    AnimationCurve max;

    RECORD(MinMaxCurve, min, max);

    // Each call draws anew, so two calls with the same time can differ.
    float GetRandom(float time) const { return Random::Range(min.Evaluate(time), max.Evaluate(time)); }
};
