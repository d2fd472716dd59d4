/*
 * Moves colour keys along by one step and copies them into the gradient in order of time.
 */
#include "framework/colors/animated_gradient.h"

#include <algorithm>

void AnimatedGradient::Move(float speed) {
    constexpr std::size_t maxKeys = 8;
    if (entries.empty()) return;
    if (entries.size() > maxKeys) entries.resize(maxKeys);

    // From the back, so that dropping the last key leaves the indices still to come valid.
    for (std::size_t i = entries.size(); i-- > 0;) {
        float& time = entries[i].time;
        time += speedFactor * speed;
        if (time < 1) continue;
        if (i + 2 == entries.size()) {
            entries.pop_back();
        } else {
            time = 1;
        }
    }
    gradient.colorKeys = entries;
    std::ranges::stable_sort(gradient.colorKeys, {}, &GradientColorKey::time);
}
