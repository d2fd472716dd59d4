// A range of whole amounts, both ends included, that can be limited to round numbers.
#pragma once

#include "framework/values/min_max.h"

struct SteppedRange {
    MinMaxInt range{0, 100};
    bool stepped = false;
    int stepSize = 5;

    RECORD(SteppedRange, range, stepped, stepSize);

    SteppedRange() = default;
    SteppedRange(int min, int max) : range{min, max} {}

    int Min() const { return range.min; }
    int Max() const { return range.max; }

    // Draws a new amount each time.
    int GetValue() const;
};
