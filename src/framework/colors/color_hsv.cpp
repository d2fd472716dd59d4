/*
 * Converts colours between RGB and hue, saturation and value. The constructor places the hue in a
 * 60 degree sector by the largest channel, and ToColor splits the hue into sector and position
 * again to rebuild the channels.
 */
#include "framework/colors/color_hsv.h"

#include "engine/format/format.h"
#include "engine/math/scalar.h"

ColorHSV::ColorHSV(const Color& color) : ColorHSV(-1, 0, std::max({color.r, color.g, color.b}), color.a) {
    const float min = std::min({color.r, color.g, color.b});
    // Black and greys leave here with hue -1 and saturation 0, which also avoids dividing by zero
    // below.
    if (Math::Approximately(v, 0) || Math::Approximately(min, v)) return;

    const float range = v - min;
    s = range / v;
    if (color.r == v) {
        h = (color.g - color.b) / range * 60;
    } else if (color.g == v) {
        h = ((color.b - color.r) / range + 2) * 60;
    } else {
        h = ((color.r - color.g) / range + 4) * 60;
    }
    // Reds that lean to blue come out negative: (1, 0, 0.5) gives -30, which becomes 330.
    if (h < 0) h += 360;
}

void ColorHSV::SetH(float value) {
    h = std::fmod(value, 360.0f);
}

void ColorHSV::SetS(float value) {
    s = Math::Clamp01(value);
}

void ColorHSV::SetV(float value) {
    v = Math::Clamp01(value);
}

void ColorHSV::SetA(float value) {
    a = Math::Clamp01(value);
}

Color ColorHSV::ToColor() const {
    const float sectors = h / 60;
    const float within = sectors - std::floor(sectors);
    const float low = v * (1 - s);
    const float falling = v * (1 - s * within);
    const float rising = v * (1 - s * (1 - within));
    // The second remainder brings negative hues into 0..5: -30 gives floor -1 and so sector 5, the
    // same as 330.
    switch ((Math::FloorToInt(sectors) % 6 + 6) % 6) {
        case 0:
            return {v, rising, low, a};
        case 1:
            return {falling, v, low, a};
        case 2:
            return {low, v, rising, a};
        case 3:
            return {low, falling, v, a};
        case 4:
            return {rising, low, v, a};
        default:
            return {v, low, falling, a};
    }
}

std::string ColorHSV::ToString() const {
    return Format("h: {0:0.00}, s: {1:0.00}, v: {2:0.00}, a: {3:0.00}", h, s, v, a);
}
