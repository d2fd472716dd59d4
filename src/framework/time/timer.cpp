/*
 * Implements two countdowns: one compares stored start and end times with a clock, the other adds
 * up the time it is fed.
 */
#include "framework/time/timer.h"

#include "engine/format/format.h"
#include "engine/math/scalar.h"
#include "engine/time/time.h"

void Timer::StartOnce(float seconds) {
    start = CurrentTime();
    end = start + seconds;
    done = false;
}

void Timer::Stop() {
    // A negative start marks the timer as stopped, so `CurrentTime` must not be negative.
    start = -1;
    end = -1;
    done = false;
}

bool Timer::IsDone() const {
    if (!IsRunning()) return notStartedValue;
    // Latches, so a finished timer stays done even if the clock reads less later.
    done = done || end < CurrentTime();
    return done;
}

float Timer::LerpValue() const {
    return Math::InverseLerp(start, end, CurrentTime());
}

std::string Timer::ToString(int precision, std::string_view extra) const {
    return FormatValue(end - CurrentTime(), Format("F{0}", precision)).append(extra);
}

float Timer::CurrentTime() const {
    return static_cast<float>(Time::Now());
}

void TickingTimer::Start() {
    isDone = false;
    hasStarted = true;
    time = 0;
}

void TickingTimer::Stop() {
    isDone = false;
    hasStarted = false;
}

void TickingTimer::HandleUpdate(float deltaTime) {
    if (isDone || !hasStarted) return;
    // The final step is kept whole: duration 1 fed 0.6 twice ends with 1.2 elapsed.
    time += deltaTime;
    isDone = duration <= time;
}
