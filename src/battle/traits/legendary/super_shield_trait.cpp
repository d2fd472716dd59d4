/*
 * Decides when a throw pays off, winds up, steps the flying shield and lets the unit recover.
 * TryShootProjectile sets isActive and Deactivate clears it; in between, no other throw starts and
 * no hits are counted. Throw creates the projectile after a delay, HandleUpdate drives it, and its
 * onReachedEnd event leads through Recover to Deactivate. The wind-up and the recovery take turns
 * in `action`, so dropping that stops whichever is running.
 */
#include "battle/traits/legendary/super_shield_trait.h"

#include <algorithm>

#include "battle/grid/dynamic_grid.h"
#include "battle/presentation/character.h"
#include "battle/units/pawns_controller.h"

void SuperShieldTrait::HandleBattleStarts() {
    // A battle opens fully charged, so the first throw needs no hits.
    hitsNeeded = 0;
    if (TryShootProjectile(owner->StartingSquare())) owner->AI().StartAttack();
}

void SuperShieldTrait::HandleAttackStarts() {
    if (!isActive) TryShootProjectile(owner->CurrentOccupiedSquare());
}

void SuperShieldTrait::HandleBeforeAttackHits() {
    // With 3 hits needed, the third hit after the recovery brings this to 0 and the next attack
    // start may throw. It may go below 0 when no throw is worth it; the test only asks whether it
    // is above 0.
    if (!isActive) --hitsNeeded;
}

bool SuperShieldTrait::IsWorthThrowingFrom(Vector2Int square) const {
    const DynamicGrid& grid = owner->Grid();
    const bool right = owner->IsFacingRight();
    const std::vector<GridSquare*> band =
        grid.GetGridSquaresInRectangle(right ? square.x : 0, right ? grid.Size().x - 1 : square.x,
                                       square.y - settings.yRange, square.y + settings.yRange);
    const auto opponents = std::ranges::count_if(band, [this](const GridSquare* place) {
        return place->OccupyingPawn() && place->OccupyingPawn()->Team() != owner->Team();
    });
    // With 3 opponents needed, 2 in the band are too few. Once the other side is down to a single
    // pawn, that one is enough, provided it stands in the band.
    const bool isLastOpponent = owner->Pawns().GetOpposingPawns(owner->Team()).size() <= 1;
    return opponents > 0 && (opponents >= settings.opponentsNeededToInitTrait || isLastOpponent);
}

bool SuperShieldTrait::TryShootProjectile(const GridSquare* from) {
    if (hitsNeeded > 0 || !from || !IsWorthThrowingFrom(from->position)) return false;
    const DynamicGrid& grid = owner->Grid();
    const bool right = owner->IsFacingRight();
    GridSquare* start = grid.GetSquare(from->position.x + (right ? 1 : -1), from->position.y);
    const GridSquare* end = grid.GetSquare(right ? grid.Size().x - 1 : 0, from->position.y);
    // Nothing has been changed up to here, so a failed attempt costs no charge and can be repeated
    // at the next attack.
    if (!start || !end) return false;

    // Set before the wind-up starts, so an attack that begins during the delay cannot start a
    // second throw.
    isActive = true;
    hitsNeeded = settings.hitsNeeded;
    owner->PrepareSpecialAttack();
    owner->SetIsDoingSpecialTrait(true, false);
    if (Character* rig = owner->GetCharacter()) rig->SetSpecialAttackIdle(true);
    ShowActive();
    action.Hold(owner->StartSequence(Throw(start, end->Position())));
    return true;
}

// The parameters are taken by value because the sequence is suspended during the delay, when the
// caller's variables are already gone.
Sequence SuperShieldTrait::Throw(Ref<GridSquare> start, Vector3 end) {
    co_await WaitFor(settings.shootDelay);
    AudioSamplesExtension::Play(settings.throwSampleID);

    // Star levels count from 1 and the prefabs from 0: level 3 takes index 2, and a level of 0 is
    // raised to 1 and takes index 0.
    const auto look = static_cast<std::size_t>(std::clamp(owner->StarLevel(), 1, Pawn::maxStarLevel) - 1);
    auto& thrown = Instantiate<SuperShieldProjectile>(settings.projectilePrefabs[look].Get());
    shield.Hold(thrown.GetNode());
    thrown.Launch(*owner, *start, end, settings);
    thrown.onReachedEnd.AddListener(this, &SuperShieldTrait::OnProjectileReachedEnd);
    thrown.onHitEnemy.AddListener(this, [this] { DoShakeEffects(); });
}

void SuperShieldTrait::HandleUpdate() {
    // Stepping goes on after the catch while the unit recovers, which lets the caught shield time
    // out. Outside battle the shield stands still.
    if (isActive && shield && !shield->IsDoomed() && IsInBattle()) {
        shield->Require<SuperShieldProjectile>().HandleUpdate();
    }
}

void SuperShieldTrait::HandleReset() {
    // The wind-up goes first, or it could still create a shield after the reset. An active unit
    // then takes the usual way back to normal, as if the shield had returned.
    action.Drop();
    shield.Drop();
    hitsNeeded = 0;
    if (isActive) OnProjectileReachedEnd();
}

void SuperShieldTrait::OnProjectileReachedEnd() {
    if (owner->IsAlive() && owner->IsActiveAndEnabled()) {
        action.Hold(owner->StartSequence(Recover()));
    } else {
        // A dead or disabled owner gets no recovery, so its state is cleared at once.
        Deactivate();
    }
}

Sequence SuperShieldTrait::Recover() {
    if (Character* rig = owner->GetCharacter()) {
        rig->SetSpecialAttackIdle(false);
        rig->SetUseSpecialAttackImpact(true);
    }
    co_await WaitFor(settings.delayAfterPickUp);
    Deactivate();
}

void SuperShieldTrait::Deactivate() {
    isActive = false;
    owner->SetIsDoingSpecialTrait(false, true);
    // Recover has already done this, but the direct path from OnProjectileReachedEnd skips it.
    if (Character* rig = owner->GetCharacter()) rig->SetSpecialAttackIdle(false);
    owner->HandleResetAttackTimer();
    ShowInactive();
}
