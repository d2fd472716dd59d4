#include "engine/math/animation_curve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The cubic that leaves `from` and reaches `to` at their slopes.
float Hermite(const Keyframe& from, const Keyframe& to, float time) {
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rise = to.value - from.value;
    const float leaving = from.outTangent * span;
    const float arriving = to.inTangent * span;
    return from.value + t * (leaving + t * (3 * rise - 2 * leaving - arriving + t * (leaving + arriving - 2 * rise)));
}

} // namespace

AnimationCurve AnimationCurve::Constant(float value) {
    return {{{0, value}}};
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    return Polyline({{startTime, startValue}, {endTime, endValue}});
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return {{{startTime, startValue}, {endTime, endValue}}};
}

AnimationCurve AnimationCurve::Polyline(std::vector<Keyframe> points) {
    for (std::size_t i = 1; i < points.size(); ++i) {
        Keyframe& from = points[i - 1];
        Keyframe& to = points[i];
        if (to.time > from.time) from.outTangent = to.inTangent = (to.value - from.value) / (to.time - from.time);
    }
    return {std::move(points)};
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    return Hermite(next[-1], *next, time);
}
