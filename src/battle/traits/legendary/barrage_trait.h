// A quick volley of extra shots, with the first attack of a battle and again after a number of hits.
#pragma once

#include "battle/traits/legendary/legendary_trait.h"
#include "framework/time/timer.h"

class BarrageTrait final : public BaseLegendaryTrait<BarrageSettings> {
public:
    using BaseLegendaryTrait::BaseLegendaryTrait;

private:
    void HandleBattleStarts() override { hitsNeeded = 0; }
    void HandleAttackStarts() override;
    void HandleAfterAttackHits() override;
    void HandleUpdate() override;
    void HandleReset() override;
    void SetFiring(bool firing);

    // Answers whether the volley goes on.
    bool StepVolley();
    Pawn* ChooseTarget() const;

    int hitsNeeded = 0; // a volley's late shots count too
    int traitHitsDone = 0;
    bool isActive = false;
    TickingTimer traitAttackHitTimer{settings.traitHitCooldown};
    TickingTimer anticipationTimer{settings.anticipationTime};
};
