/*
 * Puts itself where the canvas walk looks for alpha and pointer state, and has the controls below
 * refresh whenever its say over them changes.
 */
#include "engine/ui/canvas_group.h"

#include "engine/ui/control.h"
#include "engine/ui/rect_transform.h"

void CanvasGroup::SetInteractable(bool value) {
    if (std::exchange(interactable, value) != value) RefreshControls();
}

void CanvasGroup::OnCreated() {
    RectOf(*this).parts.group = this;
}

void CanvasGroup::OnEnabled() {
    // A group that allows interaction makes no difference to the controls.
    if (!interactable) RefreshControls();
}

void CanvasGroup::OnDisabled() {
    if (!interactable) RefreshControls();
}

void CanvasGroup::RefreshControls() const {
    for (Control* control : GetNode().GetAllInChildren<Control>()) control->RefreshState();
}
