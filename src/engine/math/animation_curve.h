// A number that changes over time, given by keys with a slope on either side.
#pragma once

#include <vector>

// Tangents are slopes, in value per unit of time. Flat ones ease in and out; an infinite one makes a step.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    bool operator==(const Keyframe&) const = default;

    // Stored as [time, value], [time, value, tangent] or [time, value, inTangent, outTangent].
    std::vector<float> ToStored() const { return {time, value, inTangent, outTangent}; }
    void FromStored(std::vector<float> stored);
};

struct AnimationCurve {
    std::vector<Keyframe> keys; // in order of time

    static AnimationCurve Constant(float value);
    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
    static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    // Straight lines through the {time, value} points.
    static AnimationCurve Polyline(std::vector<Keyframe> points);

    // Holds its end values outside the keys. A curve without keys gives 0.
    float Evaluate(float time) const;

    // The time of the last key, or 0 without keys.
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

    bool operator==(const AnimationCurve&) const = default;

    // Stored as the list of its keys.
    std::vector<Keyframe> ToStored() const { return keys; }
    void FromStored(std::vector<Keyframe> stored);
};
