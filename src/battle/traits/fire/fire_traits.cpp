/*
 * Deals damage at intervals in two ways. BaseDotTrait steps a timer and leaves the blow to
 * DealDOT, which for a burning unit hurts the owner in its source's name. InfernoTrait keeps its
 * own timer and strikes around its owner until Deactivate stops it.
 */
#include "battle/traits/fire/fire_traits.h"

#include "battle/grid/grid_square.h"
#include "game/settings/game_settings.h"

void FireTrait::LoadEffects() {
    LoadEffect(source->GameSettings().traitSettings->fireEffect.particleType);
}

// Fixed at creation: a factor of 0.2 and a source damage of 50 give 10 a tick, whatever the source
// gains later.
BaseDotTrait::BaseDotTrait(Pawn& source, const BaseDotTraitSettings& settings)
    : BaseTrait(source, settings), damage(settings.damage * source.Damage()) {
    timer.Start();
}

void BaseDotTrait::HandleUpdate() {
    // The source's clock drives the ticks, so none fall once the source is gone.
    if (!source) return;
    timer.HandleUpdate(source->DeltaTime());
    if (!timer.IsDone()) return;
    DealDOT();
    timer.Start();
}

void BaseDotTrait::HandleReset() {
    // The trait can belong to a square instead of a unit, and must then be removed through that
    // square.
    if (gridSquare) {
        gridSquare->HandleRemoveTrait(Type());
    } else {
        RemoveFromOwner();
    }
}

void FireEffectTrait::OnOwnerSet() {
    particle.Hold(PlayEffect(fire.particleType, SocketOf(*owner, fire.socket)));
    owner->onDeath.AddListener(this, &FireEffectTrait::PutOut);
}

void FireEffectTrait::DealDOT() {
    if (owner && IsInBattle()) owner->ReceiveDamage(damage, source.Get(), Type());
}

void InfernoTrait::HandleBattleStarts() {
    ShowActive();
    lighting.Hold(owner->StartSequence(LightAura()));
    timer.Start();
}

Sequence InfernoTrait::LightAura() {
    co_await NextFrame();
    particle.Hold(PlayEffect(settings.particle, SocketOf(*owner, settings.socket)));
}

void InfernoTrait::HandleUpdate() {
    if (!timer.HasStarted()) return;
    timer.HandleUpdate(owner->DeltaTime());
    if (!timer.IsDone()) return;
    // Restarted before the splash, so that a Deactivate set off by the splash would still leave
    // the timer stopped.
    timer.Start();
    owner->PerformSplashAttack(owner->CurrentOccupiedSquare(), owner->Team(), settings.range.Range(),
                               owner->Damage() * settings.damage, Type(), IgnoreRange::NONE);
}

void InfernoTrait::HandleAfterDamageTaken() {
    if (!owner->IsAlive()) Deactivate();
}

void InfernoTrait::Deactivate() {
    ShowInactive();
    timer.Stop();
    lighting.Drop();
    particle.Drop();
}
