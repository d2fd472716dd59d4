#include "ui/menu/sidebar.h"

#include "engine/animation/animator.h"
#include "framework/animation/animator_extension.h"
#include "screens/battle_pass/battle_pass_widgets.h"
#include "screens/offers/offer_widget.h"
#include "tutorial/tutorial_controller.h"
#include "ui/menu/bottom_ui.h"
#include "ui/shell/discord_button.h"
#include "ui/shell/ui_controller.h"

void UI_Sidebar::OnInitialize() {
    offerWidget->Initialize(*this);
    discordButton->Initialize(*this);
    battlePassButton->Initialize(*this);
    UI().MenuButtons().onMenuStateChanged.AddListener(this, &UI_Sidebar::ApplyVisibility);
    // The battle pass's lesson reveals the bar as it ends.
    Tutorial().onTutorialChanged.AddListener(this, [this] { ApplyVisibility(UI().MenuButtons().CurrentState()); });
    ApplyVisibility(UI().MenuButtons().CurrentState());
}

void UI_Sidebar::HandleUpdate() {
    if (GetNode().IsActiveInHierarchy()) offerWidget->HandleUpdate();
}

void UI_Sidebar::OnClosedBattlePassMilestones() {
    ApplyVisibility(UI().MenuButtons().CurrentState());
}

void UI_Sidebar::ApplyVisibility(MenuState state) {
    shown = (state == MenuState::Stages || state == MenuState::Worlds) &&
            Tutorial().FTUE_BattlePass() != TutorialState::NotStarted;
    AnimatorExtension::SetBool(animator, showParameter, shown);
}
