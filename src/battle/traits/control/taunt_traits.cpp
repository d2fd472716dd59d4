/*
 * Turns a charged attack into a taunt. The owner's isTaunting flag carries that choice from the
 * attack's start to its hit, where enemies in range get the effect and charging begins again. The
 * effect names its source as the taunter until its time is up.
 */
#include "battle/traits/control/taunt_traits.h"

#include "battle/grid/dynamic_grid.h"

void TauntTrait::HandleUpdate() {
    if (IsCharging() && IsInBattle()) nextTaunt -= owner->DeltaTime();
}

void TauntTrait::HandleAttackStarts() {
    if (IsCharging()) return;
    owner->isTaunting = true;
    owner->PrepareSpecialAttack();
    ShowActive();
    PlayEffect(ParticleType::TraitTauntCast, SocketOf(*owner, CharacterSocket::Head));
}

void TauntTrait::HandleAfterAttackHits() {
    if (!owner->isTaunting) return;
    const GridSquare* square = owner->CurrentOccupiedSquare();
    for (Pawn* pawn : owner->Grid().GetPawnsWithinRange(square, settings.range.Range(), IgnoreRange::NONE)) {
        // A pawn that is already taunted keeps its present taunter.
        if (pawn->Team() != owner->Team() && !pawn->IsTaunted()) owner->AddTraitToTarget(TraitType::TauntEffect, pawn);
    }
    Recharge(settings.rechargeTime);
}

void TauntTrait::Recharge(float seconds) {
    ShowInactive();
    owner->isTaunting = false;
    nextTaunt = seconds;
}

void TauntEffectTrait::Begin() {
    // The unit may have died between getting the effect and this first update.
    if (!owner->IsAlive()) return;
    look.Hold(PlayEffect(ParticleType::TraitTauntTarget, SocketOf(*owner, CharacterSocket::Root)));
    owner->SetTaunted(source.Get());
}

void TauntEffectTrait::End() {
    owner->SetTaunted(nullptr);
    look.Drop();
}
