// The panel in which the player edits the arena team and confirms it.
#pragma once

#include "ui/hud/battle_prep.h"
#include "ui/hud/placement_panel.h"

class FinalizeEventSetupButton : public StartBattleButton {
public:
    void OnButtonClicked() override;
};

class UI_EventSetup : public UnitPlacementPanel {
public:
    UI_EventSetup() : UnitPlacementPanel(RunState::Event_EditSetup) {}

    void HandleUpdate() override;
    void Close() override;

    Ref<FinalizeEventSetupButton> button;

private:
    void OnInitialize() override;
};
