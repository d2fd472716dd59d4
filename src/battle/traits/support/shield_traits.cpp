/*
 * ShieldTrait follows the closest friend until the battle starts, then adds a ShieldEffectTrait to
 * it with its own bearer as the source. That effect turns part of the source's health into shield
 * points on the pawn that carries it.
 */
#include "battle/traits/support/shield_traits.h"

#include "battle/units/pawns_controller.h"
#include "game/cards/unit_asset.h"

void ShieldTrait::OnOwnerSet() {
    marker.Create(owner->UnitAsset().shieldTargetIndicator);
    LoadEffect(owner->UnitAsset().shieldParticles);
}

void ShieldTrait::HandleUpdate() {
    if (owner->Benched() || isGiven) {
        marker.Hide();
        return;
    }
    closestPawn = owner->Pawns().GetClosestFriendlyPawn(*owner, true);
    if (!closestPawn) closestPawn = owner;
    marker.ShowOn(closestPawn->StartingSquare());
}

void ShieldTrait::HandleBattleStarts() {
    if (!closestPawn) return;
    marker.Hide();
    closestPawn->AddTrait(TraitType::ShieldEffect, owner.Get());
    owner->AudioPlay(settings.shieldActivation);
    isGiven = true;
}

void ShieldEffectTrait::OnOwnerSet() {
    // Added to what is there: 255 maximum health with a factor of 0.3 gives 76 after rounding
    // down, which raises a shield of 40 to 116.
    owner->SetShieldSize(owner->ShieldSize() + Math::FloorToInt(source->MaxHealth() * settings.shiledSize));
    particle.Hold(PlayEffect(source->UnitAsset().shieldParticles, SocketOf(*owner, settings.socket)));
}

void ShieldEffectTrait::HandleUpdate() {
    // The damage handler only sets the flag, so the trait leaves the list on an update and not in
    // the middle of a hit.
    if (deactivateShield) RemoveFromOwner();
}

void ShieldEffectTrait::HandleReset() {
    owner->SetShieldSize(0);
    RemoveFromOwner();
}
