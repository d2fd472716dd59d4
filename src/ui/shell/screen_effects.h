// Whole-screen flourishes: the flash along the edges when three equal heroes are rolled, and the victory and defeat
// words of the battle.
#pragma once

#include "framework/animation/animator_parameter.h"
#include "game/root/game_behaviour.h"

class UI_ScreenBorderEffect : public GameBehaviour {
public:
    void PlayThreeOfAKindMergeAnimation();

    Ref<Animator> animator;
    AnimatorParameter threeOfAKindMerge = "3OfAKind";
};

// Shows its node for a while, then takes it away.
class UI_ScreenTextAnimation : public GameBehaviour {
public:
    void DoShowSequence();

    float hideAfterDuration = 2; // seconds

private:
    Sequence ShowFor();

    SequenceHandle showing;
};

// The edges of the screen, which glow when asked.
UI_ScreenBorderEffect& BuildScreenBorderEffect(Node& node);
