// Sizes a rectangle to what is on it: a text, or the children of a layout group. It grows away from its pivot.
#pragma once

#include <array>

#include "engine/ui/layout.h"

enum class Fit { None, Min, Preferred };

class SizeFitter : public LayoutController {
public:
    SizeFitter(Fit width, Fit height) : fit{width, height} {}

    // The size that the rectangle is about to have.
    float FittedSize(Axis axis) const;
    void Arrange(Axis axis) override;

    std::array<Fit, 2> fit; // by axis
};
