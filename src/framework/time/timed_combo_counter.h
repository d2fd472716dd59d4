// A combo score that lasts only while its countdown, which the owner tops up, has time left.
#pragma once

#include "engine/scene/component.h"
#include "framework/events/typed_events.h"
#include "framework/values/min_max.h"

class TimedComboCounter : public Component {
public:
    void Initialize(const FloatSetting& time, const IntSetting& combo);

    float ComboTimer() const { return comboTimer; }
    float ComboScore() const { return static_cast<float>(comboScore); }

    void StartTimer() { StartTimer(timeSettings.start); }
    void StartTimer(float start);
    // The score falls to its minimum.
    void StopTimer();

    // While idle these start a combo, at the starting score whatever `add` is. The first answers the new score.
    int AddComboScore(int add);
    void AddTime(float add);

    IntEvent onComboCounterChange;
    FloatEvent onComboTimeMaxChange;
    FloatEvent onComboTimerChange;
    BoolEvent onIsRunning;

private:
    void OnUpdate() override;

    void SetRunning(bool value);
    void SetTimer(float seconds);

    bool isRunning = false;
    FloatSetting timeSettings;
    IntSetting comboSettings;
    float comboTimer = 0;
    int comboScore = 0;
};
