#include "ui/menu/sidebar.h"

#include "engine/animation/animator.h"
#include "screens/offers/offer_widget.h"
#include "ui/menu/bottom_ui.h"
#include "ui/shell/discord_button.h"
#include "ui/shell/ui_controller.h"

void UI_Sidebar::OnInitialize() {
    offerWidget->Initialize(*this);
    discordButton->Initialize(*this);
    // TODO(screens): battlePassButton->Initialize(*this)
    UI().MenuButtons().onMenuStateChanged.AddListener(this, &UI_Sidebar::ApplyVisibility);
    ApplyVisibility(UI().MenuButtons().CurrentState());
}

void UI_Sidebar::HandleUpdate() {
    if (GetNode().IsActiveInHierarchy()) offerWidget->HandleUpdate();
}

void UI_Sidebar::OnClosedBattlePassMilestones() {
    ApplyVisibility(UI().MenuButtons().CurrentState());
}

void UI_Sidebar::ApplyVisibility(MenuState state) {
    // TODO(tutorial): hidden on every tab while the step FTUE_BattlePass is NotStarted
    shown = state == MenuState::Stages || state == MenuState::Worlds;
    animator->SetBool(showParameter, shown);
}
