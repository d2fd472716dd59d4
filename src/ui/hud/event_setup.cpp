/*
 * Runs the arena setup panel, whose button shows and hides like the battle's start button but on a
 * tap sends the run to the menu.
 */
#include "ui/hud/event_setup.h"

#include "battle/units/pawns_controller.h"
#include "battle/world/world_controller.h"
#include "framework/animation/animator_extension.h"
#include "game/run/game_mode_controller.h"
#include "tutorial/tutorial_controller.h"

void FinalizeEventSetupButton::OnButtonClicked() {
    AnimatorExtension::SetTrigger(animator, clickParam);
    if (Tutorial().IsTutorialBlockingElement(Element::StartBattleButton)) return;
    if (GameMode().RunState() != RunState::Event_EditSetup) {
        return Log::Warning("Button was clicked while game state was not Event_EditSetup");
    }
    GameMode().SetRunState(RunState::Menu);
}

void UI_EventSetup::OnInitialize() {
    button->Initialize(*this);
    FollowTheRun();
}

void UI_EventSetup::Close() {
    UnitPlacementPanel::Close();
    // Clears the latch, so that CheckShownState can show the button anew when the panel next
    // opens.
    button->ResetShowState();
}

void UI_EventSetup::HandleUpdate() {
    button->HandleUpdate();
    emptyFieldText->SetActive(World().pawns->FieldEmpty());
}
