// The game's buttons and toggles. After a tap they ignore further taps for a moment, so that an impatient finger buys
// nothing twice, and a button plays its click.
#pragma once

#include <optional>

#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "game/audio/audio_ids.h"

class SmartCore {
public:
    // Asking starts the block, unless the answer is yes.
    bool IsBlockingInteraction(bool interactable) { return !interactable || BlockInteraction(delayInteraction); }

    // Answers true, and changes nothing, while an earlier block lasts.
    bool BlockInteraction(float length);
    void ResetInteraction();

    void DoStateTransition(ControlState state) const;
    void HandleTint(Control::Transition transition, const ColorBlock& colors, ControlState state) const;

    // Whether the four state events are raised.
    bool useEvents = false;
    float delayInteraction = 0.5f; // seconds

    Event<> onNormal;
    Event<> onHighlighted;
    Event<> onPressed;
    Event<> onDisabled;
    Event<Color> onColorTint;

private:
    double blockUntil = 0;
};

template <class Base>
class SmartControl : public Base {
public:
    bool BlockInteraction(float length) { return core.BlockInteraction(length); }

    SmartCore core;

protected:
    bool AcceptClick() { return !core.IsBlockingInteraction(this->IsActiveAndEnabled() && this->IsInteractable()); }

    void DoStateTransition(ControlState state, bool instant) override {
        if (this->IsActiveAndEnabled()) core.DoStateTransition(state);
        core.HandleTint(this->transition, this->colors, state);
        Base::DoStateTransition(state, instant);
    }
};

class SmartButton : public SmartControl<Button> {
public:
    void OnPointerClick(const PointerEvent& event) override;

    // A tap that the button turns away because it cannot be pressed now, for a control that answers it all the same.
    Event<> onRefusedClick;
    bool soundMute = false;
    AudioSampleID soundOnClick = AudioSampleID::UI_ButtonClick_Generic;
};

// Repeats its click, ever faster, while it is held. The repeats obey the core's delay, so lower that too.
class SmartButtonHoldable : public SmartButton {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    // Seconds.
    float triggerInterval = 0.2f;
    float intervalDecrease = 0.05f;
    float triggerMinimumInterval = 0.02f;

protected:
    void OnDisabled() override;

private:
    void OnUpdate() override;
    void ResetHold();

    double lastTrigger = 0;
    float currentInterval = triggerInterval;
    bool isFirstPressDone = false;
    std::optional<PointerEvent> eventData; // of the press, while it lasts
};

class SmartToggle : public SmartControl<Toggle> {
public:
    void OnPointerClick(const PointerEvent& event) override;
};
