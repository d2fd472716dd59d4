/*
 * Follows several chains at once, one for each attack that has started. The attack's start records
 * its target and puts the chain's projectile on the rig; each hit is then matched to its chain,
 * which either jumps to a new enemy or is erased. When the last chain goes, the rig gets its own
 * projectile back.
 */
#include "battle/traits/attacks/chain_hit_trait.h"

#include <algorithm>

#include "battle/grid/dynamic_grid.h"
#include "battle/presentation/character.h"
#include "battle/projectiles/projectile.h"
#include "battle/units/pawns_controller.h"
#include "game/cards/unit_asset.h"

void ChainHitTrait::HandleAttackStarts() {
    if (chainHitProjectiles.empty()) ShowActive();
    chainHitProjectiles.emplace_back().targetList.emplace_back(owner->AI().Target());

    Character* rig = owner->GetCharacter();
    // Saved only while ownProjectile is empty; a second attack would otherwise save the chain's
    // projectile as the rig's own.
    if (rig && !ownProjectile) ownProjectile = std::exchange(rig->projectile, ChainProjectile(*rig));
}

void ChainHitTrait::HandleBeforeAttackHits() {
    const auto arrived = projectile ? PoolHandle<Projectile>(*projectile) : PoolHandle<Projectile>();
    auto chain = std::ranges::find(chainHitProjectiles, arrived, &ChainHitProjectile::activeProjectile);
    if (chain == chainHitProjectiles.end()) {
        // No chain is waiting for this projectile, so it is an attack's first hit and belongs to
        // the oldest chain that has not jumped.
        chain = std::ranges::find(chainHitProjectiles, PoolHandle<Projectile>(), &ChainHitProjectile::activeProjectile);
    }
    if (chain == chainHitProjectiles.end()) return;
    // The count rises before the test, so maxChain is the total of enemies struck: at 3, hits one
    // and two may jump and the third ends the chain.
    if (++chain->hitCount < settings.maxChain && TryJump(*chain)) return;

    chainHitProjectiles.erase(chain);
    if (chainHitProjectiles.empty()) Deactivate();
}

void ChainHitTrait::HandleBattleEnds() {
    chainHitProjectiles.clear();
    Deactivate();
}

void ChainHitTrait::Deactivate() {
    ShowInactive();
    if (ownProjectile && owner->CharacterReady()) owner->GetCharacter()->projectile = *ownProjectile;
    ownProjectile.reset();
}

ProjectileId ChainHitTrait::ChainProjectile(const Character& rig) const {
    const ProjectileId kind = owner->UnitAsset().GetChainHitProjectile(owner->StarLevel());
    return kind != ProjectileId::None ? kind : rig.projectile;
}

bool ChainHitTrait::IsInRange(const Pawn& from, const Pawn& to) const {
    if (!from.CurrentOccupiedSquare() || !to.CurrentOccupiedSquare()) return false;
    const Vector2Int apart = from.CurrentOccupiedSquare()->position - to.CurrentOccupiedSquare()->position;
    // Each axis has its own limit, so the reach is a rectangle: with rangeX 2 and rangeY 1, (2, 1)
    // is inside and (0, 2) is not.
    return std::abs(apart.x) <= settings.rangeX && std::abs(apart.y) <= settings.rangeY;
}

Pawn* ChainHitTrait::FindNextTarget(const ChainHitProjectile& chain, const Pawn& struck) const {
    const auto distanceTo = [&struck](const Pawn& pawn) { return glm::distance(struck.Position(), pawn.Position()); };
    Pawn* nearest = nullptr;
    for (const Ref<Pawn>& pawn : owner->Pawns().GetOpposingPawns(owner->Team())) {
        // The list also holds the pawn just struck, which keeps a chain from jumping to where it
        // already is.
        if (!pawn || std::ranges::count(chain.targetList, pawn) > 0 || !IsInRange(struck, *pawn)) continue;
        if (!nearest || distanceTo(*pawn) < distanceTo(*nearest)) nearest = pawn.Get();
    }
    return nearest;
}

bool ChainHitTrait::TryJump(ChainHitProjectile& chain) const {
    const Pawn* struck = chain.targetList.back().Get();
    if (!struck || !struck->CharacterReady() || !owner->CharacterReady()) return false;
    Pawn* next = FindNextTarget(chain, *struck);
    if (!next) return false;

    chain.targetList.emplace_back(next);
    chain.activeProjectile = PoolHandle<Projectile>(owner->ShootProjectileFromSocket(
        *struck->GetCharacter()->projectileHitSocket, ChainProjectile(*owner->GetCharacter()), next,
        settings.JumpDamage(owner->Damage(), chain.hitCount), true));
    return true;
}
