// The trait that forces the enemies around a unit to attack it, and the hold that it has on each of them.
#pragma once

#include "battle/traits/control/renewable_effect.h"

// Once charged, the unit's next attack is the taunt, and as a blow deals no damage.
class TauntTrait final : public BaseTrait<TauntSettings> {
public:
    using BaseTrait::BaseTrait;

private:
    void HandleUpdate() override;
    void HandleAttackStarts() override;
    void HandleAfterAttackHits() override;
    void HandleReset() override { Recharge(settings.initialChargeTime); }
    void Recharge(float seconds);
    bool IsCharging() const { return nextTaunt > 0; }

    float nextTaunt = settings.initialChargeTime;
};

// Binds its unit to whoever added or last renewed it.
class TauntEffectTrait final : public RenewableEffectTrait {
public:
    using RenewableEffectTrait::RenewableEffectTrait;

private:
    void Begin() override;
    void End() override;
    void HandleBattleEnds() override { ResetIfDead(); }

    HeldParticle look;
};
