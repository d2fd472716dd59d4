// The traits that restore health: to a wounded ally, and to the unit itself.
#pragma once

#include "battle/traits/trait.h"
#include "framework/time/timer.h"

// Spends an attack on a healing shot, at most once in each cooldown.
class HealTrait final : public BaseTrait<HealSettings> {
public:
    using BaseTrait::BaseTrait;

private:
    void LoadEffects() override { LoadEffect(settings.healParticle); }
    void OnOwnerSet() override { timer.Start(); }
    void HandleUpdate() override;
    void HandleAttackStarts() override;
    void HandleShootHealProjectile() override;
    void HandleBeforeAttackHits() override;
    void HandleAttackCancelled() override { ShowInactive(); }
    void HandleReset() override { ShowInactive(); }

    // Of several as near, the first.
    Pawn* NearestWoundedAlly() const;
    bool HasPatient() const { return pawnToHeal && pawnToHeal->IsAlive(); }

    Ref<Pawn> pawnToHeal;
    TickingTimer timer{settings.healCooldown};
};

class HealOnKillTrait final : public BaseTrait<HealOnKillSettings> {
public:
    using BaseTrait::BaseTrait;

private:
    void LoadEffects() override { LoadEffect(settings.healParticle); }
    void HandleEnemyKilled() override;
    void HandleReset() override { Deactivate(); }
    void Deactivate();
    Sequence Glow();

    HeldSequence glow;
};
