// The bar over a pawn: its health, a trail that drains after it, and its shield.
#pragma once

#include "engine/animation/animator_id.h"
#include "game/root/game_behaviour.h"

class Animator;
class Image;
class RectTransform;

class PawnHealthBar : public GameBehaviour {
public:
    static constexpr const char* animIdleAnimation = "Idle";
    static constexpr const char* animHealing = "healing";

    float FillAmount() const;
    void SetFillAmount(float value);
    Vector3 PositionDamagePopup() const;
    void SetHealing(bool set);

    // The animator switches itself off again once it has been idle for a while.
    void StartAnimator();
    bool IsPlayingIdle() const;

    // Set by the template.
    Ref<Animator> animator;
    Ref<RectTransform> rectTransform;
    Ref<Image> background;
    Ref<Image> fill;
    Ref<Image> fillSecondary;
    Ref<Image> fillShield;
    float disableOnIdle = 1; // seconds

private:
    void OnDestroyed() override { catchUp.Stop(); }

    Sequence CatchUp();
    Sequence WatchIdling();

    float idling = 0;
    SequenceHandle catchUp; // on the root, so that it goes on while the bar is hidden
    SequenceHandle idleWatcher;
};
