/*
 * Maps progress to eased progress through small polynomials and a damped wave. Eased settles both
 * ends before it picks a curve, so the helpers only see values strictly between 0 and 1. The cubic
 * and back "Out" forms are their "In" forms turned around, as 1 - f(1 - t).
 */
#include "engine/math/easing.h"

#include "engine/math/scalar.h"

namespace {

float Cube(float t) {
    return t * t * t;
}

float PullBack(float t) {
    // The result is negative until t reaches about 0.63.
    constexpr float overshoot = 1.70158f; // a tenth of the distance
    return t * t * ((overshoot + 1) * t - overshoot);
}

float Spring(float t) {
    // At 1 this would give about 1.0005, so the exact end comes from the check in Eased.
    return 1 - std::exp2(-10 * t) * std::cos(t * 20 * Math::pi / 3);
}

// Four arcs of one parabola, each a quarter as high as the one before.
float Bounce(float t) {
    const float x = t * 2.75f;
    // Each arc is 1 at both edges and lowest at its apex: the second falls to 0.75, the third to
    // 0.9375.
    const auto arc = [x](float apex, float halfWidth) { return 1 + (x - apex) * (x - apex) - halfWidth * halfWidth; };
    if (x < 1) return arc(0, 1);
    if (x < 2) return arc(1.5f, 0.5f);
    if (x < 2.5f) return arc(2.25f, 0.25f);
    return arc(2.625f, 0.125f);
}

} // namespace

float Math::Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::In:
            return t * t;
        case Ease::Out:
            return t * (2 - t);
        case Ease::InOut:
            return SmoothStep(0, 1, t);
        case Ease::InCubic:
            return Cube(t);
        case Ease::OutCubic:
            return 1 - Cube(1 - t);
        case Ease::InBack:
            return PullBack(t);
        case Ease::OutBack:
            return 1 - PullBack(1 - t);
        case Ease::OutElastic:
            return Spring(t);
        case Ease::OutBounce:
            return Bounce(t);
        case Ease::Step:
            // The jump to 1 happens in the check above the switch.
            return 0;
    }
    return t;
}
