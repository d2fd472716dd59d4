/*
 * Flies a shot from where its node stands to the target's hit socket, settles the hit and lets the
 * projectile linger before it is handed back. ShotProjectile starts the flight, and OnUpdate calls
 * Fly as long as `flying` holds. Fly ends in PrepareDeactivation, whose timer the following
 * updates run down until Deactivate. The node must be in place before ShotProjectile, which takes
 * its position as the start.
 */
#include "battle/projectiles/projectile.h"

#include "battle/presentation/character.h"
#include "battle/projectiles/projectiles_manager.h"
#include "battle/units/pawn.h"
#include "engine/time/time.h"

void Projectile::ShotProjectile(Pawn* shotTarget, float speed, float shotDamage, Pawn& shooter, bool isVisible) {
    target = shotTarget;
    owner = shooter;
    battleSpeed = shooter.BattleSpeed();
    projectileSpeed = speed;
    damage = shotDamage;
    isHealProjectile = shooter.isAboutToHeal;
    startPosition = GetNode().Position();
    time = 0;
    flying = true;
    if (visuals) visuals->SetActive(isVisible);
    if (disableOnLanding) disableOnLanding->SetActive(true);
}

void Projectile::SetTarget(Pawn* value) {
    target = value;
}

void Projectile::OnUpdate() {
    if (flying) return Fly();
    if (deactivationTimer.IsDone()) return Deactivate();
    deactivationTimer.HandleUpdate(DeltaTime());
}

float Projectile::DeltaTime() {
    // If the owner is gone, the last known speed carries the shot on.
    if (owner) battleSpeed = owner->BattleSpeed();
    return Time::Delta() * battleSpeed;
}

void Projectile::Fly() {
    // A target lost in flight ends the shot without a hit; the owner's traits hear of a cancelled
    // attack instead.
    if (!target || !target->IsAlive() || !target->CharacterReady()) {
        if (owner) owner->TriggerTraits(TraitTriggerType::AttackCancelled, this);
        return PrepareDeactivation();
    }

    const Vector3 hitPoint = target->GetCharacter()->projectileHitSocket->Position();
    // With a `projectileSpeed` of 0.5 and a step of 0.125, each update adds 0.25, so the fourth
    // one lands. Zero or less lands at once and avoids the division.
    time = projectileSpeed > 0 ? time + DeltaTime() / projectileSpeed : 1;
    GetNode().SetPosition(Math::Lerp(startPosition, hitPoint, time));
    const Vector3 course = hitPoint - startPosition;
    GetNode().SetLocalEulerAngles({0, 0, std::atan2(course.y, course.x) * Math::radiansToDegrees});
    if (time < 1) return;

    Hit(*target);
    PrepareDeactivation();
}

void Projectile::Hit(Pawn& victim) {
    if (owner) {
        owner->TriggerTraits(TraitTriggerType::BeforeAttackHits, this);
        owner->PlayAttackHitSample();
        if (owner->HasTrait(TraitType::Fire)) damage = 0; // its harm is the burning
    }
    // A healing shot does no damage here, but the triggers before and after the hit still run.
    if (!isHealProjectile) victim.ReceiveDamage(damage, owner.Get(), TraitType::None);
    if (!owner) return;

    owner->TriggerTraits(TraitTriggerType::AfterAttackHits, this);
    if (!target || !target->IsAlive()) owner->TriggerTraits(TraitTriggerType::EnemyKilled);
    if (owner->HasTrait(TraitType::Fire)) owner->AI().ForcedRetarget();
}

void Projectile::PrepareDeactivation() {
    flying = false;
    deactivationTimer.duration = aliveTimeAfterLanding;
    deactivationTimer.Start();
    if (disableOnLanding) disableOnLanding->SetActive(false);
}

void Projectile::Deactivate() {
    flying = false;
    target = nullptr;
    owner = nullptr;
    deactivationTimer.Stop();
    controller->Deactivate(*this);
}
