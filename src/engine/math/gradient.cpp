/*
 * Reads a gradient by sampling its colour keys and its opacity keys separately and joining the
 * results. Sample serves both lists through a pointer to the value's member, and relies on their
 * being in order of time.
 */
#include "engine/math/gradient.h"

#include <utility>

#include "engine/math/scalar.h"

namespace {

template <class Key, class Value>
Value Sample(const std::vector<Key>& keys, Value Key::*value, float time, Value withoutKeys) {
    if (keys.empty()) return withoutKeys;
    // The key before the one found is not later than the time, so the two always lie apart.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().*value;
    if (next == keys.end()) return keys.back().*value;
    const Key& previous = next[-1];
    return Math::Lerp(previous.*value, (*next).*value, Math::InverseLerp(previous.time, next->time, time));
}

} // namespace

Gradient Gradient::Through(std::vector<GradientColorKey> stops) {
    Gradient gradient{std::move(stops)};
    // Reads from the gradient, because stops has already been moved from.
    for (const GradientColorKey& stop : gradient.colorKeys) gradient.alphaKeys.push_back({stop.time, stop.color.a});
    return gradient;
}

Color Gradient::Evaluate(float time) const {
    return Sample(colorKeys, &GradientColorKey::color, time, Color::White())
        .WithAlpha(Sample(alphaKeys, &GradientAlphaKey::alpha, time, 1.0f));
}
