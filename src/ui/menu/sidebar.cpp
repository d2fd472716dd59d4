#include "ui/menu/sidebar.h"

#include "engine/animation/animator.h"
#include "engine/ui/rect_transform.h"
#include "framework/animation/animator_extension.h"
#include "screens/battle_pass/battle_pass_widgets.h"
#include "screens/offers/offer_widget.h"
#include "tutorial/tutorial_controller.h"
#include "ui/menu/bottom_ui.h"
#include "ui/shell/discord_button.h"
#include "ui/shell/ui_controller.h"
#include "ui/worlds/stage_select.h"
#include "ui/worlds/world_select.h"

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
    if (!GetNode().IsActiveInHierarchy()) return;
    offerWidget->HandleUpdate();
    StandBesideTheCard();
}

// The cards take the size that the screen allows, so the place beside them is read from the tab as it stands. On any
// other tab, as the bar fades, it stays where it was.
void UI_Sidebar::StandBesideTheCard() {
    const MenuState state = UI().MenuButtons().CurrentState();
    if (state != MenuState::Worlds && state != MenuState::Stages) return;
    const UI_WorldStageBase& tab = state == MenuState::Worlds ? static_cast<UI_WorldStageBase&>(UI().WorldSelect())
                                                              : static_cast<UI_WorldStageBase&>(UI().StageSelect());
    const RectTransform* parent = column->Parent();
    if (!tab.sideSlot || !parent) return;
    const Rect slot = tab.sideSlot->BoundsIn(parent->GetNode());
    const Place place = Place::Around(Anchor::center, slot.Center() - parent->LocalRect().Center(), slot.Size());
    if (column->GetPlace() != place) column->SetPlace(place);
}

void UI_Sidebar::OnClosedBattlePassMilestones() {
    ApplyVisibility(UI().MenuButtons().CurrentState());
}

void UI_Sidebar::ApplyVisibility(MenuState state) {
    shown = (state == MenuState::Stages || state == MenuState::Worlds) &&
            Tutorial().FTUE_BattlePass() != TutorialState::NotStarted;
    AnimatorExtension::SetBool(animator, showParameter, shown);
}
