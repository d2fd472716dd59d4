/*
 * Keeps the sums of frame time and hands out physics steps from them; the `Time` functions read
 * and write the application's one clock.
 */
#include "engine/time/time.h"

#include <algorithm>

#include "engine/core/application.h"

void FrameClock::Advance(float elapsed) {
    unscaledDelta = std::min(elapsed, Time::maxDelta);
    delta = unscaledDelta * scale;
    now += delta;
    unscaledNow += unscaledDelta;
    ++frame;
}

void FrameClock::AdvanceInPlace(float elapsed) {
    delta = unscaledDelta = std::min(elapsed, Time::maxDelta);
    ++frame;
}

bool FrameClock::TakeFixedStep() {
    // One call takes at most one step, so the caller repeats it until it returns false. After 0.05
    // s there are two steps, and about 0.01 s waits for a later frame.
    if (fixedNow + Time::fixedDelta > now) return false;
    fixedNow += Time::fixedDelta;
    return true;
}

float Time::Delta() {
    return App().Clock().delta;
}

float Time::UnscaledDelta() {
    return App().Clock().unscaledDelta;
}

double Time::Now() {
    return App().Clock().now;
}

double Time::UnscaledNow() {
    return App().Clock().unscaledNow;
}

double Time::RealtimeSinceStartup() {
    return App().Clock().realtime;
}

std::int64_t Time::FrameCount() {
    return App().Clock().frame;
}

float Time::Scale() {
    return App().Clock().scale;
}

void Time::SetScale(float scale) {
    App().Clock().scale = std::max(scale, 0.0f);
}
