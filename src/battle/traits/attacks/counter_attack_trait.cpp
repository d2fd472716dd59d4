/*
 * Rolls the chance after damage, then starts the flash and the counterattack side by side, both
 * timed by counterDuration.
 */
#include "battle/traits/attacks/counter_attack_trait.h"

void CounterAttackTrait::HandleAfterDamageTaken() {
    if (Random::Value() > settings.chance) return;
    flash.Hold(owner->StartSequence(Flash()));
    owner->HandleCounterAttack(settings.counterDuration, settings.counterDamageDealtTime);
}

Sequence CounterAttackTrait::Flash() {
    onCountChanged.Invoke(Count());
    co_await WaitFor(settings.flashDelay);
    SetToActiveColor();
    // Waits out the remainder: a duration of 1 and a delay of 0.25 leave 0.75.
    co_await WaitFor(settings.counterDuration - settings.flashDelay);
    ShowInactive();
}

void CounterAttackTrait::HandleReset() {
    flash.Drop();
    ShowInactive();
}
