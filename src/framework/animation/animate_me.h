// Plays the named clips of an animator, on a node that hides when it is done with.
#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/node.h"
#include "framework/triggers/visibility.h"

class AnimateMe : public Component {
public:
    void Play(AnimatorId animName) { animate->Play(animName); }

    void RestartAnimation() {
        GetNode().SetActive(true);
        Play(animate->CurrentState());
    }

    void Hide() { HideAtEndOfFrame(GetNode()); }

    bool hideOnDisable = true;
    Ref<Animator> animate;

protected:
    void OnDisabled() override {
        if (hideOnDisable) Hide();
    }
};
