// The charged area attacks: every few seconds, one of the unit's hits also strikes the enemies around its target.
#pragma once

#include "battle/traits/trait.h"

class BaseAoeAttackTrait : public BaseTrait<BaseAoeAttackSettings> {
public:
    using BaseTrait::BaseTrait;

protected:
    virtual void HandleActivateOnAttackStart();
    virtual void HandleDoAoeAttack();
    void HandleReset() override { Deactivate(); }

private:
    void LoadEffects() override { LoadEffect(settings.particle); }
    void HandleUpdate() override;
    void HandleAttackStarts() override;
    void HandleBeforeAttackHits() override;
    void Deactivate();
    bool IsCharging() const { return nextAttackTime >= 0; }

    float nextAttackTime = settings.initialChargeTime; // engine time; it runs in every state, and no reset touches it
    bool isDoingAoeAttack = false;                     // a cancelled attack stays armed
};

class SlamSmashTrait final : public BaseAoeAttackTrait {
public:
    using BaseAoeAttackTrait::BaseAoeAttackTrait;
};

// A scream takes the place of the shot, which flies unseen.
class BatSonarTrait final : public BaseAoeAttackTrait {
public:
    BatSonarTrait(Pawn& source, const BatSonarSettings& settings);

private:
    void HandleActivateOnAttackStart() override;
    void HandleDoAoeAttack() override;
    void HandleReset() override;
    void StopScreamIfAssigned();

    const BatSonarSettings& sonar;
    SampleHandle screamAudioSource;
};
