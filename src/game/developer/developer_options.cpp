/*
 * Refreshes the rows of a developer panel and gathers the pinned ones into a text that stays up
 * when the panel is closed. A DebugOptionPin's key switches the pins of the whole group that bears
 * its name.
 */
#include "game/developer/developer_options.h"

#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/ui/toggle.h"

void DeveloperOptions::TogglePanel() {
    panel->SetActive(!panel->IsActiveSelf());
}

void DeveloperOptions::SetGroupPinned(const std::string& group, bool pinned) {
    for (const Row& row : rows) {
        if (row.option.group == group && row.pin) row.pin->SetIsOn(pinned);
    }
}

void DeveloperOptions::OnUpdate() {
    std::string pinned;
    for (const auto& [option, value, pin] : rows) {
        if (!option.value) continue;
        // Texts inside a closed panel are left alone, but pinned values are still collected.
        if (panel->IsActiveSelf()) value->SetText(option.value());
        if (pin->IsOn()) pinned += option.name + ": " + option.value() + "\n";
    }
    pinnedOptions->GetNode().SetActive(!pinned.empty());
    pinnedOptions->SetText(pinned);
}

void DebugOptionPins::DebugOptionPin::CheckInput(DeveloperOptions& options) {
    if (Input::KeyPressed(key)) TogglePinned(options);
}

void DebugOptionPins::DebugOptionPin::TogglePinned(DeveloperOptions& options) {
    // The pin's own flag decides, so toggles set by hand within the group are overwritten.
    pinned = !pinned;
    options.SetGroupPinned(name, pinned);
}
