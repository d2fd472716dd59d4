/*
 * Runs an effect on a timer that a renewal only replaces; the next update starts it and calls
 * Begin, and a later one calls End when it is done.
 */
#include "battle/traits/control/renewable_effect.h"

void RenewableEffectTrait::IncrementCounter(Pawn& newSource) {
    if (!timer.IsDone()) return;
    source = newSource;
    // The counter rises first, so the first renewal uses DurationAfter(1).
    timer = TickingTimer(settings.DurationAfter(++counter));
}

void RenewableEffectTrait::HandleUpdate() {
    if (timer.IsDone()) return;
    if (!timer.HasStarted()) {
        timer.Start();
        Begin();
        return;
    }
    timer.HandleUpdate(owner->DeltaTime());
    if (timer.IsDone()) End();
}

void RenewableEffectTrait::ResetIfDead() {
    if (!owner->IsAlive()) HandleReset();
}

void RenewableEffectTrait::HandleReset() {
    End();
    RemoveFromOwner();
}
