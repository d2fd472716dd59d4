/*
 * Shows and hides a unit placement panel and keeps its count of heroes current. Run state and
 * tutorial events each set one flag, and ApplyVisibilityState combines the two and starts, cancels
 * or skips the hide animation. Counts take a separate path: a change of the limit or the roster
 * ends in UpdateHeroesPlaced, which a derived panel can override. FollowTheRun must be called to
 * connect these events.
 */
#include "ui/hud/placement_panel.h"

#include "battle/units/pawns_controller.h"
#include "battle/world/world_controller.h"
#include "engine/animation/animator.h"
#include "framework/animation/animator_extension.h"
#include "framework/text/set_text_core.h"
#include "game/player/player_controller.h"
#include "game/run/game_mode_controller.h"
#include "modes/framework/game_mode.h"
#include "modes/framework/world_data.h"
#include "tutorial/tutorial_controller.h"

void UnitPlacementPanel::FollowTheRun() {
    GameMode().onRunStateChanged.AddListener(this, &UnitPlacementPanel::OnRunStateChanged);
    Tutorial().onTutorialChanged.AddListener(this, &UnitPlacementPanel::OnTutorialChanged);
    // Both visibility flags start out false, so the tutorial's is read here at once; the run
    // state's stays false until the next state change.
    OnTutorialChanged();
    Player().OnPlacementLimitChanged.AddListener(this, [this](int limit) {
        const PawnsController& pawns = *World().pawns;
        UpdateHeroesPlaced(pawns.ActivePlayerPawnCount(), limit, pawns.BenchedPlayerPawnCount());
    });
    World().pawns->onActivePlayerPawnsChanged.AddListener(
        this, [this](int count) { UpdateHeroesPlaced(count, UnitLimit(), World().pawns->BenchedPlayerPawnCount()); });
    World().pawns->onBenchedPlayerPawnsChanged.AddListener(
        this, [this](int count) { UpdateHeroesPlaced(World().pawns->ActivePlayerPawnCount(), UnitLimit(), count); });
}

// Zero without an active mode or level data, which also keeps the notify flag off, since no placed
// count is below zero.
int UnitPlacementPanel::UnitLimit() const {
    const IGameMode* mode = GameMode().ActiveGameMode();
    const WorldData* world = mode ? mode->ActiveLevelData() : nullptr;
    return world ? world->unitLimit : 0;
}

void UnitPlacementPanel::UpdateFromRoster() {
    const PawnsController& pawns = *World().pawns;
    UpdateHeroesPlaced(pawns.ActivePlayerPawnCount(), UnitLimit(), pawns.BenchedPlayerPawnCount());
}

void UnitPlacementPanel::OnRunStateChanged(RunState state) {
    visibleForGameState = state == shownIn;
    ApplyVisibilityState();
}

void UnitPlacementPanel::OnTutorialChanged() {
    visibleForTutorial = !Tutorial().IsTutorialHidingElement(Element::BattlePrepUI);
    ApplyVisibilityState();
}

void UnitPlacementPanel::ApplyVisibilityState() {
    const bool target = visibleForGameState && visibleForTutorial;
    // A panel that is hiding counts as hidden, so that coming back stops the hide.
    const bool shown = GetNode().IsActiveSelf() && !closeCoroutine.IsRunning();
    if (shown != target) {
        if (target) {
            // Stopping the hide keeps its pending Close from deactivating the panel after it has
            // come back.
            closeCoroutine.Stop();
            OnShowing();
            GetNode().SetActive(true);
            AnimatorExtension::SetBool(animator, ShowingParameter, true);
            // Comes after the activation because UpdateHeroesPlaced leaves the notify flag alone
            // while its text is inactive.
            UpdateFromRoster();
        } else if (GetNode().IsActiveInHierarchy()) {
            if (!closeCoroutine.IsRunning()) closeCoroutine = StartSequence(_Hide());
        } else {
            // Below an inactive parent the animation would not be seen, so the panel closes
            // without waiting for it.
            Close();
        }
    }
    OnVisibilityApplied();
}

Sequence UnitPlacementPanel::_Hide() {
    AnimatorExtension::SetBool(animator, ShowingParameter, false);
    co_await Seconds(closeClip.Length());
    Close();
}

void UnitPlacementPanel::UpdateHeroesPlaced(int placed, int limit, int benched) {
    heroesPlacedText->SetText(Format("{0}/{1}", placed, limit));
    if (heroesPlacedText->GetNode().IsActiveInHierarchy()) {
        // Notifies while a benched hero could still be placed: 3 of 5 with 1 benched does, 5 of 5
        // does not.
        AnimatorExtension::SetBool(heroesPlacedAnimator, NotifyParameter, benched > 0 && placed < limit);
    }
}

void UnitPlacementPanel::FlashHeroesPlacedWarning() {
    if (heroesPlacedText->GetNode().IsActiveInHierarchy())
        AnimatorExtension::SetTrigger(heroesPlacedAnimator, WarnParameter);
}

void UnitPlacementPanel::Close() {
    GetNode().SetActive(false);
}
