// The shape of the screen, for layouts that differ between phones and tablets.
#pragma once

#include <cmath>

class RectTransform;

namespace ScreenInfo {

enum class AspectRatioType {
    None = 0,
    Port_2x3 = 1,
    Port_3x4 = 3,
    Port_4x5 = 5,
    Port_9x16 = 7,
    Port_9x19 = 8,
    Port_9x19_5 = 9,
    Port_9x18_5 = 11,
};

// The nearest portrait class, also for a landscape screen.
AspectRatioType AspectRatio();

// Sets the anchors once. It skips a missing target, and one whose parent has no rectangle.
void ApplySafeArea(RectTransform* target);

inline float Offset(float a, float b) {
    return std::abs(a - b);
}

// Notches are dealt with by the safe area alone.
constexpr bool HasNotch() {
    return false;
}

} // namespace ScreenInfo
