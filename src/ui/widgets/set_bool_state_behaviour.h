// Holds an animator bool up while a state plays: set on entering, cleared on leaving, and, unless told otherwise,
// cleared once the state's clip has played to its end.
#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/state_machine.h"

class SetBoolStateAnimationBehaviour : public StateBehaviour {
public:
    explicit SetBoolStateAnimationBehaviour(AnimatorId parameter, bool exitOnPlayed = true)
        : parameterToSet(parameter), exitOnPlayed(exitOnPlayed) {}

    void OnStateEnter(Animator& animator) const override { animator.SetBool(parameterToSet, true); }
    void OnStateUpdate(Animator& animator, float normalizedTime) const override {
        if (exitOnPlayed && normalizedTime >= 1) animator.SetBool(parameterToSet, false);
    }
    void OnStateExit(Animator& animator) const override { animator.SetBool(parameterToSet, false); }

    AnimatorId parameterToSet;
    bool exitOnPlayed = true;
};
