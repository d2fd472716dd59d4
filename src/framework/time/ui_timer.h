// Turns a current and a maximum time into the fraction that a bar or a dial shows.
#pragma once

#include "engine/scene/component.h"
#include "framework/events/typed_events.h"

class UITimer : public Component {
public:
    float Max() const { return max; }
    float Current() const { return current; }
    float LerpValue() const { return Math::InverseLerp(0, max, current); }

    void SetMax(float value) {
        max = value;
        onLerpChange.Invoke(LerpValue());
    }

    void SetCurrent(float value) {
        current = value;
        onLerpChange.Invoke(LerpValue());
    }

    FloatEvent onLerpChange;

private:
    float max = 0;
    float current = 0;
};
