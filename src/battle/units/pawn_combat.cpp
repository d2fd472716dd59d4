/*
 * Keeps a pawn's health, shield and bonuses, and carries blows, heals, shots and traits from pawn
 * to pawn. A blow goes through ReceiveDamage, which takes off the reduction, then the shield, then
 * health, and reports a death once. Whom to fight is left to `ai`, who stands within a splash to
 * the grid, and what a trait does to `traits`. `attackingPawn` is filled for the length of one
 * blow, so that a trait triggered by it can strike back through HandleCounterAttack.
 */
#include <algorithm>

#include "battle/grid/dynamic_grid.h"
#include "battle/presentation/character.h"
#include "battle/presentation/effect_controller.h"
#include "battle/projectiles/projectiles_manager.h"
#include "battle/team/team_bonus_controller.h"
#include "battle/traits/traits_controller.h"
#include "battle/units/pawn_health_bar.h"
#include "battle/units/pawn_settings.h"
#include "battle/units/pawns_controller.h"
#include "battle/view/damage_pop_up.h"
#include "battle/world/gameplay_controller.h"
#include "battle/world/world_controller.h"
#include "engine/ui/image.h"
#include "framework/logging/dev_log.h"
#include "game/cards/unit_card.h"
#include "game/run/game_mode_controller.h"

// The value is stored as it comes, so callers that must not pass the maximum cap it themselves, as
// PerformDirectHeal does. Before a maximum is set the bar shows empty instead of dividing by zero.
void Pawn::SetHealth(float value) {
    currentHealth = value;
    healthBar->SetFillAmount(maxHealth > 0 ? value / maxHealth : 0);
}

// Also refills the pawn, so a call in mid-battle heals it in full. A base of 500 with a bonus of
// 0.2 gives 600.
void Pawn::UpdateMaxHealth() {
    maxHealth = unitCard->GetHealth(CardLevel(), starLevel) * (1 + teamBonusExtraHealth);
    SetHealth(maxHealth);
}

// Growth sets a new full mark, while shrinking keeps the old one so that the bar drains. From 100
// down to 40 it shows 0.4; raised to 60 after that, 60 is the new mark and the bar is full again.
void Pawn::SetShieldSize(int value) {
    if (value > shieldSize) maxShieldSize = value;
    shieldSize = value;
    UpdateShieldFill();
}

void Pawn::UpdateShieldFill() const {
    const float share = maxShieldSize > 0 ? static_cast<float>(shieldSize) / static_cast<float>(maxShieldSize) : 0;
    healthBar->fillShield->SetFillAmount(share);
}

float Pawn::Damage() const {
    return unitCard->GetDamage(CardLevel(), starLevel) * DamageIncrease();
}

// The bonuses are added, not multiplied: 0.5 for a boss, 0.2 from traits and 0.1 from the team
// give 1.8.
float Pawn::DamageIncrease() const {
    return (bossUnit ? 1 + bossDamageIncrease : 1) + traitDamageIncrease + teamBonusIncreasedDamage;
}

// The share of a blow that gets through, not the share taken off: reductions of 0.2 and 0.1 give
// 0.7.
float Pawn::DamageReduction() const {
    return 1 - ((bossUnit ? bossDamageReduction : 0) + traitDamageReduction + teamBonusDamgeReduction);
}

void Pawn::ReceiveDamage(float damage, Pawn* attacker, TraitType trait) {
    if (!IsAlive()) return;
    if (isInvincible) {
        if (showDamageWhenInvincible) ShowPopUp(0, trait);
        return;
    }

    // Must be set before the first trigger, because HandleCounterAttack does nothing without it.
    attackingPawn = attacker;
    TriggerTraits(TraitTriggerType::BeforeDamageTaken);
    // Read after the BeforeDamageTaken traits: if one of them has used KillSelf, OnDeath has
    // already run and must not run again below.
    const bool wasAlive = IsAlive();
    // Rounded down before the shield takes its part. A blow of 25 at 0.7 becomes 17, and a shield
    // of 10 leaves 7 for health.
    int amount = Math::FloorToInt(DamageReduction() * damage);
    if (Shielded()) amount = MitigateDamage(amount);
    SetHealth(currentHealth - static_cast<float>(amount));
    ShowHit(damage, attacker, trait);
    TriggerTraits(TraitTriggerType::AfterDamageTaken);
    // Checked after the AfterDamageTaken traits, so one that brings the pawn back to life prevents
    // the death.
    if (wasAlive && !IsAlive()) OnDeath();
    attackingPawn = nullptr;
}

// Gets the blow as dealt, before reduction and shield, so a hit that the shield swallows whole
// still shows its number.
void Pawn::ShowHit(float damage, const Pawn* attacker, TraitType trait) {
    if (character) character->GetHit();
    gradientBlender.AddGradient(Looks().hitGradient, Looks().hitGradientDuration,
                                ::GradientBlender::GradientCompletionBehaviour::Once);
    if (damage > 0) ShowPopUp(damage, trait);
    if (attacker && character)
        Effects().PlayBurst(attacker->unitAsset->impactType, character->projectileHitSocket.Get());
}

void Pawn::ShowPopUp(float amount, TraitType trait) const {
    World().levelUI->damagePopUpController->Spawn(healthBar->PositionDamagePopup(), amount, trait, team);
}

// Returns what the shield could not take. A shield of 30 against 50 drops to 0 and returns 20;
// against 20 it keeps 10 and returns 0.
int Pawn::MitigateDamage(int damage) {
    const int absorbed = std::min(damage, shieldSize);
    SetShieldSize(shieldSize - absorbed);
    return damage - absorbed;
}

// Goes past shield, reduction, invincibility and the damage traits. The pawn must still be alive,
// since OnDeath runs unconditionally.
void Pawn::KillSelf() {
    SetHealth(0);
    OnDeath();
}

void Pawn::OnDeath() {
    onDeath.Invoke();
    if (team == ::Team::Enemy) onEnemyDefeated.Invoke(*unitCard);
    StopAllSamples();
    // The particles are only hidden, and the handles stay in the list until ClearBonusParticles.
    ShowBonusParticles(false);
}

// The share is of the maximum, not of what is missing, and is cut to a whole number: 0.25 of 505
// heals 126.
void Pawn::PerformHeal(float fraction) {
    PerformDirectHeal(std::trunc(maxHealth * fraction));
}

// Health stops at the maximum, but the pop-up shows the whole amount: 50 on 190 of 200 ends at 200
// and shows 50.
void Pawn::PerformDirectHeal(float amount) {
    SetHealth(std::min(currentHealth + amount, maxHealth));
    ShowPopUp(amount, TraitType::Heal);
}

void Pawn::PerformSplashHeal(const GridSquare* target, ::Team targetTeam, float range, float fraction) {
    const auto heal = [&](Pawn& other) {
        if (other.IsAlive() && other.team == targetTeam) other.PerformHeal(fraction);
    };
    Grid().PerformSplashAction(target, range, heal, IgnoreRange::NONE);
}

// Centred on the target's square, and dropped if the target has died in the meantime. The overload
// below takes a square and needs no target.
void Pawn::PerformSplashAttack(float range, float damage, const Projectile* projectile, TraitType trait) {
    const Pawn* target = GetTarget(projectile);
    if (!target || !target->IsAlive()) return;
    PerformSplashAttack(target->CurrentOccupiedSquare(), team, range, damage, trait, IgnoreRange::NONE);
}

void Pawn::PerformSplashAttack(const GridSquare* target, ::Team fromTeam, float range, float amount, TraitType trait,
                               IgnoreRange ignoreRange) {
    const auto hurt = [&](Pawn& other) {
        // The dead need no check here, since ReceiveDamage turns them away. This pawn counts as
        // the attacker whatever `fromTeam` is.
        if (other.team != fromTeam) other.ReceiveDamage(amount, this, trait);
    };
    Grid().PerformSplashAction(target, range, hurt, ignoreRange);
}

void Pawn::PerformFieldSplashAttack(float amount, TraitType trait) {
    Pawns().PerformFieldWideSplashAttack(this, amount, trait);
}

void Pawn::StartAttack(float attackAnimationSpeed, bool activateTraits) {
    if (activateTraits) {
        // The traits go first, so that a special attack requested by one of them reaches both the
        // weapon effects and the animation.
        TriggerTraits(TraitTriggerType::AttackStarts);
        ShowWeaponEffects();
    } else {
        // Without traits the attack is a plain one, even if a request for a special attack is
        // still waiting.
        useSpecialAttack = false;
    }
    PlayAttackStartSample();
    if (character) character->Attack(attackAnimationSpeed, useSpecialAttack);
    // A request holds for one attack.
    useSpecialAttack = false;
}

void Pawn::AttackHit() {
    ResetAttackStartSample();
    HideWeaponEffects();
    if (character) Effects().PlayBurst(unitAsset->attackType, character->projectileSocket.Get());
}

void Pawn::AttackCancelled(PawnState wasDoing) {
    HideWeaponEffects();
    StopAttackStartSample();
    // A trait hears of the cancellation only if a real attack was under way. Leaving any other
    // state just clears the effects and the sound.
    if (wasDoing == PawnState::Fighting) TriggerTraits(TraitTriggerType::AttackCancelled);
}

// The character must have been loaded, because both the socket and the kind of projectile come
// from it.
Projectile& Pawn::ShootProjectile(Pawn* target, float damage, std::optional<float> speed) {
    return ShootProjectileFromSocket(*character->projectileSocket, character->projectile, target, damage, false, speed);
}

Projectile& Pawn::ShootProjectileFromSocket(const Node& socket, ProjectileId kind, Pawn* target, float damage,
                                            bool forceProjectileVisible, std::optional<float> speed) {
    Projectile& projectile = ProjectileManager().Spawn(kind, socket.Position(), socket.Rotation());
    // The request to hide is used up by this shot, even when the caller forces the projectile to
    // be visible.
    const bool isVisible = !std::exchange(hideNextProjectile, false) || forceProjectileVisible;
    projectile.ShotProjectile(target, speed.value_or(ArtSettings().projectiles.projectilSpeed), damage, *this,
                              isVisible);
    return projectile;
}

void Pawn::SetMainTrait() {
    traits->SetMainTrait(unitAsset->trait);
}

void Pawn::TriggerTraits(TraitTriggerType trigger, Projectile* projectile) {
    traits->CheckTrigger(trigger, projectile);
}

bool Pawn::HasTrait(TraitType type) const {
    return traits->ContainsTrait(type);
}

void Pawn::AddTrait(TraitType type, Pawn* source) {
    if (source) traits->AddTrait(type, *source);
}

void Pawn::HandleRemoveTrait(TraitType type) {
    traits->RemoveTraitOfType(type);
}

// A projectile keeps its own target, as the AI may have turned to another pawn while it was in
// flight.
Pawn* Pawn::GetTarget(const Projectile* projectile) const {
    return projectile ? projectile->Target() : ai->Target();
}

void Pawn::AddTraitToTarget(TraitType type, Pawn* target) {
    if (target && type != TraitType::None && target->IsAlive()) target->AddTrait(type, this);
}

void Pawn::AddTraitToSquare(TraitType traitType, const Projectile* projectile) {
    const RunState state = GameMode().RunState();
    // Once the battle is decided, squares take no more traits.
    if (state == RunState::WinningSequence || state == RunState::LosingSequence) return;
    const Pawn* target = GetTarget(projectile);
    if (GridSquare* square = target ? target->CurrentOccupiedSquare() : nullptr) square->AddTrait(traitType, this);
}

// Works only from a trait triggered during ReceiveDamage, while the attacker is known, and only if
// both pawns are still alive.
void Pawn::HandleCounterAttack(float counterDuration, float counterDamageTime) {
    if (!attackingPawn || !attackingPawn->IsAlive() || !IsAlive()) return;
    ai->PerformCounter(*attackingPawn, counterDuration, counterDamageTime);
}

void Pawn::SetIsStunned(bool stunned) {
    if (isInvincible) return;
    isStunned = stunned;
    if (character) character->Stun(stunned);
    ai->SetStunned(stunned);
}

void Pawn::SetIsInvincible(bool enable, bool showText) {
    isInvincible = enable;
    showDamageWhenInvincible = showText;
}

// Null ends the taunt, and the AI then chooses again without losing the rhythm of its attacks.
void Pawn::SetTaunted(Pawn* newTaunter) {
    if (newTaunter != ai->Target()) ai->SetTauntedTarget(newTaunter);
    taunter = newTaunter;
    if (!newTaunter) ai->ForcedRetarget();
}

void Pawn::SetIsDoingSpecialTrait(bool enable, bool setAnimation) {
    isDoingSpecialTrait = enable;
    if (setAnimation && character) character->SetUseSpecialAttackImpact(enable);
}

void Pawn::InitializeTeamBonus() {
    if (team == ::Team::INVALID) {
        return DevLog::LogWarning("", "[QV27][TeamBonus]Tried to initialize Team bonus when team was not set");
    }
    ResetTeamBonus();
    for (const TeamBonusSource& source : *World().teamBonus->GetTeamBonuses(team)) {
        ApplyTeamBonus(source.bonus);
        if (IsAffectedByBonus(source.bonus)) {
            bonusParticles.push_back(Effects().PlayBurst(source.bonus.particle, particleSpawnSpot.Get()));
        }
    }
    // Comes after the loop because the maximum depends on the summed health bonuses.
    UpdateMaxHealth();
}

void Pawn::ResetTeamBonus() {
    teamBonusIncreasedDamage = 0;
    teamBonusDamgeReduction = 0;
    ClearBonusParticles();
}

void Pawn::ShowBonusParticles(bool show) const {
    for (const ParticleHandle& particle : bonusParticles) {
        if (particle) particle->ShowParticles(show);
    }
}

void Pawn::ClearBonusParticles() {
    // The list is emptied first, so that ShowBonusParticles cannot reach a handle that has been
    // given up.
    for (const ParticleHandle& particle : std::exchange(bonusParticles, {})) {
        if (particle) particle->Deactivate();
    }
}

// Amounts of one kind add up: two damage bonuses of 0.1 raise the damage by 0.2.
void Pawn::ApplyTeamBonus(const TeamBonus& bonus) {
    if (!IsAffectedByBonus(bonus)) return;
    if (bonus.bonusType == TeamBonusType::HealthIncrease) teamBonusExtraHealth += bonus.amount;
    if (bonus.bonusType == TeamBonusType::DamageIncrease) teamBonusIncreasedDamage += bonus.amount;
}

// A unit can have several types, and one match is enough.
bool Pawn::IsAffectedByBonus(const TeamBonus& bonus) const {
    return bonus.unitsApplied == UnitType::All || std::ranges::count(unitAsset->types, bonus.unitsApplied) > 0;
}
