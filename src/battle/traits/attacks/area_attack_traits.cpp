/*
 * Turns a pawn's attack into a splash attack whenever the trait is not recharging. The start of an
 * attack arms it, and the hit restarts the recharge, deals the splash and disarms it. The bat's
 * version adds a scream that must not outlast the pawn.
 */
#include "battle/traits/attacks/area_attack_traits.h"

#include "engine/time/time.h"

void BaseAoeAttackTrait::HandleUpdate() {
    if (IsCharging()) nextAttackTime -= Time::Delta();
}

void BaseAoeAttackTrait::HandleAttackStarts() {
    if (!IsCharging()) HandleActivateOnAttackStart();
}

void BaseAoeAttackTrait::HandleActivateOnAttackStart() {
    owner->PrepareSpecialAttack();
    // An attack can start again before the last one has hit; the active display is then not shown
    // a second time.
    if (!std::exchange(isDoingAoeAttack, true)) ShowActive();
}

void BaseAoeAttackTrait::HandleBeforeAttackHits() {
    if (!isDoingAoeAttack) return;
    // Restarted before the target is looked up, so a hit that finds no target uses up the charge
    // as well.
    nextAttackTime = settings.rechargeTime;
    HandleDoAoeAttack();
    Deactivate();
}

void BaseAoeAttackTrait::HandleDoAoeAttack() {
    const Pawn* target = owner->GetTarget(projectile.Get());
    if (!target) return;
    // The splash centres on the square where the target stands at the hit, not where it stood when
    // the attack began.
    const GridSquare* square = target->CurrentOccupiedSquare();
    PlayEffectOn(settings.particle, square);
    owner->PerformSplashAttack(square, owner->Team(), settings.areaOfAttackRange.Range(),
                               owner->Damage() * settings.damageMultiply, Type(), IgnoreRange::NONE);
}

void BaseAoeAttackTrait::Deactivate() {
    if (std::exchange(isDoingAoeAttack, false)) ShowInactive();
}

BatSonarTrait::BatSonarTrait(Pawn& source, const BatSonarSettings& settings)
    : BaseAoeAttackTrait(source, settings), sonar(settings) {
    // The pawn can die between the start of its attack and the hit, while the scream is still
    // playing.
    source.onDeath.AddListener(this, &BatSonarTrait::StopScreamIfAssigned);
}

void BatSonarTrait::HandleActivateOnAttackStart() {
    BaseAoeAttackTrait::HandleActivateOnAttackStart();
    screamAudioSource = owner->AudioPlay(sonar.screamSample, sonar.screamSampleDelay);
    owner->hideNextProjectile = true;
}

void BatSonarTrait::HandleDoAoeAttack() {
    BaseAoeAttackTrait::HandleDoAoeAttack();
    AudioSamplesExtension::Play(sonar.batLandSample);
    // Runs even if the base found no target, since its early return ends only the base method.
    owner->HandleResetAttackTimer();
}

void BatSonarTrait::HandleReset() {
    BaseAoeAttackTrait::HandleReset();
    StopScreamIfAssigned();
}

void BatSonarTrait::StopScreamIfAssigned() {
    // Death or a reset can come before the first scream, when there is no source to stop.
    if (screamAudioSource) screamAudioSource->StopForced();
}
