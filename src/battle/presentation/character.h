// The animated figure of a unit: a hero's art on the shared skeleton, with its feet at the origin, facing right. A
// pawn drives it through the animator's named parameters; screens show the same figure without a pawn.
#pragma once

#include <string>

#include "battle/presentation/character_skin.h"
#include "battle/presentation/character_socket.h"
#include "battle/projectiles/projectile_id.h"
#include "engine/animation/animator.h"
#include "engine/assets/load.h"
#include "engine/math/color.h"
#include "framework/animation/animator_parameter.h"
#include "framework/particles/particle_animation_events.h"
#include "game/root/game_behaviour.h"

class Pawn;
class ParticleSystem;
class Skeleton;
class SortingGroup;
class SpriteRenderer;
struct UnitAsset;

class Character : public GameBehaviour {
public:
    // Binds the figure to its pawn, once.
    void Initialize(Pawn& pawn);
    using GameBehaviour::Initialize;

    // Picks one of the attack variants, or the special one.
    void Attack(float speed, bool doSpecialAttack);
    void Counter();
    void GetHit();
    void StartWalking();
    void StopWalking();
    void Die();
    void Revive();
    void Sit(bool sit);
    bool IsSitting() const { return isSitting; }
    void SetIsSitting(bool sitting) { isSitting = sitting; }
    void EnableAnimations(bool animate);
    void Stun(bool stun);
    void SetUseSpecialAttackImpact(bool use);
    void SetSpecialAttackImpactLooping(bool loop);
    void SetBlendSpecialAttackImpact(bool blend);
    void SetSpecialAttackIdle(bool idle);
    void StartMergeSourceAnimation(bool isThreeStar);
    void StartMergeTargetAnimation(bool isThreeStar);

    // For a figure that has just been shown: after a merge it makes an entrance.
    void SetStartMode(bool fromMerge);
    void CrossFadeAnimation(const AnimatorParameter& state, float duration);
    bool IsDeathAnimationPlaying() const;
    bool IsSpecialAttackAnimationPlaying() const;
    void SetBattleSpeed(float speed);

    void SetMeshesLayer(int layer);
    void SetSpriteColor(const Color& color);

    // Shows the figure in shades of one colour, and back.
    void ActivateSaturatedColor(const Color& color, float brightness);
    void DeactivateSaturatedColor();

    void SetEnemyGlowEnabled(bool enabled);
    void SetMergableGlowEnabled(bool enabled, bool isTwoStarMerge);

    // For the rarity of the owner's card. Without a pawn the rarity is given.
    void SetRarityAura(bool enabled);
    void SetRarityAuraNoPawn(bool enabled, Card::Rarity rarity);

    void SetCustomSortingLayer(int layer);
    void SetCustomSortingOrder(int order);
    void SetCustomSortingGroup(int layer, int order);

    // None when the figure lacks the socket.
    Node* GetSocket(CharacterSocket type) const;
    ParticleSystem* AddParticleSystemToSocket(const Template& effect, CharacterSocket socket);
    void HideShadow();

    Pawn* Owner() const { return owner.Get(); }
    const CharacterReference& ReferenceSelf() const { return referenceSelf; }
    void SetReferenceSelf(CharacterReference reference) { referenceSelf = std::move(reference); }

    // How many figures loaded from the reference are alive.
    static int ReferenceCount(const CharacterReference& reference);

    // Set by the template.
    Ref<Skeleton> skeleton;
    std::vector<Ref<SpriteRenderer>> meshes;
    std::vector<Ref<SpriteRenderer>> skinnedMeshRenderers; // those that take the one-colour look
    Ref<Node> projectileSocket;
    ProjectileId projectile = ProjectileId::None;
    Ref<Node> projectileHitSocket;
    Ref<SortingGroup> sortingGroup;
    Ref<ParticleAnimationEvents> particleAnimationEvents;
    Ref<Animator> animator;

    AnimatorParameter attack = "Attack";
    AnimatorParameter counter = "Counter";
    AnimatorParameter hit = "Hit";
    AnimatorParameter walk = "Walk";
    AnimatorParameter die = "Die";
    AnimatorParameter sit = "Sit";
    AnimatorParameter stun = "Stun";
    AnimatorParameter speedParameter = "AttackSpeed";
    AnimatorParameter mergeSourceParameter = "Merge Source";
    AnimatorParameter mergeTargetParameter = "Merge Target";
    AnimatorParameter mergeThreeStarParameter = "ThreeStarMerge";
    AnimatorParameter startModeParameter = "Start Mode";
    AnimatorParameter attackVariantParameter = "AttackVariant";
    AnimatorParameter usesSpecialAttackImpactParameter = "SpecialAttackImpact";
    AnimatorParameter specialAttackPlayingParameter = "SpecialAttackPlaying";
    AnimatorParameter deathPlayingParameter = "DeathPlaying";
    AnimatorParameter specialAttackImpactLoopingParameter = "SpecialAttackImpactLooping";
    AnimatorParameter blendSpecialAttackImpactParameter = "BlendSpecialAttackImpact";
    AnimatorParameter specialAttackIdleParameter = "SpecialAttackIdle";

    int numOfAttackAnimations = 1;
    int specialAttackID = -1;
    int defaultAttackID = 0;

private:
    void OnInitialize() override;
    void OnParticleEvent(const ParticleAnimationParameter& parameter);

    bool isSitting = false;
    Ref<Pawn> owner;
    CharacterReference referenceSelf;
    Color spriteColor = Color::White();
};

// What sets one figure's movements apart from another's. The times are in seconds.
struct CharacterMotion {
    AttackStyle style = AttackStyle::Slash;
    float attackTime = 0.75f;
    float attackLength = 1.3f;

    auto operator<=>(const CharacterMotion&) const = default;
};

// Every figure has this many ordinary attacks; the special attack, where a figure has one, comes after them.
inline constexpr int characterAttackVariants = 2;
inline constexpr int characterSpecialAttackVariant = characterAttackVariants;

AnimatorController CharacterAnimations(const CharacterMotion& motion);

// The effects that a style's attacks let off, by variant, the special attack last.
std::vector<ParticleAnimationParameter> CharacterAttackParticles(AttackStyle style);

// `art` is a file such as "heroes/pip@midnight". Throws when there is none.
Character& BuildCharacter(Node& node, const std::string& art, int starLevel, const CharacterMotion& motion);

// An unknown skin is an error, and gives the default one.
Load<Character> InstantiateAsyncCharacter(const UnitAsset& unit, int starLevel, Node& parent, int skinIndex);

// An unknown skin is an error, and gives the default one.
Load<UI_CharacterHead> InstantiateAsyncCharacterHead(const UnitAsset& unit, Node& parent, int skinIndex);

// The head: the face and headgear of the first star level, centred on the origin, one world unit across.
void BuildCharacterHead(Node& node, const std::string& art);

// The whole hero at the first star level, standing still, with its feet at the origin.
void BuildCharacterPreview(Node& node, const std::string& art);

void RegisterCharacterHead(const CharacterSkin& skin);
