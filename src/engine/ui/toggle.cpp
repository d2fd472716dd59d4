#include "engine/ui/toggle.h"

#include "engine/scene/node.h"

void Toggle::SetIsOn(bool value) {
    if (isOn == value) return;
    SetIsOnWithoutNotify(value);
    onValueChanged.InvokeGuarded(value);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn = value;
    if (checkMark) checkMark->SetActive(isOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn);
}

void Toggle::OnCreated() {
    Control::OnCreated();
    SetIsOnWithoutNotify(isOn);
}
