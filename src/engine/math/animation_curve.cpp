/*
 * Builds keyed curves and reads their value at a time. Evaluate finds the two keys around the time
 * by binary search and lets Hermite blend them, so the keys must be in order. FromStored enforces
 * that order for loaded curves, whereas the factories take their points as given.
 */
#include "engine/math/animation_curve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace {

// The cubic that leaves `from` and reaches `to` at their slopes.
float Hermite(const Keyframe& from, const Keyframe& to, float time) {
    // Holds the first value until the next key. It must come before the arithmetic, which infinity
    // would spoil.
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rise = to.value - from.value;
    // Slopes per unit of time become slopes over the whole span, to match t running from 0 to 1.
    // If both equal the rise, the higher terms cancel and a straight line remains.
    const float leaving = from.outTangent * span;
    const float arriving = to.inTangent * span;
    return from.value + t * (leaving + t * (3 * rise - 2 * leaving - arriving + t * (leaving + arriving - 2 * rise)));
}

} // namespace

void Keyframe::FromStored(std::vector<float> stored) {
    // Thrown before anything is assigned, so the key stays as it was.
    if (stored.size() < 2 || stored.size() > 4) throw std::invalid_argument("a key has two to four numbers");
    *this = {stored[0], stored[1]};
    if (stored.size() == 2) return;
    inTangent = stored[2];
    // With three numbers this is the same element as stored[2], so both sides share one tangent.
    outTangent = stored.back();
}

void AnimationCurve::FromStored(std::vector<Keyframe> stored) {
    if (!std::ranges::is_sorted(stored, {}, &Keyframe::time)) throw std::invalid_argument("the keys are out of order");
    keys = std::move(stored);
}

AnimationCurve AnimationCurve::Constant(float value) {
    return {{{0, value}}};
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    return Polyline({{startTime, startValue}, {endTime, endValue}});
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    // The tangents stay at their default of 0, which makes both ends flat.
    return {{{startTime, startValue}, {endTime, endValue}}};
}

AnimationCurve AnimationCurve::Polyline(std::vector<Keyframe> points) {
    for (std::size_t i = 1; i < points.size(); ++i) {
        Keyframe& from = points[i - 1];
        Keyframe& to = points[i];
        // Points at the same time have no slope, and skipping them avoids a division by zero.
        if (to.time > from.time) from.outTangent = to.inTangent = (to.value - from.value) / (to.time - from.time);
    }
    return {std::move(points)};
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Finds the first key later than the time, so the span given to Hermite is never zero. Of
    // several keys at exactly this time, the last one counts.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    return Hermite(next[-1], *next, time);
}
