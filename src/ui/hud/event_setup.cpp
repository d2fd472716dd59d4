#include "ui/hud/event_setup.h"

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
    GameMode().onRunStateChanged.AddListener(this, &UI_EventSetup::OnRunStateChanged);
    Tutorial().onTutorialChanged.AddListener(this, &UI_EventSetup::OnTutorialChanged);
    OnTutorialChanged();
    const auto counts = [this](int) { UpdateFromRoster(); };
    Player().OnPlacementLimitChanged.AddListener(this, [this](int limit) {
        UpdateHeroesPlaced(World().pawns->ActivePlayerPawnCount(), limit, World().pawns->BenchedPlayerPawnCount());
    });
    World().pawns->onActivePlayerPawnsChanged.AddListener(this, counts);
    World().pawns->onBenchedPlayerPawnsChanged.AddListener(this, counts);
}

int UI_EventSetup::UnitLimit() const {
    const IGameMode* mode = GameMode().ActiveGameMode();
    const WorldData* world = mode ? mode->ActiveLevelData() : nullptr;
    return world ? world->unitLimit : 0;
}

void UI_EventSetup::UpdateFromRoster() {
    const PawnsController& pawns = *World().pawns;
    UpdateHeroesPlaced(pawns.ActivePlayerPawnCount(), UnitLimit(), pawns.BenchedPlayerPawnCount());
}

void UI_EventSetup::OnRunStateChanged(RunState state) {
    visibleForGameState = state == RunState::Event_EditSetup;
    ApplyVisibilityState();
}

void UI_EventSetup::OnTutorialChanged() {
    visibleForTutorial = !Tutorial().IsTutorialHidingElement(Element::BattlePrepUI);
    ApplyVisibilityState();
}

void UI_EventSetup::ApplyVisibilityState() {
    const bool target = visibleForGameState && visibleForTutorial;
    // A panel that is hiding counts as hidden, so that coming back stops the hide.
    const bool shown = GetNode().IsActiveSelf() && !closeCoroutine.IsRunning();
    if (shown == target) return;
    if (target) {
        closeCoroutine.Stop();
        GetNode().SetActive(true);
        AnimatorExtension::SetBool(animator, ShowingParameter, true);
        UpdateFromRoster();
    } else if (GetNode().IsActiveInHierarchy()) {
        if (!closeCoroutine.IsRunning()) closeCoroutine = StartSequence(_Hide());
    } else {
        Close();
    }
}

Sequence UI_EventSetup::_Hide() {
    AnimatorExtension::SetBool(animator, ShowingParameter, false);
    co_await Seconds(closeClip.Length());
    Close();
}

void UI_EventSetup::Close() {
    GetNode().SetActive(false);
    button->ResetShowState();
}

void UI_EventSetup::UpdateHeroesPlaced(int placed, int limit, int benched) {
    heroesPlacedText->SetText(Format("{0}/{1}", placed, limit));
    if (heroesPlacedText->GetNode().IsActiveInHierarchy()) {
        AnimatorExtension::SetBool(heroesPlacedAnimator, NotifyParameter, benched > 0 && placed < limit);
    }
}

void UI_EventSetup::FlashHeroesPlacedWarning() {
    if (heroesPlacedText->GetNode().IsActiveInHierarchy())
        AnimatorExtension::SetTrigger(heroesPlacedAnimator, WarnParameter);
}

void UI_EventSetup::HandleUpdate() {
    button->HandleUpdate();
    emptyFieldText->SetActive(World().pawns->FieldEmpty());
}
