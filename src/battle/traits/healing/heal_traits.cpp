/*
 * Restores health to an ally or to the unit itself. HealTrait chooses a patient when an attack
 * starts with the cooldown done, and the owner's isAboutToHeal flag carries the choice through the
 * shot to the hit, which heals. HealOnKillTrait heals its living owner at once on a kill and runs
 * a timed glow beside it.
 */
#include "battle/traits/healing/heal_traits.h"

#include <cmath>

#include "battle/units/pawn_health_bar.h"
#include "battle/units/pawns_controller.h"

void HealTrait::HandleUpdate() {
    if (!timer.IsDone()) timer.HandleUpdate(owner->DeltaTime());
}

void HealTrait::HandleAttackStarts() {
    // A cancelled attack leaves the flag set, so it is cleared before this attack makes its own
    // choice.
    owner->isAboutToHeal = false;
    if (!timer.IsDone()) return;

    pawnToHeal = NearestWoundedAlly();
    owner->isAboutToHeal = HasPatient();
    if (owner->isAboutToHeal) {
        ShowActive();
    } else {
        ShowInactive();
    }
}

Pawn* HealTrait::NearestWoundedAlly() const {
    const auto distanceTo = [this](const Pawn& ally) { return glm::distance(owner->Position(), ally.Position()); };
    const PawnsController& pawns = owner->Pawns();
    Pawn* nearest = nullptr;
    for (const Ref<Pawn>& ally : owner->Team() == Team::Player ? pawns.ActivePlayerPawns() : pawns.ActiveEnemyPawns()) {
        if (!ally || ally == owner || !ally->IsAlive()) continue;
        // An ally exactly at the threshold is passed over.
        if (ally->Health() / ally->MaxHealth() >= settings.targetHealthThreshold) continue;
        if (!nearest || distanceTo(*ally) < distanceTo(*nearest)) nearest = ally.Get();
    }
    return nearest;
}

void HealTrait::HandleShootHealProjectile() {
    if (!owner->isAboutToHeal || !HasPatient() || !owner->CharacterReady()) return;
    // The shot carries 0 damage; the healing is done in HandleBeforeAttackHits.
    owner->ShootProjectile(pawnToHeal.Get(), 0, settings.healProjectileSpeed);
}

void HealTrait::HandleBeforeAttackHits() {
    // Spends the flag and restarts the cooldown even if the patient has died on the way.
    if (!std::exchange(owner->isAboutToHeal, false)) return;
    timer.Start();
    ShowInactive();
    if (!HasPatient()) return;

    PlayEffect(settings.healParticle, SocketOf(*pawnToHeal, settings.particleSocket));
    // A share of the healer's maximum, not the patient's: 0.2 of 500 heals 100.
    pawnToHeal->PerformDirectHeal(owner->MaxHealth() * settings.healAmount);
    pawnToHeal = nullptr;
}

void HealOnKillTrait::HandleEnemyKilled() {
    // A shot can outlive its shooter.
    if (!owner->IsAlive()) return;
    owner->AudioPlay(settings.soundSampleId);
    PlayEffect(settings.healParticle, SocketOf(*owner, settings.particleSocket));
    glow.Hold(owner->StartSequence(Glow()));
    // Fractions are dropped: 0.15 of 250 is 37.5 and heals 37.
    owner->PerformDirectHeal(std::trunc(owner->MaxHealth() * settings.healAmount));
}

Sequence HealOnKillTrait::Glow() {
    ShowActive();
    owner->healthBar->SetHealing(true);
    co_await Seconds(settings.particleDuration);
    Deactivate();
}

void HealOnKillTrait::Deactivate() {
    ShowInactive();
    owner->healthBar->SetHealing(false);
}
