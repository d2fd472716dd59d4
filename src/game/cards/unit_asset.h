// The authored data of a hero, or of the grunt: how it fights, how it grows, when it unlocks, and how it looks and
// sounds.
#pragma once

#include <array>
#include <vector>

#include "battle/presentation/character_skin.h"
#include "battle/presentation/particle_type.h"
#include "battle/projectiles/projectile_id.h"
#include "battle/team/team_bonus.h"
#include "battle/traits/trait_type.h"
#include "battle/units/unit_type.h"
#include "engine/assets/template_reference.h"
#include "game/audio/audio_ids.h"
#include "game/cards/card_asset.h"

struct UnitAsset : CardAsset {
    std::vector<UnitType> types; // the main one first
    std::vector<FieldPlacement> placement;
    TraitType trait = TraitType::None;
    TeamBonus legendaryBonus;

    // It can drop once this stage of this world is beaten. Both count from 1; world 0 is from the start.
    int worldToBeat = 0;
    int worldStageToBeat = 0;

    // At card level 1 with one star. The increases are fractions for each level.
    float health = 100;
    float healthLevelIncrease = 1;
    float damagePerHit = 10;
    float damageLevelIncrease = 1;
    float mergeMultiplier = 2;
    float basePower = 0.7f;
    float powerLevelMultiplier = 1.2f;
    float powerStarMultiplier = 2;

    float attackSpeed = 0.7f; // attacks a second
    float moveSpeed = 0.7f;   // squares a second
    int unitRangeX = 1;
    int unitRangeY = 1;
    float targetingBiasX = 0;
    bool attackDiagonally = false;
    bool projectileBased = false;

    std::vector<CharacterSkin> characterSkins; // the default one first
    AttackStyle attackStyle = AttackStyle::Slash;
    std::array<ProjectileId, 3> projectiles{}; // by star level
    float attackTime = 0.75f;                  // seconds into the attack's clip at which the blow lands
    float attackAniamtionLength = 1.3f;
    std::vector<float> healthbarLength{0.8f, 1.0f, 1.2f}; // by star level
    ParticleType impactType = ParticleType::None;
    ParticleType attackType = ParticleType::None;
    ParticleType shieldParticles = ParticleType::None;
    bool attackAutoDisplayWeaponEffects = true;
    TemplateReference weaponEffectNormal;
    TemplateReference weaponEffectSpecial;
    TemplateReference fieldBoostVisuals;
    TemplateReference shieldTargetIndicator;
    ProjectileId chainHitProjectile1Star = ProjectileId::None;
    ProjectileId chainHitProjectile2Star = ProjectileId::None;
    ProjectileId chainHitProjectile3Star = ProjectileId::None;

    DelayedAudioSample attackStartSample;
    bool splitAttackHitsPerStarLevel = false;
    std::vector<DelayedAudioSample> attackHitSamples{{}};
    AudioSampleID attackAnimationEventSample = AudioSampleID::Silent;

    DERIVED_RECORD(UnitAsset, CardAsset, types, placement, trait, legendaryBonus, worldToBeat, worldStageToBeat, health,
                   healthLevelIncrease, damagePerHit, damageLevelIncrease, mergeMultiplier, basePower,
                   powerLevelMultiplier, powerStarMultiplier, attackSpeed, moveSpeed, unitRangeX, unitRangeY,
                   targetingBiasX, attackDiagonally, projectileBased, characterSkins, attackStyle, projectiles,
                   attackTime, attackAniamtionLength, healthbarLength, impactType, attackType, shieldParticles,
                   attackAutoDisplayWeaponEffects, weaponEffectNormal, weaponEffectSpecial, fieldBoostVisuals,
                   shieldTargetIndicator, chainHitProjectile1Star, chainHitProjectile2Star, chainHitProjectile3Star,
                   attackStartSample, splitAttackHitsPerStarLevel, attackHitSamples, attackAnimationEventSample);
    void AfterRead() const;

    // Health and damage grow exponentially with the level, power only linearly.
    float GetHealth(int cardLevel, int starLevel) const;
    float GetDamage(int cardLevel, int starLevel) const;
    float GetPower(int level, int stars) const;
    float GetAttackSpeed(int /*starLevel*/) const { return attackSpeed; }
    static float ExponentialLevelIncrease(int cardLevel, float increasePerLevel, float baseValue);
    float CalculateStarMultiplier(int starLevel) const;

    const std::vector<UnitType>& GetUnitTypes() const { return types; }
    bool IsLegendaryCard() const { return Rarity() == Card::Rarity::Legendary; }
    bool CanBeDropped(CampaignProgress campaign) const override;

    const DelayedAudioSample& GetAttackStartSample() const { return attackStartSample; }
    const DelayedAudioSample& GetAttackHitSample(int starLevel) const;
    AudioSampleID GetAttackAnimationEventSample() const { return attackAnimationEventSample; }

    // `None` when the jumps of a chain look like the unit's own shots.
    ProjectileId GetChainHitProjectile(int starLevel) const;

    bool HasSkins() const { return characterSkins.size() > 1; }

    // The skin that the player has chosen.
    int GetSkinIndex() const;

    // None for an index out of range.
    const CharacterSkin* GetSkin(int skinIndex) const;

    // The figure of a star level from 1 to 3, and the head, of the default skin or of the chosen one.
    Load<Character> InstantiateAsyncCharacter(int level, Node& parent, bool defaultSkin) const;
    Load<UI_CharacterHead> InstantiateAsyncCharacterHead(Node& parent, bool defaultSkin) const;

    // What every figure is loaded through, so that each knows the reference it came from and counts as one use of it.
    static Load<Character> InstantiateAsyncCharacter(const CharacterReference& reference, Node& parent);

    // The flat picture of the chosen skin, or none.
    Template GetUICharacterPreview() const;
};
