// The numbers, texts and looks of every trait, from battle/traits.json. Times are in seconds.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/grid/grid_walker.h"
#include "battle/presentation/character_skin.h"
#include "battle/presentation/character_socket.h"
#include "battle/presentation/particle_type.h"
#include "battle/traits/trait_type.h"
#include "engine/assets/template_reference.h"
#include "engine/math/animation_curve.h"
#include "engine/math/color.h"
#include "engine/render/sprite.h"
#include "framework/motion/camera_shake.h"
#include "framework/values/min_max.h"
#include "framework/values/percentage.h"
#include "game/audio/audio_ids.h"

// Named after the shape that it covers. The value is ten times the reach in squares.
NAMED_ENUM(TraitRangeType, Plus = 10, Square = 15, Rhombus = 20, BigSquare = 25, GiantCircle = 30, GiantSquare = 35,
           HalfField = 50);

// Keeps the shape as it was chosen and turns it into a reach only when asked, so the two can't
// disagree.
struct TraitRange {
    TraitRangeType type = TraitRangeType::Plus;

    RECORD(TraitRange, type);

    // The cast comes before the division to keep the half squares: Square is 15 and gives 1.5,
    // where whole numbers would give 1.
    float Range() const { return static_cast<float>(type) / 10; }
};

// What the settings of every trait share. The concrete types add their own numbers, and code that
// knows only a TraitType gets them through this base from TraitSettings::GetTrait.
struct BaseTraitSettings {
    static constexpr int ShadesCount = 5;
    // These two split the values of TraitType into three bands: Taunt, 17, is ordinary,
    // Earthquake, 500, is legendary, and StunEffect, 1006, is an effect. A new type has to get a
    // value inside the band that it belongs to.
    static constexpr int legendaryTraitTypeSeparator = 500;
    // An effect's value is this number plus that of the ordinary trait of the same name: Stun is 6
    // and StunEffect 1006, Taunt is 17 and TauntEffect 1017.
    static constexpr int effectTraitTypeSeperator = 1000;

    std::array<Color, ShadesCount> colorScheme; // for the widgets, from light to dark
    Color activeColor = Color::White();         // tints the unit while the trait acts
    float switchToActiveTime = 0.2f;
    float switchToInactiveTime = 0.5f;
    std::string title;
    std::string description;
    Sprite icon;

    RECORD(BaseTraitSettings, colorScheme, activeColor, switchToActiveTime, switchToInactiveTime, title, description,
           icon);

    virtual ~BaseTraitSettings() = default;
    // The key that TraitSettings::GetTrait searches by. It is fixed in code, not read from the
    // data, and must be unique, since the search stops at the first match.
    virtual TraitType Trait() const = 0;
};

// The families

struct BaseLegendarySettings : BaseTraitSettings {
    // Camera shake that every legendary trait can set for itself: Barrage, Earthquake and
    // SuperShield inherit it.
    CameraShake::ShakeData shake;
    float backgroundShakeIntensity = 1;

    DERIVED_RECORD(BaseLegendarySettings, BaseTraitSettings, shake, backgroundShakeIntensity);
};

// Shared by BatSonar and SmashAttack, which strike an area again and again. A default changed here
// changes both, unless the data sets its own value.
struct BaseAoeAttackSettings : BaseTraitSettings {
    ParticleType particle = ParticleType::None;
    // Reaches 2.5 squares by default.
    TraitRange areaOfAttackRange{TraitRangeType::BigSquare};
    float damageMultiply = 1;
    float initialChargeTime = 0;
    float rechargeTime = 2;

    DERIVED_RECORD(BaseAoeAttackSettings, BaseTraitSettings, particle, areaOfAttackRange, damageMultiply,
                   initialChargeTime, rechargeTime);
};

// For damage that repeats at an interval. FireEffectSettings builds on it, while InfernoSettings
// has fields of its own for the same purpose.
struct BaseDotTraitSettings : BaseTraitSettings {
    float interval = 2;
    float damage = 0.15f; // a share of the source's

    DERIVED_RECORD(BaseDotTraitSettings, BaseTraitSettings, interval, damage);
};

// Of an effect whose length changes each time that it is renewed.
struct RenewableEffectSettings : BaseTraitSettings {
    // The two ends between which DurationAfter picks. While they are equal, as by default, the
    // curve makes no difference and the effect lasts 2 seconds each time.
    MinMaxFloat duration{2, 2};
    AnimationCurve curve; // from the share of the most renewals to a place in `duration`

    DERIVED_RECORD(RenewableEffectSettings, BaseTraitSettings, duration, curve);

    // The renewal count that stands for the right end of the curve. Each effect stores it under a
    // field name of its own, so it is asked for through this method.
    virtual int MaxRenewals() const = 0;
    float DurationAfter(int renewals) const;
};

// For traits that swap the unit's figure. Go through GetCharacterReference instead of indexing the
// array, as it turns a star level into an index and checks the range.
struct BaseCharacterChangeSettings : BaseTraitSettings {
    // The size matches three star levels. One more level would get an empty reference until the
    // array grows.
    std::array<CharacterReference, 3> characterReferences; // by star level

    DERIVED_RECORD(BaseCharacterChangeSettings, BaseTraitSettings, characterReferences);

    // Empty for a star level that there is not.
    CharacterReference GetCharacterReference(int starLevel) const;
};

// The traits

struct BarrageSettings : BaseLegendarySettings {
    // Not to be mixed up with `numberOfHits`: this one spaces the volleys, that one sets how long
    // each of them is.
    int hitsNeeded = 1;   // between two volleys
    int numberOfHits = 2; // in one volley
    float traitHitCooldown = 0.1f;
    float anticipationTime = 0.5f;
    Percentage damage; // of each shot, as a share of the unit's

    DERIVED_RECORD(BarrageSettings, BaseLegendarySettings, hitsNeeded, numberOfHits, traitHitCooldown, anticipationTime,
                   damage);

    TraitType Trait() const override { return TraitType::Barrage; }
};

// Area, damage factor and charge times come from the base. Only the scream, its delay and the
// landing sound are its own.
struct BatSonarSettings : BaseAoeAttackSettings {
    float screamSampleDelay = 0.7f;
    AudioSampleID screamSample = AudioSampleID::Trait_BatSonarScream;
    AudioSampleID batLandSample = AudioSampleID::Trait_BatSonarLand;

    DERIVED_RECORD(BatSonarSettings, BaseAoeAttackSettings, screamSampleDelay, screamSample, batLandSample);

    TraitType Trait() const override { return TraitType::BatSonar; }
};

// Turns a kill count into a power level that starts at 0; the look built for this trait has
// separate parts for the second and third power.
struct BloodlustTraitSettings : BaseTraitSettings {
    CharacterSocket socket = CharacterSocket::Head;
    TemplateReference bloodLustEffectParticle;
    // Must ascend, because the search takes the first margin that is not below the kill count. The
    // last entry is no limit, as higher counts stay on the last level. With the default of three
    // zeros, no kills give level 0 and a single kill already gives level 2.
    std::vector<int> effectKillMargins{0, 0, 0}; // the most kills of each power level
    float percentageIncrease = 0.1f;             // for each kill

    DERIVED_RECORD(BloodlustTraitSettings, BaseTraitSettings, socket, bloodLustEffectParticle, effectKillMargins,
                   percentageIncrease);

    TraitType Trait() const override { return TraitType::Bloodlust; }

    // From 0, or -1 without margins.
    int GetEffectLevelForKills(int kills) const;
    // A developer's check: logs the level, counted from 1, that each kill count up to nine reaches.
    void TestEffectMargins() const;
};

// A chain is bounded twice: by `maxChain`, and by the damage, which shrinks with every hit until
// JumpDamage gives 0.
struct ChainHitSettings : BaseTraitSettings {
    int rangeX = 2;
    int rangeY = 2;
    // The default of 4 leaves three jumps after the first hit.
    int maxChain = 4;              // counting the first hit
    // Taken off the full damage each time, not off what the last jump had left. With the defaults
    // the last jump follows three hits and keeps 100 - 3 * 30 = 10 per cent.
    float damageReducePerHit = 30; // per cent

    DERIVED_RECORD(ChainHitSettings, BaseTraitSettings, rangeX, rangeY, maxChain, damageReducePerHit);

    TraitType Trait() const override { return TraitType::ChainHit; }

    // Of the jump that follows `hitCount` hits. Never below 0.
    float JumpDamage(float damage, int hitCount) const;
};

// The two shares run in opposite directions: a higher `damage` makes the copy weaker, a higher
// `health` makes it tougher.
struct CloneSettings : BaseTraitSettings {
    float damage = 0.5f; // taken off the copy's damage factor
    float health = 0.5f; // a share of the original's
    // May stay empty, in which case a TraitMarker made from it shows nothing.
    TemplateReference cloneIndicator;
    Color cloneSaturatedColor = Color::Magenta();
    float cloneSaturatedColorBrightness = 1.5f;
    ParticleType particle = ParticleType::CloneTrait;
    bool playParticleOnCloneRemoval = true;

    DERIVED_RECORD(CloneSettings, BaseTraitSettings, damage, health, cloneIndicator, cloneSaturatedColor,
                   cloneSaturatedColorBrightness, particle, playParticleOnCloneRemoval);

    TraitType Trait() const override { return TraitType::Clone; }
};

struct CounterAttackSettings : BaseTraitSettings {
    float flashDelay = 0.3f;
    float chance = 0.1f;
    float counterDuration = 0.5f;
    float counterDamageDealtTime = 0.25f;

    DERIVED_RECORD(CounterAttackSettings, BaseTraitSettings, flashDelay, chance, counterDuration,
                   counterDamageDealtTime);

    TraitType Trait() const override { return TraitType::CounterAttack; }
};

// The impact comes `attackTime` seconds after the start, so a change to it also calls for a look
// at the delays of the two sounds.
struct EarthquakeSettings : BaseLegendarySettings {
    int hitsNeeded = 2;
    float damageMultiply = 1;
    float attackTime = 2; // from the start to the impact
    bool playParticleInCenter = false;
    // By default 2.5 squares, the same as the area attacks, but set apart from them: this type
    // does not build on BaseAoeAttackSettings.
    TraitRange areaOfAttackRange{TraitRangeType::BigSquare};
    IgnoreRange areaOfAttackRangeIgnore = IgnoreRange::HORIZONTAL;
    DelayedAudioSample startSoundSampleId{AudioSampleID::Trait_Jump};
    DelayedAudioSample endSoundSampleId{AudioSampleID::Trait_Explosion};
    ParticleType particleType = ParticleType::Earthquake;

    DERIVED_RECORD(EarthquakeSettings, BaseLegendarySettings, hitsNeeded, damageMultiply, attackTime,
                   playParticleInCenter, areaOfAttackRange, areaOfAttackRangeIgnore, startSoundSampleId,
                   endSoundSampleId, particleType);

    TraitType Trait() const override { return TraitType::Earthquake; }
};

// Adds only the look and where it sits on the body. Interval and damage come from the base, so by
// default the bearer takes 0.15 of the source's damage every 2 seconds.
struct FireEffectSettings : BaseDotTraitSettings {
    ParticleType particleType = ParticleType::FireEffectTrait;
    CharacterSocket socket = CharacterSocket::Hip;

    DERIVED_RECORD(FireEffectSettings, BaseDotTraitSettings, particleType, socket);

    TraitType Trait() const override { return TraitType::FireEffect; }
};

// Has nothing beyond the shared fields. The numbers of the burning itself are in
// FireEffectSettings.
struct FireTraitSettings : BaseTraitSettings {
    TraitType Trait() const override { return TraitType::Fire; }
};

struct HealOnKillSettings : BaseTraitSettings {
    ParticleType healParticle = ParticleType::HealOnKillTrait;
    CharacterSocket particleSocket = CharacterSocket::Head;
    float particleDuration = 0; // engine time
    // At 0.1, a unit with a maximum of 500 gets 50 back, however much health it has left.
    float healAmount = 0.1f;    // a share of the maximum health
    AudioSampleID soundSampleId = AudioSampleID::Trait_Heal;

    DERIVED_RECORD(HealOnKillSettings, BaseTraitSettings, healParticle, particleSocket, particleDuration, healAmount,
                   soundSampleId);

    TraitType Trait() const override { return TraitType::HealOnKill; }
};

struct HealSettings : BaseTraitSettings {
    float healCooldown = 1;
    // Measured on the healer, not on the target: a healer with a maximum of 800 gives 400 at the
    // default, even to a unit with far less health.
    float healAmount = 0.5f; // a share of the healer's maximum health
    float targetHealthThreshold = 0.5f;
    // A larger value makes a slower flight, as this is a time and not a speed.
    float healProjectileSpeed = 0.015f; // the time of the flight
    ParticleType healParticle = ParticleType::HealOnKillTrait;
    CharacterSocket particleSocket = CharacterSocket::Head;

    DERIVED_RECORD(HealSettings, BaseTraitSettings, healCooldown, healAmount, targetHealthThreshold,
                   healProjectileSpeed, healParticle, particleSocket);

    TraitType Trait() const override { return TraitType::Heal; }
};

// Has its own interval and damage instead of those of BaseDotTraitSettings, so a new default there
// does not reach it. Its damage default is higher, 0.2 against 0.15.
struct InfernoSettings : BaseTraitSettings {
    ParticleType particle = ParticleType::InfernoTrait;
    CharacterSocket socket = CharacterSocket::Hip;
    // Reaches 1.5 squares by default.
    TraitRange range{TraitRangeType::Square};
    float damage = 0.2f; // a share of the unit's
    float interval = 2;

    DERIVED_RECORD(InfernoSettings, BaseTraitSettings, particle, socket, range, damage, interval);

    TraitType Trait() const override { return TraitType::Inferno; }
};

// The figure after the revival comes from the base's array by star level; the rest here is about
// the revival itself.
struct ResurrectSettings : BaseCharacterChangeSettings {
    ParticleType particleType = ParticleType::ResurrectTrait;
    float healAmount = 0.5f; // a share of the maximum health
    // Changing it also changes how long the burst is seen.
    float immuneTime = 1;    // the burst lasts as long
    AudioSampleID soundSampleId = AudioSampleID::Trait_Heal;

    DERIVED_RECORD(ResurrectSettings, BaseCharacterChangeSettings, particleType, healAmount, immuneTime, soundSampleId);

    TraitType Trait() const override { return TraitType::Resurrect; }
};

struct ShieldEffectsSettings : BaseTraitSettings {
    // A bearer with a maximum of 1000 gets a shield of 300 at the default. The bearer's health
    // counts, not that of the unit the shield comes from.
    float shiledSize = 0.3f; // a share of the bearer's maximum health
    CharacterSocket socket = CharacterSocket::Head;

    DERIVED_RECORD(ShieldEffectsSettings, BaseTraitSettings, shiledSize, socket);

    TraitType Trait() const override { return TraitType::ShieldEffect; }
};

// Holds only the sound. The size of the shield is in ShieldEffectsSettings.
struct ShieldSettings : BaseTraitSettings {
    AudioSampleID shieldActivation = AudioSampleID::Silent;

    DERIVED_RECORD(ShieldSettings, BaseTraitSettings, shieldActivation);

    TraitType Trait() const override { return TraitType::Shield; }
};

// Needs no fields beyond the base's, and exists as a type so that it has its own entry in the data
// and its own answer from Trait.
struct SmashAttackSettings : BaseAoeAttackSettings {
    TraitType Trait() const override { return TraitType::SmashAttack; }
};

struct SplashTraitSettings : BaseTraitSettings {
    // Plus is a reach of one square, the smallest of the shapes.
    TraitRange splashRange{TraitRangeType::Plus};

    DERIVED_RECORD(SplashTraitSettings, BaseTraitSettings, splashRange);

    TraitType Trait() const override { return TraitType::Splash; }
};

struct StunEffectSettings : RenewableEffectSettings {
    TemplateReference particle; // must not loop: it stays between two stuns
    CharacterSocket socket = CharacterSocket::Head;
    // The end of the curve's scale: at 5, the fifth renewal reads the curve at 1 and the first at
    // 0.2.
    int maxStunHits = 5;

    DERIVED_RECORD(StunEffectSettings, RenewableEffectSettings, particle, socket, maxStunHits);

    TraitType Trait() const override { return TraitType::StunEffect; }
    int MaxRenewals() const override { return maxStunHits; }
};

// Has only the shared fields. How long a stun lasts and how it looks is set in StunEffectSettings.
struct StunTraitSettings : BaseTraitSettings {
    TraitType Trait() const override { return TraitType::Stun; }
};

struct SuperShieldSettings : BaseLegendarySettings {
    int hitsNeeded = 2;
    int opponentsNeededToInitTrait = 2;
    // The default of 1 covers three rows: the unit's own, the one above and the one below.
    int yRange = 1;             // rows on either side of the unit's
    float projectileDamage = 1; // of each hit, as a share of the unit's
    float projectileTick = 0.1f;
    AnimationCurve projectileMovementCurve;
    // At 0.5 a flight one way takes 2 seconds. The default of 0 means no movement, so the data has
    // to set a value.
    float projectileMovementSpeed = 0;     // one-way flights a second
    float projectileDamageRadius = 1.5f;   // squares
    // Half a step is enough because the catcher is at worst midway between two frames: a step of
    // 0.8 units passes it with 0.4 on either side, which 0.5 still catches.
    float projectilePickUpDistance = 0.5f; // world units; at least half the way flown in a frame
    float shootDelay = 0.32f;
    float delayAfterPickUp = 1.517f;
    // One for each star level, like the looks that RegisterTraitLooks makes, so another level
    // needs a larger array here as well.
    std::array<TemplateReference, 3> projectilePrefabs; // by star level
    AudioSampleID throwSampleID = AudioSampleID::Silent;
    AudioSampleID catchSampleID = AudioSampleID::Silent;
    AudioSampleID flyingSampleID = AudioSampleID::Silent;

    DERIVED_RECORD(SuperShieldSettings, BaseLegendarySettings, hitsNeeded, opponentsNeededToInitTrait, yRange,
                   projectileDamage, projectileTick, projectileMovementCurve, projectileMovementSpeed,
                   projectileDamageRadius, projectilePickUpDistance, shootDelay, delayAfterPickUp, projectilePrefabs,
                   throwSampleID, catchSampleID, flyingSampleID);

    TraitType Trait() const override { return TraitType::SuperShield; }
};

struct TauntEffectSettings : RenewableEffectSettings {
    // Plays the same part as `maxStunHits` does for stuns: it scales the curve of the base through
    // MaxRenewals.
    int maxTaunts = 5;

    DERIVED_RECORD(TauntEffectSettings, RenewableEffectSettings, maxTaunts);

    TraitType Trait() const override { return TraitType::TauntEffect; }
    int MaxRenewals() const override { return maxTaunts; }
};

// Reach and timing of the trait. How long a taunted unit stays so is set in TauntEffectSettings.
struct TauntSettings : BaseTraitSettings {
    TraitRange range{TraitRangeType::BigSquare};
    float initialChargeTime = 0;
    float rechargeTime = 2;

    DERIVED_RECORD(TauntSettings, BaseTraitSettings, range, initialChargeTime, rechargeTime);

    TraitType Trait() const override { return TraitType::Taunt; }
};

struct TeleportSettings : BaseTraitSettings {
    TemplateReference landingIndication;
    // Both particles default to None and are set apart, so that leaving and landing can look
    // different.
    ParticleType teleportParticlesOrigin = ParticleType::None;
    ParticleType teleportParticlesTarget = ParticleType::None;

    DERIVED_RECORD(TeleportSettings, BaseTraitSettings, landingIndication, teleportParticlesOrigin,
                   teleportParticlesTarget);

    TraitType Trait() const override { return TraitType::Teleport; }
};

// One member for each trait with settings. A new trait needs its member, its name in the record
// below and its address in the list inside GetTrait; without the last, GetTrait logs an error and
// answers none.
struct TraitSettings {
    BarrageSettings barrage;
    BatSonarSettings batSonar;
    BloodlustTraitSettings bloodlust;
    ChainHitSettings chainHit;
    CloneSettings clone;
    CounterAttackSettings counterAttack;
    EarthquakeSettings earthquake;
    FireEffectSettings fireEffect;
    FireTraitSettings fire;
    HealOnKillSettings healOnKill;
    HealSettings heal;
    InfernoSettings inferno;
    ResurrectSettings resurrect;
    ShieldEffectsSettings shieldEffect;
    ShieldSettings shield;
    SmashAttackSettings smashAttack;
    SplashTraitSettings splash;
    StunEffectSettings stunEffect;
    StunTraitSettings stun;
    SuperShieldSettings superShield;
    TauntEffectSettings tauntEffect;
    TauntSettings taunt;
    TeleportSettings teleport;

    RECORD(TraitSettings, barrage, batSonar, bloodlust, chainHit, clone, counterAttack, earthquake, fireEffect, fire,
           healOnKill, heal, inferno, resurrect, shieldEffect, shield, smashAttack, splash, stunEffect, stun,
           superShield, tauntEffect, taunt, teleport);

    // Returns a new object by value. Whoever keeps pointers from GetTrait must keep this object in
    // place too, since they point into it.
    static TraitSettings Authored();

    // Logs an error and answers none for a type without settings, such as `None`.
    const BaseTraitSettings* GetTrait(TraitType type) const;
};
