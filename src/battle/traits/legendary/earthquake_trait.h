// Charges with the unit's hits, then slams the ground and hurts every enemy in reach. Nothing can hurt the unit while
// it winds up. A unit begins each round charged.
#pragma once

#include "battle/traits/legendary/legendary_trait.h"
#include "framework/time/timer.h"

class EarthquakeTrait final : public BaseLegendaryTrait<EarthquakeSettings> {
public:
    using BaseLegendaryTrait::BaseLegendaryTrait;

private:
    void LoadEffects() override { LoadEffect(settings.particleType); }
    void HandleAttackStarts() override;
    void HandleAfterAttackHits() override;
    void HandleUpdate() override;
    void HandleAttackCancelled() override { Deactivate(); }
    void HandleReset() override;

    bool IsCharging() const { return boostCount < settings.hitsNeeded; }
    void SetWindingUp(bool windingUp);
    void CompleteAttack();

    // Leaves the timer running: a quake that is broken off still strikes if its animation lasts long enough.
    void Deactivate();

    int boostCount = settings.hitsNeeded;
    TickingTimer attackTimer{settings.attackTime};
    bool isPerforming = false; // until the animation has ended
    bool isVisible = false;    // until the impact
};
