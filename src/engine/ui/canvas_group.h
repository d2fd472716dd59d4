// Fades or switches off everything on and below its node at once.
#pragma once

#include "engine/scene/component.h"

class CanvasGroup : public Component {
public:
    // When clear, the controls below show as disabled and ignore the pointer, but still stop it.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);

    // At 0 nothing below is drawn or takes the pointer.
    float alpha = 1;
    // When clear, the pointer goes through everything below.
    bool takesPointer = true;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void RefreshControls() const;

    bool interactable = true;
};
