/*
 * Moves the health bar at once and lets a second bar drain after it, and switches the animator off
 * when it has idled long enough. SetFillAmount and StartAnimator each start their sequence only if
 * it is not running, so repeated calls share one.
 */
#include "battle/units/pawn_health_bar.h"

#include "battle/units/pawn_settings.h"
#include "engine/animation/animator.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "framework/animation/animator_extension.h"
#include "game/root/game_controller.h"

float PawnHealthBar::FillAmount() const {
    return fill->FillAmount();
}

void PawnHealthBar::SetFillAmount(float value) {
    fill->SetFillAmount(value);
    if (!catchUp.IsRunning()) catchUp = GameController().StartSequence(CatchUp());
}

Sequence PawnHealthBar::CatchUp() {
    const auto& looks = *ArtSettings().pawn;
    co_await Seconds(looks.healthbarSecondaryFillDelay);
    for (float widestGap = 0; fillSecondary->FillAmount() > FillAmount();) {
        const float trail = fillSecondary->FillAmount();
        // The speed follows the widest gap so far, so a loss of 0.5 drains in the same time as one
        // of 0.1, and a further hit that widens the gap speeds it up.
        widestGap = std::max(widestGap, trail - FillAmount());
        fillSecondary->SetFillAmount(trail - looks.healthbarSecondaryFillSpeed * Time::Delta() * widestGap);
        co_await NextFrame();
    }
    // After a heal the trail lies below the bar, so the loop is skipped and the trail jumps up to
    // it.
    fillSecondary->SetFillAmount(FillAmount());
}

Vector3 PawnHealthBar::PositionDamagePopup() const {
    return fill->GetNode().Position();
}

void PawnHealthBar::SetHealing(bool set) {
    if (!GetNode().IsActiveInHierarchy()) return;
    StartAnimator();
    AnimatorExtension::SetBool(animator, animHealing, set);
}

void PawnHealthBar::StartAnimator() {
    idling = 0;
    animator->SetEnabled(true);
    if (!idleWatcher.IsRunning()) idleWatcher = StartSequence(WatchIdling());
}

bool PawnHealthBar::IsPlayingIdle() const {
    return animator->IsEnabled() && animator->IsInState(animIdleAnimation);
}

Sequence PawnHealthBar::WatchIdling() {
    constexpr float interval = 0.5f;
    while (idling < disableOnIdle) {
        co_await Seconds(interval);
        // Idle time adds up over the checks, and only StartAnimator sets it back to zero.
        if (IsPlayingIdle()) idling += interval;
    }
    animator->SetEnabled(false);
}
