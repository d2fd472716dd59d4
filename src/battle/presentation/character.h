// The animated figure of a unit: a hero's art on the shared skeleton, with its feet at the origin, facing right.
#pragma once

#include <string>

#include "battle/presentation/character_skin.h"
#include "battle/presentation/character_socket.h"
#include "battle/projectiles/projectile_id.h"
#include "engine/animation/animator.h"
#include "engine/assets/load.h"
#include "engine/math/color.h"
#include "game/root/game_behaviour.h"

class SpriteRenderer;
struct UnitAsset;

class Character : public GameBehaviour {
public:
    void Attack(float speed, bool doSpecialAttack);
    void Counter() { animator->SetTrigger("Counter"); }
    void GetHit() { animator->SetTrigger("Hit"); }
    void StartWalking() { animator->SetBool("Walk", true); }
    void StopWalking() { animator->SetBool("Walk", false); }
    void Sit(bool sit) { animator->SetBool("Sit", sit); }
    void Stun(bool stun) { animator->SetBool("Stun", stun); }
    void SetUseSpecialAttackImpact(bool use) { animator->SetBool("SpecialAttackImpact", use); }
    void SetSpecialAttackImpactLooping(bool loop) { animator->SetBool("SpecialAttackImpactLooping", loop); }
    void SetBlendSpecialAttackImpact(bool blend) { animator->SetBool("BlendSpecialAttackImpact", blend); }
    void SetSpecialAttackIdle(bool idle) { animator->SetBool("SpecialAttackIdle", idle); }
    bool IsSpecialAttackAnimationPlaying() const { return animator->GetBool("SpecialAttackPlaying"); }

    void Die();
    void Revive();
    bool IsDeathAnimationPlaying() const { return animator->GetBool("DeathPlaying"); }

    void StartMergeSourceAnimation(bool isThreeStar) { StartMerge("Merge Source", isThreeStar); }
    void StartMergeTargetAnimation(bool isThreeStar) { StartMerge("Merge Target", isThreeStar); }

    // For a figure that has just been shown: after a merge it makes an entrance.
    void SetStartMode(bool fromMerge) { animator->SetInteger("Start Mode", fromMerge ? 1 : 0); }
    void SetBattleSpeed(float speed) { animator->SetSpeed(speed); }
    void HideShadow() { GetNode().FindDescendant("Shadow")->SetActive(false); }
    void SetSpriteColor(const Color& color);

    // Shows the figure in shades of one colour.
    void ActivateSaturatedColor(const Color& color, float brightness);
    Node* GetSocket(CharacterSocket type) const;

    // Set by the template.
    Ref<Animator> animator;
    std::vector<Ref<SpriteRenderer>> meshes;
    Ref<Node> projectileSocket;
    Ref<Node> projectileHitSocket;
    ProjectileId projectile = ProjectileId::None;

private:
    void OnInitialize() override;
    void StartMerge(AnimatorId trigger, bool isThreeStar);

    Color spriteColor = Color::White();
};

// What sets one figure's movements apart from another's. The times are in seconds.
struct CharacterMotion {
    AttackStyle style = AttackStyle::Slash;
    float attackTime = 0.75f;
    float attackLength = 1.3f;

    auto operator<=>(const CharacterMotion&) const = default;
};

AnimatorController CharacterAnimations(const CharacterMotion& motion);

// `art` is a file such as "heroes/pip@midnight". Throws when there is none.
Character& BuildCharacter(Node& node, const std::string& art, int starLevel, const CharacterMotion& motion);

// An unknown skin gives the default one.
Load<Character> InstantiateAsyncCharacter(const UnitAsset& unit, int starLevel, Node& parent, int skinIndex);
