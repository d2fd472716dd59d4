// The press that a menu step waits for: one button at a time, heard after the screen's own listeners, so that what
// the press opened is already there when the step goes on.
#pragma once

#include "engine/core/object.h"
#include "engine/ui/button.h"

class StepClick {
public:
    // Forgets the earlier button and press.
    void Watch(const Object& owner, Button& target) {
        Stop();
        listener = &owner;
        button = target;
        pressed = false;
        target.onClick.AddListener(&owner, [this] { pressed = true; });
    }

    // The button may be gone already.
    void Stop() {
        if (button && listener) button->onClick.RemoveListeners(listener);
        button = nullptr;
        listener = nullptr;
    }

    bool Pressed() const { return pressed; }
    Button* Target() const { return button.Get(); }

private:
    Ref<Button> button;
    const Object* listener = nullptr;
    bool pressed = false;
};
