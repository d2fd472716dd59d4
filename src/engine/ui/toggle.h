// A control that a tap switches on and off.
#pragma once

#include "engine/ui/control.h"

class Toggle : public Control {
public:
    bool IsOn() const { return isOn; }
    // Raises `onValueChanged` when the value is new.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void OnPointerClick(const PointerEvent& event) override;

    // Active while the toggle is on; may be none.
    Ref<Node> checkMark;
    Event<bool> onValueChanged;

protected:
    void OnCreated() override;

private:
    bool isOn = false;
};
