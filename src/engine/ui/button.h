// A control that raises an event when it is tapped.
#pragma once

#include "engine/ui/control.h"

class Button : public Control {
public:
    // Whether the click is taken is decided once: every listener hears it, whatever an earlier one does to the button.
    void OnPointerClick(const PointerEvent&) override {
        if (IsActiveAndEnabled() && IsInteractable()) onClick.InvokeGuarded();
    }

    Event<> onClick;
};
