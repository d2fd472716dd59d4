/*
 * Runs what the world tab and the stage tab have in common: it wires the list, the start button
 * and the tutorial to virtual handlers, makes the cards, and asks the campaign mode how far the
 * player has got. ShowCards reads the state that each card already holds, so a subclass must
 * update its cards before it calls it. It chooses the card to open on and may start PlayUnlock.
 * That sequence freezes the list and raises isAnimating, and StopUnlockAnimation undoes both when
 * the tab closes early.
 */
#include "ui/worlds/world_stage_base.h"

#include "engine/scene/node.h"
#include "game/run/game_mode_controller.h"
#include "modes/campaign/campaign_game_mode.h"
#include "modes/campaign/campaign_settings.h"
#include "tutorial/tutorial_controller.h"
#include "ui/kit/smart_controls.h"
#include "ui/menu/bottom_ui.h"
#include "ui/menu/main_menu.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/shell/ui_controller.h"

void UI_WorldStageBase::OnInitialize() {
    uiSnappingScrollRect->Initialize(*this);
    startButton->onClick.AddListener(this, &UI_WorldStageBase::OnStartButtonPressed);
    UI().MenuButtons().onMenuStateChanged.AddListener(this, &UI_WorldStageBase::OnMenuStateChanged);
    Tutorial().onTutorialChanged.AddListener(this, &UI_WorldStageBase::OnTutorialChanged);
    uiSnappingScrollRect->onCurrentTargetChanged.AddListener(this, &UI_WorldStageBase::OnScrollTargetChanged);
}

UI_WorldStageVisual& UI_WorldStageBase::CreateVisual() {
    auto& visual = Instantiate<UI_WorldStageVisual>(visualPrefab, visualsSocket.Get());
    visuals.emplace_back(visual);
    return visual;
}

// With world 2 unlocked up to stage 3 and ten stages in each, world 1 gives 10, world 2 gives 3
// and world 3 gives 0.
int UI_WorldStageBase::GetCurrentUnlockedStageIndex(int worldIndex, int stageCount) const {
    if (worldIndex < UnlockedWorldIndex()) return stageCount;
    if (worldIndex > UnlockedWorldIndex()) return 0;
    return UnlockedStageIndex();
}

bool UI_WorldStageBase::WaitForConditions() const {
    return UI().mainMenu->IsAnyMenuVisible();
}

CampaignGameMode& UI_WorldStageBase::Campaign() const {
    return *GameMode().campaignGameMode;
}

int UI_WorldStageBase::CurrentWorldIndex() const {
    return Campaign().CurrentWorldIndex();
}

void UI_WorldStageBase::SetCurrentWorldIndex(int index) const {
    if (index != CurrentWorldIndex()) Campaign().SetCurrentWorldIndex(index);
}

int UI_WorldStageBase::UnlockedWorldIndex() const {
    return Campaign().UnlockedWorldIndex();
}

int UI_WorldStageBase::UnlockedStageIndex() const {
    return Campaign().UnlockedStageIndex();
}

void UI_WorldStageBase::ShowCards(int count) {
    UI_WorldStageVisual* active = nullptr;
    UI_WorldStageVisual* previous = nullptr;
    UI_WorldStageVisual* lastVisible = nullptr;
    std::vector<Ref<ISnappingScrollRectEntry>> entries;
    for (int i = 0; i < std::ssize(visuals); ++i) {
        UI_WorldStageVisual& visual = *visuals[i];
        const bool shown = i < count;
        // Cards past `count` are switched off and stay in `visuals`. A count larger than the list
        // shows every card there is.
        visual.GetNode().SetActive(shown);
        if (!shown) continue;
        entries.emplace_back(visual);
        lastVisible = &visual;
        if (!active && visual.CurState() == WorldStageState::InProgress) active = &visual;
        // Stops moving once a card in progress is found. For Completed, Completed, InProgress,
        // Locked it ends on the second card, the one the animation walks from.
        if (!active && visual.CurState() == WorldStageState::Completed) previous = &visual;
    }

    UI_WorldStageVisual* start = active;
    // With nothing in progress, a world already passed opens on its last card and a world still
    // ahead on its first. In the unlocked world itself `start` stays null.
    if (!start && CurrentWorldIndex() < UnlockedWorldIndex()) start = lastVisible;
    if (!start && CurrentWorldIndex() > UnlockedWorldIndex() && !entries.empty()) start = visuals.front().Get();
    uiSnappingScrollRect->SetChildren(entries, start);

    // The battle's end can be read only while the run returns to the menu, which is when this opens.
    const IGameMode* mode = GameMode().ActiveGameMode();
    const bool animate = mode && mode->BattleEndType() == AnimateCondition() && isRequested;
    if (animate && previous && start) unlockRoutine = StartSequence(PlayUnlock(*previous, *start));
}

// The cards come as Ref by value because the coroutine keeps its parameters across the waits, long
// after ShowCards has returned.
Sequence UI_WorldStageBase::PlayUnlock(Ref<UI_WorldStageVisual> from, Ref<UI_WorldStageVisual> to) {
    isAnimating = true;
    co_await NextFrame();

    // The cards already hold their final states, so both are put back one step, without animation,
    // for the walk to have something to change.
    from->SetState(WorldStageState::InProgress, false, false);
    to->SetState(WorldStageState::Locked, false, false);
    uiSnappingScrollRect->DisableScrolling();
    uiSnappingScrollRect->SetTarget(from.Get(), false);
    co_await NextFrame();

    while (UIPages().IsShowingPage()) {
        co_await NextFrame();
        co_await NextFrame();
    }

    from->SetState(WorldStageState::Completed, false, true);
    co_await Seconds(to->unlockAnimationDelay);

    uiSnappingScrollRect->SetTarget(to.Get(), true);
    to->SetState(WorldStageState::InProgress, true, true);
    uiSnappingScrollRect->EnableScrolling(true);
    isAnimating = false;
}

void UI_WorldStageBase::StopUnlockAnimation() {
    // A sequence that ran to its end has cleared isAnimating itself, so the list is then left
    // alone.
    unlockRoutine.Stop();
    if (!isAnimating) return;
    // Cut off, it would leave the list frozen, and whatever waits for the animation waiting for ever.
    isAnimating = false;
    uiSnappingScrollRect->EnableScrolling(true);
}

void UI_WorldStageBase::SetClosed() {
    StopUnlockAnimation();
    UI_MenuBase::SetClosed();
}
