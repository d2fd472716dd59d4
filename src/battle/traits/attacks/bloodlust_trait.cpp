/*
 * Turns a running kill count into extra damage and a stronger glow: the first kill attaches the
 * particle, later ones only raise its level, and a reset takes the count, glow and bonus away
 * together.
 */
#include "battle/traits/attacks/bloodlust_trait.h"

void BloodlustEffectParticle::SetPowerLevel(int level) {
    if (level < 0 || level > 2) return;
    power2->SetActive(level >= 1);
    power3->SetActive(level >= 2);
}

void BloodlustTrait::HandleEnemyKilled() {
    if (++numKills == 1) {
        particle.Hold(AttachLook(settings.bloodLustEffectParticle, settings.socket));
        SetToActiveColor();
    }
    onCountChanged.Invoke(Count());
    if (particle) particle->Require<BloodlustEffectParticle>().SetPowerLevel(settings.GetEffectLevelForKills(numKills));
    // Worked out from the whole count, not added to the last bonus: with a percentageIncrease of
    // 10, the third kill passes 30.
    owner->SetDamageIncrease(settings.percentageIncrease * static_cast<float>(numKills));
}

void BloodlustTrait::HandleReset() {
    numKills = 0;
    ShowInactive();
    particle.Drop();
    owner->SetDamageIncrease(0);
}
