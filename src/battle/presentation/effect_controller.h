// The hub of the battle's particle effects. Each kind of effect has one starter: a burst starter shares one particle
// system and lets off single particles, a complex starter keeps a pool of whole effects and hands each out as a handle.
// It also keeps the pools of the rigs' glows and auras, and the stage effects.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "battle/presentation/particle_type.h"
#include "framework/assets/component_reference.h"
#include "framework/particles/effect_starter.h"
#include "framework/particles/particle_animation_events.h"
#include "game/pools/prefab_pool.h"

class ComplexBurstParticleStarter;
class EnemyGlowPool;
class LoopingParticlePool;
class ParticleSorter;
class ParticleSystem;
class WorldStageEffects;

// An effect that is playing and can be ended early.
class IParticle {
public:
    virtual void Deactivate() = 0;
    virtual void ShowParticles(bool show) = 0;

protected:
    ~IParticle() = default;
};

// Whoever plays effects and wants them loaded meanwhile. It raises `UnloadEffects` with itself when it goes.
class IEffectUser {
public:
    virtual ~IEffectUser() = default;
    virtual void LoadEffects() {}

    Event<IEffectUser&> UnloadEffects;
};

// One playing effect of a complex starter.
class ComplexBurstParticle : public GameBehaviour, public Pooled, public IParticle {
public:
    using GameBehaviour::Initialize;
    void Initialize(ComplexBurstParticleStarter& starter, Node& followed, const Vector3& sortingPosition);
    void Deactivate() override;
    void ShowParticles(bool show) override { GetNode().SetActive(show); }

    void SetBattleSpeed(float speed);
    float CurrentLifeTime() const { return currentLifeTime; }
    bool IsInitialized() const { return isInitialized; }

    // Set by the template.
    Ref<ParticleSystem> mainParticleSystem;
    bool useLifeTime = true;
    float lifeTime = 1; // seconds of battle time
    bool stopParticleInLifeTime = false;
    float stopParticleTime = 0.5f; // seconds of life left when the emission stops
    bool followTarget = false;     // and end when the target is destroyed
    bool followRotation = false;
    bool inheritTargetScale = false;
    Ref<ParticleSorter> optionalParticleSorter;

private:
    void OnLateUpdate() override;

    Ref<Node> target;
    bool stoppedParticle = false;
    bool isInitialized = false;
    Ref<ComplexBurstParticleStarter> controller;
    float currentLifeTime = 0;
    float battleSpeed = 1;
};

// Empty when nothing was played, and from the moment the effect is over: a late call cannot reach the next user.
using ParticleHandle = PoolHandle<ComplexBurstParticle>;

class IParticleStarter {
public:
    virtual ParticleType Type() const = 0;

    // At the target's place, sorted by its position unless a sorting position is given. None without a target.
    virtual ParticleHandle Queue(Node* target) = 0;
    virtual ParticleHandle Queue(Node* target, const Vector3& sortingPosition) = 0;
    virtual ParticleHandle Queue(const ParticleEmitParameters& parameters) = 0;

    // The effect stays loaded while it has users. A user counts once, however often it registers.
    virtual void RegisterUser(IEffectUser& user) = 0;
    virtual void UnRegisterUser(IEffectUser& user) = 0;
    virtual int UserCount() const = 0;

    virtual void SetBattleSpeed(float /*speed*/) {}

    // What holds the starter's subscriptions.
    virtual Object& Owner() = 0;

protected:
    ~IParticleStarter() = default;
};

struct QueuedBurst {
    ParticleEmitParameters parameters;
};

// Lets off one particle of a shared system for each burst, after the frame's other updates. Bursts have no handle.
class BurstParticleStarter : public ParticleEffectStarter<QueuedBurst>, public IParticleStarter {
public:
    ParticleType Type() const override { return type; }
    ParticleHandle Queue(Node* target) override;
    ParticleHandle Queue(Node* target, const Vector3& sortingPosition) override;
    ParticleHandle Queue(const ParticleEmitParameters& parameters) override;
    using ParticleEffectStarter<QueuedBurst>::Queue;

    void RegisterUser(IEffectUser& user) override;
    void UnRegisterUser(IEffectUser& user) override;
    int UserCount() const override { return static_cast<int>(users.size()); }
    void SetBattleSpeed(float speed) override;
    Object& Owner() override { return *this; }

    // The system that the starter was authored with.
    void SetAuthoredSystem(ParticleSystem& system);

    bool IsLoaded() const { return static_cast<bool>(control); }
    int PendingBursts() const { return static_cast<int>(bursts.size()); }

    // Set by the template. Without a reference, the authored system is loaded from the start.
    ParticleType type = ParticleType::None;
    ParticleSystemReference reference;

private:
    void OnCreated() override;
    void OnDestroyed() override { ReleaseLoaded(); }
    void HandleBurst(const QueuedBurst& burst) override;
    void OnLoaded(ParticleSystem* loaded);
    void ReleaseLoaded();

    std::set<IEffectUser*> users;
    EmitParams emitParams{.applyShapeToPosition = true};
    bool hasAuthoredSystem = false;
    bool isLoading = false;
    float battleSpeed = 1;
};

// A pool of whole effects, each of which lives for its own time and may follow its target.
class ComplexBurstParticleStarter : public PrefabPool<ComplexBurstParticle>, public IParticleStarter {
public:
    ParticleType Type() const override { return type; }

    // None without a target, or while the template is not loaded.
    ParticleHandle Queue(Node* target) override;
    ParticleHandle Queue(Node* target, const Vector3& sortingPosition) override;
    ParticleHandle Queue(const ParticleEmitParameters& parameters) override;

    void RegisterUser(IEffectUser& user) override;
    void UnRegisterUser(IEffectUser& user) override;
    int UserCount() const override { return static_cast<int>(users.size()); }
    Object& Owner() override { return *this; }

    bool IsLoaded() const { return static_cast<bool>(prefab); }

    // Set by the template: the authored `prefab`, or else a reference that is loaded while there are users.
    ParticleType type = ParticleType::None;
    ComponentReference<ComplexBurstParticle> reference;

private:
    void OnDestroyed() override { ReleaseLoaded(); }
    ComplexBurstParticle* Take(Node& target, const Vector3& sortingPosition);
    void ReleaseLoaded();

    std::set<IEffectUser*> users;
    bool isLoading = false;
};

class EffectController : public GameBehaviour {
public:
    // Nothing for `None`, or for a type without a starter. `position` is where the effect plays; the sorting position
    // is its own unless one is given. Bursts of burst starters give no handle.
    ParticleHandle PlayBurst(ParticleType type, Node* position, std::optional<Vector3> sortingPosition = {});
    ParticleHandle PlayBurst(ParticleType type, const ParticleEmitParameters& parameters);

    // None for `None`; for a type without a starter also a warning.
    IParticleStarter* GetParticleStarter(ParticleType type) const;

    // Keeps the effect loaded until the user raises its `UnloadEffects`. Nothing for a type without a starter.
    void PreloadEffect(ParticleType type, IEffectUser& user);

    // For the scene. A type may have one starter only.
    BurstParticleStarter& AddBurstStarter(ParticleType type, const ParticleDefinition& look);
    ComplexBurstParticleStarter& AddStarter(ParticleType type, Template effect);

    std::vector<Ref<BurstParticleStarter>> burstParticles;
    std::vector<Ref<ComplexBurstParticleStarter>> complexParticles;
    Ref<LoopingParticlePool> epicAuraPool;
    Ref<LoopingParticlePool> legendaryAuraPool;
    Ref<LoopingParticlePool> mergeGlowPool;
    Ref<LoopingParticlePool> merge3StarGlowPool;
    Ref<LoopingParticlePool> cloneEffectPool;
    Ref<EnemyGlowPool> enemyGlowPool;
    Ref<WorldStageEffects> worldStageEffects;

private:
    void OnInitialize() override;
    void SetBattleSpeed(float speed);
    void Map(ParticleType type, IParticleStarter& starter);

    std::map<ParticleType, IParticleStarter*> particleDictionary; // the starters are children of the controller
};

void BuildEffects(GameController& root);
