// What buttons, toggles and input fields share: being interactable or not, and showing what the pointer does to them.
// The whole rectangle takes the pointer, with or without a graphic.
#pragma once

#include "engine/events/event.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

class Graphic;

enum class ControlState { Normal, Highlighted, Pressed, Disabled };

struct ColorBlock {
    const Color& For(ControlState state) const;

    Color normal = Color::White();
    Color highlighted = Color::White();
    Color pressed = {0.8f, 0.8f, 0.8f};
    Color disabled = {0.6f, 0.6f, 0.6f};
    float fadeDuration = 0.08f; // unscaled seconds
};

class Control : public Component, public PressHandler, public HoverHandler {
public:
    enum class Transition { None, ColorTint };

    // False also when a canvas group above says so.
    bool IsInteractable() const;
    void SetInteractable(bool value);

    ControlState State() const;
    // Shows the state, if it has changed.
    void RefreshState();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    // What the colour transition tints; may be none.
    Ref<Graphic> targetGraphic;

    // For looks of one's own. The flag asks for no animation: the control has just been enabled or disabled.
    Event<ControlState, bool> onStateChanged;

protected:
    // An override must call these.
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnParentChanged() override { RefreshState(); }
    virtual void DoStateTransition(ControlState state, bool instant);

private:
    void Show(bool instant);
    Sequence FadeTint(Color goal);

    bool interactable = true;
    bool pointerDown = false;
    bool pointerInside = false;
    std::optional<ControlState> shownState; // none until first enabled
    SequenceHandle fade;
};
