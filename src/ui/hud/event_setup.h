// The panel in which the player edits the arena team and confirms it.
#pragma once

#include "engine/animation/animation_clip.h"
#include "framework/animation/animator_parameter.h"
#include "game/root/game_behaviour.h"
#include "game/run/run_state.h"
#include "ui/hud/battle_prep.h"

class FinalizeEventSetupButton : public StartBattleButton {
public:
    void OnButtonClicked() override;
};

class UI_EventSetup : public GameBehaviour {
public:
    void HandleUpdate() override;

    void OnRunStateChanged(RunState state);
    void OnTutorialChanged();
    void ApplyVisibilityState();
    void UpdateHeroesPlaced(int placed, int limit, int benched);
    void FlashHeroesPlacedWarning();
    void Close();

    int UnitLimit() const;

    Ref<Animator> animator;
    Ref<FinalizeEventSetupButton> button;
    Ref<SetTextCore> heroesPlacedText;
    Ref<Animator> heroesPlacedAnimator;
    Ref<Node> emptyFieldText;
    AnimationClip closeClip; // its length is the hide's
    AnimatorParameter ShowingParameter = "Showing";
    AnimatorParameter NotifyParameter = "Notify";
    AnimatorParameter WarnParameter = "Warn";

private:
    void OnInitialize() override;
    void UpdateFromRoster();
    Sequence _Hide();

    bool visibleForGameState = false;
    bool visibleForTutorial = false;
    SequenceHandle closeCoroutine;
};
