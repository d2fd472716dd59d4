/*
 * While the player prepares, each update drops the old reservation and works out the landing
 * square afresh, and the battle start uses up the last one. LandingFrom chooses the square, and
 * Reserve keeps mirroredGridSquare and the square's teleportPoint flag in step, so changes should
 * go through it.
 */
#include "battle/traits/support/teleport_trait.h"

#include "battle/grid/dynamic_grid.h"
#include "battle/input/input_system.h"

void TeleportTrait::LoadEffects() {
    LoadEffect(settings.teleportParticlesOrigin);
    LoadEffect(settings.teleportParticlesTarget);
}

void TeleportTrait::HandleUpdate() {
    if (!isInPrepareForBattle) return;
    // Released before the branches below, so neither benching nor dragging leaves a stale flag
    // behind.
    Reserve(nullptr);
    if (owner->Benched()) {
        Deactivate();
        return;
    }
    if (!std::exchange(isActive, true)) ShowActive();

    const InputSystem& input = owner->InputSystem();
    if (owner == input.DraggedPawn()) {
        // A square under a dragged pawn is only shown; it is reserved once the pawn is no longer
        // dragged.
        marker.ShowOn(LandingFrom(input.PlayerSquareHoveringOver()));
    } else {
        Reserve(LandingFrom(owner->CurrentOccupiedSquare()));
        marker.ShowOn(mirroredGridSquare.Get());
    }
}

void TeleportTrait::HandleBattleStarts() {
    Deactivate();
    isInPrepareForBattle = false;
    GridSquare* origin = owner->CurrentOccupiedSquare();
    // Without a free landing square the unit stays at its origin, and both effects play there. The
    // choice is kept in a local because Reserve(nullptr) clears the member.
    GridSquare* landing = mirroredGridSquare && !mirroredGridSquare->Occupied() ? mirroredGridSquare.Get() : origin;
    Reserve(nullptr);

    PlayEffectOn(settings.teleportParticlesTarget, landing);
    PlayEffectOn(settings.teleportParticlesOrigin, origin);
    if (landing != origin) owner->HandleTeleport(*landing);
}

void TeleportTrait::Deactivate() {
    if (std::exchange(isActive, false)) ShowInactive();
    marker.Hide();
}

GridSquare* TeleportTrait::LandingFrom(GridSquare* square) const {
    if (!square || square->benchSquare) return nullptr;
    GridSquare* landing = owner->Grid().GetMirroredSquare(*square, false);
    return landing && !landing->benchSquare ? landing : nullptr;
}

void TeleportTrait::Reserve(GridSquare* square) {
    if (mirroredGridSquare) mirroredGridSquare->teleportPoint = false;
    mirroredGridSquare = square;
    if (square) square->teleportPoint = true;
}
