// Small building blocks that the voices and the effects share.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "sound.h"

constexpr float pi = std::numbers::pi_v<float>;

inline float FromDecibels(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

inline std::size_t ToFrames(double seconds, int rate = sampleRate) {
    return static_cast<std::size_t>(std::llround(seconds * rate));
}

// What is left after `time` of a sound that falls by 60 dB in `decay`.
inline float Decayed(float time, float decay) {
    return std::exp(-6.908f * time / decay);
}

// Rises from 0 to 1 with no corner at either end.
inline float Ease(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

inline float Peak(const Signal& signal) {
    float peak = 0;
    for (float sample : signal) peak = std::max(peak, std::abs(sample));
    return peak;
}

// Adds `source` from frame `start` on, lengthening `target` as needed.
inline void MixInto(Signal& target, const Signal& source, float gain, std::size_t start = 0) {
    target.resize(std::max(target.size(), start + source.size()));
    for (std::size_t i = 0; i < source.size(); ++i) target[start + i] += source[i] * gain;
}

// A two-pole state-variable filter, which stays stable while its cut-off is swept.
class Filter {
public:
    struct Outputs {
        float low;
        float band;
        float high;
    };

    void Tune(float hz, float q, int rate = sampleRate) {
        slope = std::tan(pi * std::min(hz / static_cast<float>(rate), 0.45f));
        damping = 1 / q;
        scale = 1 / (1 + slope * (slope + damping));
    }

    Outputs Process(float input) {
        // The tiny offset keeps the state from decaying into denormal numbers, which are very slow.
        const float high = (input + 1e-20f - (slope + damping) * bandState - lowState) * scale;
        const float band = slope * high + bandState;
        const float low = slope * band + lowState;
        bandState = slope * high + band;
        lowState = slope * band + low;
        return {low, band, high};
    }

private:
    float slope = 0;
    float damping = 1;
    float scale = 1;
    float bandState = 0;
    float lowState = 0;
};
