// A whole number that announces its changes, and which way they went.
#pragma once

#include "engine/scene/component.h"
#include "framework/events/typed_events.h"

class Counter : public Component {
public:
    int LastValue() const { return lastValue; }
    explicit operator int() const { return lastValue; }

    void SetValue(int value) { HandleValue(value); }
    // False when the value is the current one.
    bool HandleValue(int value) { return _HandleValue(value, lastValue < value); }
    void Add(int plus) { _HandleValue(lastValue + plus, plus > 0); }
    void Subtract(int min) { _HandleValue(lastValue - min, min < 0); }

    IntEvent onValueChanged;
    IntEvent onValueUp;
    IntEvent onValueDown;

protected:
    virtual bool _HandleValue(int value, bool higher);

private:
    int lastValue = 0;
};
