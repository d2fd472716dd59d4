/*
 * Runs a quake from wind-up through impact to the end of its animation. A charged attack starts
 * the timer and makes the unit invincible; HandleUpdate steps the timer, and CompleteAttack deals
 * the damage and ends the wind-up. isVisible covers the wind-up alone, while isPerforming lasts on
 * so that no second quake starts during the animation.
 */
#include "battle/traits/legendary/earthquake_trait.h"

#include "battle/grid/dynamic_grid.h"
#include "battle/presentation/character.h"

void EarthquakeTrait::HandleAttackStarts() {
    if (IsCharging()) return;
    owner->PrepareSpecialAttack();
    if (isPerforming) return;

    isPerforming = true;
    attackTimer.Start();
    boostCount = 0;
    owner->AudioPlay(settings.startSoundSampleId.sample, settings.startSoundSampleId.delay);
    ShowActive();
    SetWindingUp(true);
}

void EarthquakeTrait::HandleAfterAttackHits() {
    // Hits during a quake do not count towards the next: with hitsNeeded at 3, three hits after it
    // are needed.
    if (IsCharging() && !isPerforming) ++boostCount;
}

void EarthquakeTrait::HandleUpdate() {
    if (!isPerforming) return;
    if (!IsInBattle()) {
        Deactivate();
        return;
    }

    attackTimer.HandleUpdate(owner->DeltaTime());
    if (attackTimer.IsDone()) CompleteAttack();
    if (isVisible) return;

    // After the wind-up, normal attacks are held back until the special animation stops.
    owner->HandleResetAttackTimer();
    isPerforming = owner->CharacterReady() && owner->GetCharacter()->IsSpecialAttackAnimationPlaying();
}

void EarthquakeTrait::CompleteAttack() {
    // HandleUpdate goes on stepping while the animation plays, and a timer still done would strike
    // again.
    attackTimer.Stop();
    const GridSquare* square = owner->CurrentOccupiedSquare();
    owner->PerformSplashAttack(square, owner->Team(), settings.areaOfAttackRange.Range(),
                               owner->Damage() * settings.damageMultiply, Type(), settings.areaOfAttackRangeIgnore);
    if (settings.playParticleInCenter) {
        PlayEffect(settings.particleType, owner->Grid().gridCenter.Get());
    } else {
        PlayEffectOn(settings.particleType, square);
    }
    owner->AudioPlay(settings.endSoundSampleId.sample, settings.endSoundSampleId.delay);
    DoShakeEffects();
    Deactivate();
}

void EarthquakeTrait::HandleReset() {
    boostCount = settings.hitsNeeded;
    Deactivate();
}

void EarthquakeTrait::Deactivate() {
    // Out of battle this can be called on every update, so the owner's states are cleared only
    // once.
    if (!isVisible) return;
    ShowInactive();
    SetWindingUp(false);
}

void EarthquakeTrait::SetWindingUp(bool windingUp) {
    isVisible = windingUp;
    owner->SetIsDoingSpecialTrait(windingUp, true);
    owner->SetIsInvincible(windingUp, false);
}
