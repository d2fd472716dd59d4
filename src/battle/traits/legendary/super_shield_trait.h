// The unit throws its shield along its row, when enough enemies stand in the way, and waits to catch it.
#pragma once

#include "battle/traits/legendary/legendary_trait.h"
#include "battle/traits/legendary/super_shield_projectile.h"

class SuperShieldTrait final : public BaseLegendaryTrait<SuperShieldSettings> {
public:
    using BaseLegendaryTrait::BaseLegendaryTrait;

private:
    void HandleBattleStarts() override;
    void HandleAttackStarts() override;
    void HandleBeforeAttackHits() override;
    void HandleUpdate() override;
    void HandleBattleEnds() override { HandleReset(); }
    void HandleReset() override;

    bool IsWorthThrowingFrom(Vector2Int square) const;
    bool TryShootProjectile(const GridSquare* from);
    Sequence Throw(Ref<GridSquare> start, Vector3 end);
    void OnProjectileReachedEnd();
    Sequence Recover();
    void Deactivate();

    int hitsNeeded = 0;
    bool isActive = false; // from the decision to throw until the unit has recovered
    HeldSequence action;   // the wind-up or the recovery
    HeldNode shield;
};
