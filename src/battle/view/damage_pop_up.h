// The numbers that rise from a unit when it is hurt or healed.
#pragma once

#include "battle/traits/trait_type.h"
#include "battle/units/team.h"
#include "engine/math/animation_curve.h"
#include "engine/math/color.h"
#include "framework/numbers/big_value.h"
#include "framework/values/min_max.h"
#include "game/pools/prefab_pool.h"

class Animator;
class DamagePopUpController;
class Image;
class SetTextRich;
class TraitIcon;

struct DamagePopUpSettings {
    // The curve maps an amount's place in the first range to a scale in the second.
    MinMaxFloat scaleDamageValues;
    MinMaxFloat scaleDamageMinMaxScale;
    AnimationCurve scaleCurve;

    // The numbers over the player's own units are the quieter ones.
    float playerScale = 1;
    float playerOpacity = 1;

    Color playerDamageColor = Color::White();
    Color enemyDamageColor{1, 0, 0};
    Color healColor{0, 1, 0};
    Color fireColor{1, 0.92f, 0.016f};

    RECORD(DamagePopUpSettings, scaleDamageValues, scaleDamageMinMaxScale, scaleCurve, playerScale, playerOpacity,
           playerDamageColor, enemyDamageColor, healColor, fireColor);

    static DamagePopUpSettings Authored();

    float GetScale(float amount, Team team) const;
    Color GetColor(TraitType trait, Team team) const;
};

class DamagePopUp : public GameBehaviour {
public:
    void Show(DamagePopUpController& pool, const Vector3& position, const BigValue& amount, TraitType trait, Team team);

    // The clip must end by calling this, or the pool grows for ever.
    void Close();
    void HandlePosition() { SetPosition(spawnPosition); }

    // Set by the template.
    Ref<Animator> animator;
    Ref<SetTextRich> value;
    Ref<TraitIcon> traitIcon;
    Ref<Node> scale;
    float traitIconHorizontalOffset = 10;

private:
    void OnInitialize() override;
    void SetBattleSpeed(float speed);
    void ShowIcon(TraitType trait);

    Ref<DamagePopUpController> controller;
    Vector3 spawnPosition;
    Vector3 defaultScale;
};

class DamagePopUpController : public PrefabPool<DamagePopUp> {
public:
    // Builds a few ahead of the first battle.
    void PreparePopUps();

    // `team` is that of the unit over which the number appears.
    DamagePopUp& Spawn(const Vector3& position, const BigValue& amount, TraitType trait, Team team);

private:
    void OnLateUpdate() override;
};

// The pool, on a new child of a parent that is in world units.
DamagePopUpController& BuildDamagePopUps(Node& parent);
