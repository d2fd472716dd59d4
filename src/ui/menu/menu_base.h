// The tab screens of the main menu, and the menu state that chooses among them. During a run the state is None.
#pragma once

#include "engine/events/event.h"
#include "ui/pages/ui_animated.h"

enum class MenuState { None = 0, Worlds = 1, Events = 2, Setup = 3, Collection = 4, Shop = 5, Stages = 6 };

using MenuStateEvent = Event<MenuState>;

// A tab screen does its per-frame work in `HandleUpdateUi`, and only while it is visible.
class UI_MenuBase : public UIAnimated {
public:
    void HandleUpdate() override {
        if (!isVisible) return;
        UIAnimated::HandleUpdate();
        HandleUpdateUi();
    }

protected:
    virtual void HandleUpdateUi() {}
};
