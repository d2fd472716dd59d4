// A colour as hue, saturation and value.
#pragma once

#include <string>

#include "engine/math/color.h"

class ColorHSV {
public:
    ColorHSV(float h, float s, float v, float a = 1) : h(h), s(s), v(v), a(a) {}

    // A grey has the hue -1.
    explicit ColorHSV(const Color& color);

    // In degrees. The setter keeps the remainder of 360, with its sign.
    float H() const { return h; }
    void SetH(float value);

    // The setters hold these to 0..1.
    float S() const { return s; }
    void SetS(float value);
    float V() const { return v; }
    void SetV(float value);
    float A() const { return a; }
    void SetA(float value);

    Color ToColor() const;
    operator Color() const { return ToColor(); }
    std::string ToString() const;

private:
    float h;
    float s;
    float v;
    float a;
};
