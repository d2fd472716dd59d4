// Authored ranges. Converting a range to a number draws a new one each time; converting a setting gives its start.
#pragma once

#include "engine/math/random.h"
#include "engine/math/scalar.h"
#include "engine/records/record.h"

struct MinMaxFloat {
    float min = 0;
    float max = 0;

    RECORD(MinMaxFloat, min, max);

    // Both ends can come up.
    float GetRandom() const { return Random::Range(min, max); }
    explicit operator float() const { return GetRandom(); }

    float Clamp(float value) const { return Math::Clamp(value, min, max); }
    float Lerp(float t) const { return Math::Lerp(min, max, t); }
    float InverseLerp(float value) const { return Math::InverseLerp(min, max, value); }
    bool CheckBounds(float value) const { return min <= value && value <= max; }
};

struct MinMaxInt {
    int min = 0;
    int max = 0;

    RECORD(MinMaxInt, min, max);

    // Never `max`, unless the two ends are equal.
    int GetRandom() const { return Random::Range(min, max); }
    int GetRandomInclusive() const { return Random::Range(min, Math::TruncateToInt(max + 1.0)); }
    explicit operator int() const { return GetRandom(); }

    int Clamp(int value) const { return Math::Clamp(value, min, max); }
    bool CheckBounds(int value) const { return min <= value && value <= max; }

    // Halves go to the even neighbour.
    int Lerp(float t) const {
        const auto from = static_cast<float>(min);
        return Clamp(Math::RoundToInt(from - from * t + static_cast<float>(max) * t));
    }
};

struct FloatSetting : MinMaxFloat {
    float start = 1;

    DERIVED_RECORD(FloatSetting, MinMaxFloat, start);

    FloatSetting() = default;
    FloatSetting(float start, float min, float max) : MinMaxFloat{min, max}, start(start) {}

    // Within the range, which the conversion is not.
    float Start() const { return Clamp(start); }
    explicit operator float() const { return start; }

    float GetLerp(float size) const { return InverseLerp(size); }
};

struct IntSetting : MinMaxInt {
    int start = 0;

    DERIVED_RECORD(IntSetting, MinMaxInt, start);

    IntSetting() = default;
    IntSetting(int start, int min, int max) : MinMaxInt{min, max}, start(start) {}

    explicit operator int() const { return start; }
};
