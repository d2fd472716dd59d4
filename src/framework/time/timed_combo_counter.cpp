/*
 * Holds a score and a countdown that live and die together. Adding score or time starts the combo
 * when idle; each frame then takes time off until the countdown reaches zero and the score drops
 * to its minimum. `Initialize` comes first, because the starting values and limits are its
 * settings.
 */
#include "framework/time/timed_combo_counter.h"

#include "engine/time/time.h"

void TimedComboCounter::Initialize(const FloatSetting& time, const IntSetting& combo) {
    timeSettings = time;
    comboSettings = combo;
    onComboTimeMaxChange.Invoke(time.max);
    SetRunning(false);
}

void TimedComboCounter::StartTimer(float start) {
    comboScore = comboSettings.start;
    SetTimer(timeSettings.Clamp(start));
    SetRunning(true);
}

void TimedComboCounter::StopTimer() {
    isRunning = false;
    comboScore = comboSettings.min;
    onComboCounterChange.Invoke(comboScore);
    onIsRunning.Invoke(false);
}

int TimedComboCounter::AddComboScore(int add) {
    if (isRunning) {
        comboScore = comboSettings.Clamp(comboScore + add);
    } else {
        StartTimer();
    }
    // Announces the starting score too, which `StartTimer` sets without an event.
    onComboCounterChange.Invoke(comboScore);
    return comboScore;
}

void TimedComboCounter::AddTime(float add) {
    if (isRunning) {
        SetTimer(timeSettings.Clamp(comboTimer + add));
    } else {
        // `StartTimer` clamps the sum, so a large bonus cannot exceed the limits.
        StartTimer(timeSettings.start + add);
    }
}

void TimedComboCounter::OnUpdate() {
    if (!isRunning) return;
    SetTimer(comboTimer - Time::Delta());
    // Listeners have by now heard the last time, which may be slightly below zero.
    if (comboTimer <= 0) StopTimer();
}

void TimedComboCounter::SetRunning(bool value) {
    isRunning = value;
    onIsRunning.Invoke(value);
}

void TimedComboCounter::SetTimer(float seconds) {
    comboTimer = seconds;
    onComboTimerChange.Invoke(seconds);
}
