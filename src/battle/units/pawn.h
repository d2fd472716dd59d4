// One unit on the grid: a hero of the player or an enemy, made from a card at a level and with one to three stars.
// Only the roster creates and steps pawns. Its rig arrives a frame or more later, and everything here copes without it.
//
// pawn.cpp has its life and placement, pawn_combat.cpp health, attacks and traits, pawn_presentation.cpp its looks and
// sounds, and pawn_view.cpp the template.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "battle/grid/gradient_blender.h"
#include "battle/grid/grid_object.h"
#include "battle/grid/grid_walker.h"
#include "battle/projectiles/projectile_id.h"
#include "battle/traits/trait_type.h"
#include "battle/units/pawn_ai.h"
#include "battle/units/team.h"
#include "engine/assets/load.h"
#include "framework/animation/animator_parameter.h"
#include "game/audio/audio_ids.h"
#include "game/audio/pooled_audio_source.h"
#include "game/settings/art_settings.h"

class Animator;
class Canvas;
class ComplexBurstParticle;
class Character;
class DynamicGrid;
class Image;
class Pawn;
class PawnHealthBar;
class PawnsController;
class PawnTraitsController;
class Projectile;
class SetTextCore;
class SpriteSorter;
class TraitDisplay;
class TraitIcon;
class UnitCard;
struct BossSettings;
struct TeamBonus;

using PawnDeathEvent = Event<UnitCard&>;
using PawnEvent = Event<Pawn&>;

class Pawn final : public GridObject, public IGridWalker {
public:
    static constexpr int maxStarLevel = 3;

    struct Star {
        Ref<Node> star;
        Ref<Image> starImage;
    };

    GridObjectType Type() const override { return GridObjectType::Pawn; }
    void HandleUpdate() override;

    // Creation

    // Throws when there is no such card.
    void SetPawnValues(CardID id, int pawnStarLevel, bool enemyPawn, bool canUseTraits);
    void SetBossPawn(const BossSettings& settings);
    void TurnIntoBoss(const BossSettings& settings);

    // Heals fully. Only an enemy keeps the level: the player's units follow their card.
    void SetUnitLevel(int level);
    ::Team Team() const { return team; }
    void SetTeam(::Team value);

    // The card

    UnitCard& GetUnitCard() const { return *unitCard; }
    const ::UnitAsset& UnitAsset() const { return *unitAsset; }
    CardID CardId() const;
    int CardLevel() const;
    int FixedCardLevel() const { return fixedCardLevel; }
    int StarLevel() const { return starLevel; }
    bool IsBoss() const { return bossUnit; }
    float AttackSpeed() const;
    int RangeX() const { return Range().x; }
    int RangeY() const { return Range().y; }
    Vector2Int Range() const override;
    bool MeleeShortRange() const override;
    bool DiagonalAttack() const override;
    bool UsesRangedWeapon() const;
    bool UsesMeleeWeapon() const { return !UsesRangedWeapon(); }

    // These two heal fully. Stars never go down, nor beyond three.
    bool TryStarLevelUp();
    void SetStarLevel(int level);

    // Parts and surroundings

    PawnAI& AI() { return *ai; }
    const PawnAI& AI() const { return *ai; }
    PawnGridMovement& GridMovement() { return gridMovement; }
    PawnFreeMovement& FreeMovement() { return freeMovement; }
    ::GradientBlender& GradientBlender() { return gradientBlender; }
    DynamicGrid& Grid() const;
    PawnsController& Pawns() const;

    // This frame in battle time.
    float DeltaTime() const;
    float BattleSpeed() const { return battleSpeed; }

    // Placement

    GridSquare* CurrentOccupiedSquare() const override { return GridObject::CurrentOccupiedSquare(); }
    GridSquare* StartingSquare() const { return startingSquare.Get(); }

    // The square becomes the one that the pawn returns to.
    bool TryPlaceOnSquare(GridSquare& square, bool teleport) override;
    void ReturnToStartingPosition();

    // Moves only the picture: the pawn never let go of its square.
    void ReturnToInitialDragPosition();
    void HandleTeleport(GridSquare& destination);

    // Gives up every square that it holds, also in the middle of a step.
    void LeaveGrid();

    bool Benched() const { return benched; }
    void SetBenched(bool value);
    bool PickedUp() const { return pickedUp; }
    void SetPickedUp(bool value);
    bool IsSeated() const { return seated; }

    // The distance along x counts for less, by the unit's targeting bias.
    float SquaredDistanceTo(const GameBehaviour& other) const override;

    // Life

    // Drops onto its square from above, then moves the run on.
    void DoSpawnActions();
    void DoDeathActions();
    void ResetAndPickUp();
    void ResetHealth();
    void DestroySelf();

    // Health

    bool IsAlive() const { return currentHealth > 0; }
    float Health() const { return currentHealth; }
    float MaxHealth() const { return maxHealth; }
    void SetHealth(float value);
    void SetMaxHealth(float value) { maxHealth = value; }
    void UpdateMaxHealth();
    int ShieldSize() const { return shieldSize; }
    void SetShieldSize(int value);
    bool Shielded() const { return shieldSize > 0; }

    // What a blow carries, the factor in that, and the factor on damage taken.
    float Damage() const;
    float DamageIncrease() const;
    float DamageReduction() const;
    void SetDamageIncrease(float value) { traitDamageIncrease = value; }
    void SetDamageReduction(float value) { traitDamageReduction = value; }

    void ReceiveDamage(float damage, Pawn* attacker, TraitType trait);

    // Answers what gets through the shield.
    int MitigateDamage(int damage);
    void KillSelf();

    // A `fraction` is of the healed pawn's maximum. These do not ask whether the pawn lives.
    void PerformHeal(float fraction);
    void PerformDirectHeal(float amount);

    // Splashes leave out the occupant of the square in their middle.
    void PerformSplashHeal(const GridSquare* target, ::Team targetTeam, float range, float fraction);
    void PerformSplashAttack(float range, float damage, const Projectile* projectile, TraitType trait);
    void PerformSplashAttack(const GridSquare* target, ::Team fromTeam, float range, float amount, TraitType trait,
                             IgnoreRange ignoreRange);
    void PerformFieldSplashAttack(float amount, TraitType trait);

    // Attacks

    void StartAttack(float attackAnimationSpeed, bool activateTraits);
    void PrepareSpecialAttack() { useSpecialAttack = true; }
    void AttackHit();
    void AttackCancelled(PawnState wasDoing);

    // `speed` is the time of the flight in seconds.
    Projectile& ShootProjectile(Pawn* target, float damage, std::optional<float> speed = {});
    Projectile& ShootProjectileFromSocket(const Node& socket, ProjectileId kind, Pawn* target, float damage,
                                          bool forceProjectileVisible, std::optional<float> speed = {});

    // Traits

    void SetMainTrait();
    void TriggerTraits(TraitTriggerType trigger, Projectile* projectile = nullptr);
    bool HasTrait(TraitType type) const;
    bool OnFire() const { return HasTrait(TraitType::FireEffect); }
    void AddTrait(TraitType type, Pawn* source);
    void HandleRemoveTrait(TraitType type);

    // The projectile's target, or without one the AI's.
    Pawn* GetTarget(const Projectile* projectile) const;
    void AddTraitToTarget(TraitType type, const Projectile* projectile) {
        AddTraitToTarget(type, GetTarget(projectile));
    }
    void AddTraitToTarget(TraitType type, Pawn* target);
    void AddTraitToSquare(TraitType traitType, const Projectile* projectile);

    // Works only while damage from an attacker is being taken.
    void HandleCounterAttack(float counterDuration, float counterDamageTime);
    void HandleResetAttackTimer() { ai->ResetAttackTimer(); }
    void ResetToIdle() { ai->SetToIdle(); }

    void SetIsStunned(bool stunned);
    void SetIsInvincible(bool enable, bool showText);
    Pawn* Taunter() const { return taunter.Get(); }
    bool IsTaunted() const { return static_cast<bool>(taunter); }
    void SetTaunted(Pawn* newTaunter);
    bool IsDoingSpecialTrait() const { return isDoingSpecialTrait; }
    void SetIsDoingSpecialTrait(bool enable, bool setAnimation);

    // Team bonuses

    // Once for each pawn, when it has its team.
    void InitializeTeamBonus();
    void ResetTeamBonus();
    void ApplyTeamBonus(const TeamBonus& bonus);
    bool IsAffectedByBonus(const TeamBonus& bonus) const;

    // The rig

    // None until it has loaded.
    Character* GetCharacter() const { return character.Get(); }
    bool CharacterReady() const { return static_cast<bool>(character); }
    void SpawnCharacter(int stars, bool defaultSkin);
    void InitializeCharacter(Character& loaded);

    // Changes over to a rig that has been initialised already.
    void SetCharacter(Character& rig);
    Color GetColor() const;
    bool IsFacingRight() const { return isFacingRight; }
    void SetFacingDirection(bool flipped);
    void UpdateSortingLayer(bool onBenchLayer, bool dragging);
    void StartWalking() const;
    void StopWalking() const;
    void HideWeaponEffects() const;

    // Merges

    Load<Character> PrepareForMerge(int stars);
    void ApplyStarLevel(int stars, bool fromMerge, Character* nextCharacter);
    void OnMergeCompleted(Character& newCharacter);
    void VisualizeMergeTarget() const;
    void VisualizeMergeSource(bool flipped);
    void SetMergeableVisuals(bool mergeable) const;

    // What floats over the pawn

    void ShowUI() const;
    void HideUI() const;
    void ForceRefreshUI();
    void ShowStatsUI(bool show) const;
    void ShowExtraStar(bool show) const;
    void ShowExtraStarSelection(bool show) const;
    void ShowExtraStarEffect();

    // Sounds, of which there are none at double speed

    SampleHandle AudioPlay(AudioSampleID sampleId, float delay = 0) const { return AudioPlay(sampleId, {}, delay); }
    SampleHandle AudioPlay(AudioSampleID sampleId, const SampleCallback& whenDone, float delay = 0) const;
    void PlayAttackHitSample();
    void PlayAnimationTriggeredSample(int type) const;
    void StopAllSamples();

    Event<> onDeath;
    PawnDeathEvent onEnemyDefeated;
    Event<> onDestroyed;

    // For the roster, the merges and the world.
    Vector3 displayPosition;
    bool swapping = false;
    bool mergingAway = false; // a source of a merge, about to vanish

    // For the traits.
    bool isStunned = false;
    bool isInvincible = false;
    bool isTaunting = false; // its melee blows deal nothing
    bool isClone = false;
    bool isAboutToHeal = false; // the next attack is spent on a heal
    bool hideNextProjectile = false;
    std::shared_ptr<PawnTraitsController> traits;

    // Set by the template.
    Ref<Node> characterContainer; // mirrored to face left
    Ref<Node> headLocation;
    Ref<Node> particleSpawnSpot;
    Ref<SpriteSorter> sorter;
    Ref<Node> figure; // holds the rig, scaled down on the bench
    float figureScale = 1;
    float benchFigureScale = 1; // the bench is nearer the camera, so its figures would crowd each other
    float feetHeight = 0;       // of the figure, from the middle of the square
    Ref<Canvas> worldSpaceUI;
    float overheadScale = 1;       // of the world-space interface, whatever the pawn's own scale
    float benchOverheadHeight = 0; // of the stars, which take the bar's place on the bench
    Ref<PawnHealthBar> healthBar;
    Ref<TraitIcon> traitIcon;
    Ref<TraitDisplay> traitDisplay; // in the stats
    Ref<Node> levelObject;
    Ref<Image> levelBackground;
    Ref<SetTextCore> levelText;
    std::array<Star, maxStarLevel> stars;
    Ref<Canvas> statsUI;
    Ref<Animator> statsAnimator;
    AnimatorParameter statsShowAnim = "Show";
    Ref<SetTextCore> attackStat;
    Ref<SetTextCore> healthStat;
    Ref<SetTextCore> typeName;
    Ref<Image> icon;
    Ref<Node> extraStar;
    Ref<Node> extraStarBorder;
    Ref<Animator> extraStarEffect;
    AnimatorParameter extraStarShow = "Show";
    float extraStarEffectLength = 1.5f; // seconds
    float statsPosition = 3.6f;         // to the side of the pawn

private:
    void OnInitialize() override;
    void OnEnabled() override;
    void CreateComponents();
    void TakeCard(UnitCard& card);
    void ComponentsUpdate(float deltaTime);
    void SwingOnBench(float deltaTime);
    void RestartBenchTimer();
    void StopListening();
    void NoteStarVariant();
    Sequence Descend();
    Sequence Die();

    void OnRunStateChanged(RunState state);
    void OnCardLevelChanged(CardID id);
    void OnBenchMoved();
    void OnFieldCountChanged() { CheckSeatedState(false); }
    void OnDeath();

    void ShowPopUp(float amount, TraitType trait) const;
    void ShowHit(float damage, const Pawn* attacker, TraitType trait);
    void UpdateShieldFill() const;
    void ShowBonusParticles(bool show) const;
    void ClearBonusParticles();

    const ::ArtSettings::PawnSettings& Looks() const;
    Load<Character> LoadCharacter(int stars, bool defaultSkin);
    void ApplyTeamLook() const;
    void ApplyScale(int stars) const;
    void CheckSeatedState(bool forceReapply);
    void UpdateStatsUiPosition() const;
    void PlaceFigure() const;
    void PlaceOverhead() const;
    void SetupWeaponEffects();
    void MoveWeaponEffectsToSocket() const;
    void ShowWeaponEffects() const;
    Sequence RefreshUI();
    Sequence PlayExtraStarEffect();

    void SetBattleSpeed(float speed);
    SampleHandle PlayAttackSample(const DelayedAudioSample& sample, void (Pawn::*whenDone)());
    void PlayAttackStartSample();
    void StopAttackStartSample();
    void StopAttackHitSample();
    void ResetAttackStartSample() { attackStartSound = nullptr; }
    void ResetAttackHitSample() { attackHitSound = nullptr; }

    UnitCard* unitCard = nullptr; // lives as long as the game
    const ::UnitAsset* unitAsset = nullptr;
    ::Team team = ::Team::INVALID;
    int starLevel = 1;
    int fixedCardLevel = -1; // above 0 it stands in for the collection's level

    PawnGridMovement gridMovement{*this};
    PawnFreeMovement freeMovement{*this};
    std::optional<PawnAI> ai;
    float battleSpeed = 1;
    Ref<GridSquare> startingSquare;
    bool benched = false;
    bool pickedUp = false;
    bool seated = false;
    bool restingOnBench = false;
    mutable float extraStarHeight = std::numeric_limits<float>::quiet_NaN(); // where the marker rests, under its bob
    float benchStandAttackTimer = 0;
    SequenceHandle deathSequence;

    float maxHealth = 0;
    float currentHealth = 0;
    int shieldSize = 0;
    int maxShieldSize = 0;
    Ref<Pawn> attackingPawn;
    Ref<Pawn> taunter;
    bool useSpecialAttack = false;
    bool showDamageWhenInvincible = false;
    bool isDoingSpecialTrait = false;

    // Shares of the card's damage and health, and of the damage taken.
    bool bossUnit = false;
    float bossDamageReduction = 0.15f;
    float bossDamageIncrease = 0.15f;
    float traitDamageReduction = 0;
    float traitDamageIncrease = 0;
    float teamBonusIncreasedDamage = 0;
    float teamBonusDamgeReduction = 0;
    float teamBonusExtraHealth = 0;

    Ref<Character> character;
    bool isFacingRight = true;
    ::GradientBlender gradientBlender;
    Ref<Node> weaponEffectNormal;
    Ref<Node> weaponEffectSpecial;
    std::vector<PoolHandle<ComplexBurstParticle>> bonusParticles;
    SampleHandle attackStartSound;
    SampleHandle attackHitSound;
};

void BuildPawn(Node& node);
