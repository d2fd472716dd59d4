// The frame clock, in seconds. It moves only when the application steps; calendar time is in date_time.h.
#pragma once

#include <cstdint>

namespace Time {

// The length of a physics step.
inline constexpr float fixedDelta = 0.02f;

// A longer frame is played as this long, so that a hitch does not skip a battle.
inline constexpr float maxDelta = 1.0f / 3;

// The length of this frame, with and without the time scale.
float Delta();
float UnscaledDelta();

// The sum of all frames so far, with and without the time scale.
double Now();
double UnscaledNow();

// The time since the start, including hitches and the time spent in the background.
double RealtimeSinceStartup();

std::int64_t FrameCount();

float Scale();
void SetScale(float scale);

} // namespace Time

// The state behind `Time`, which the application advances.
struct FrameClock {
    void Advance(float elapsed);
    // A frame that has a length, whatever the scale, but adds nothing to the sums.
    void AdvanceInPlace(float elapsed);

    // Takes one physics step out of the time that has built up, if there is enough.
    bool TakeFixedStep();

    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    double realtime = 0;
    double fixedNow = 0;
    std::int64_t frame = 0;
};
