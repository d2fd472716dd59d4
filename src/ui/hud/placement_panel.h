// What the panels in which the player arranges units share: each is shown in one run state unless the tutorial hides
// it, goes with its hide animation, and counts the heroes placed against the unit limit.
#pragma once

#include "engine/animation/animation_clip.h"
#include "framework/animation/animator_parameter.h"
#include "game/root/game_behaviour.h"
#include "game/run/run_state.h"

class Animator;
class SetTextCore;

class UnitPlacementPanel : public GameBehaviour {
public:
    void OnRunStateChanged(RunState state);
    void OnTutorialChanged();
    void ApplyVisibilityState();
    virtual void UpdateHeroesPlaced(int placed, int limit, int benched);
    void FlashHeroesPlacedWarning();
    virtual void Close();

    int UnitLimit() const;

    Ref<Animator> animator;
    Ref<SetTextCore> heroesPlacedText;
    Ref<Animator> heroesPlacedAnimator;
    Ref<Node> emptyFieldText;
    AnimationClip closeClip; // its length is the hide's
    AnimatorParameter ShowingParameter = "Showing";
    AnimatorParameter NotifyParameter = "Notify";
    AnimatorParameter WarnParameter = "Warn";

protected:
    explicit UnitPlacementPanel(RunState shownIn) : shownIn(shownIn) {}

    // Follows the run state, the tutorial, the placement limit and the roster's counts.
    void FollowTheRun();
    void UpdateFromRoster();
    // As the panel starts to show, before it is activated.
    virtual void OnShowing() {}
    // After every visibility change, and every request that changed nothing.
    virtual void OnVisibilityApplied() {}

    bool visibleForGameState = false;
    bool visibleForTutorial = false;

private:
    Sequence _Hide();

    RunState shownIn;
    SequenceHandle closeCoroutine;
};
