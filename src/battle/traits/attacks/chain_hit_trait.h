// Every attack jumps on from the enemy that it strikes to the nearest one that it has not, weaker each time.
#pragma once

#include <optional>
#include <vector>

#include "battle/traits/trait.h"

class ChainHitTrait final : public BaseTrait<ChainHitSettings> {
public:
    using BaseTrait::BaseTrait;

private:
    // One attack's chain. That of a cancelled attack stays, and a later hit takes it up.
    struct ChainHitProjectile {
        std::vector<Ref<Pawn>> targetList;       // all that it has aimed at, the latest last
        PoolHandle<Projectile> activeProjectile; // none until the first jump; a shot back in its pool is no longer it
        int hitCount = 0;
    };

    void HandleAttackStarts() override;
    void HandleBeforeAttackHits() override;
    void HandleAttackCancelled() override { Deactivate(); }
    void HandleBattleEnds() override;
    void Deactivate();

    ProjectileId ChainProjectile(const Character& rig) const;
    bool IsInRange(const Pawn& from, const Pawn& to) const;
    Pawn* FindNextTarget(const ChainHitProjectile& chain, const Pawn& struck) const;
    bool TryJump(ChainHitProjectile& chain) const;

    std::vector<ChainHitProjectile> chainHitProjectiles; // oldest first
    std::optional<ProjectileId> ownProjectile;           // the rig's, while the chain's replaces it
};
