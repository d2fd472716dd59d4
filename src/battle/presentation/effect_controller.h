// The hub of the battle's particle effects. It keeps a pool for each kind, and plays them in battle time.
#pragma once

#include <map>

#include "battle/presentation/particle_type.h"
#include "game/pools/prefab_pool.h"

class ComplexBurstParticleStarter;
class ParticleSystem;

// One playing effect.
class ComplexBurstParticle : public Component, public Pooled {
public:
    void Play(ComplexBurstParticleStarter& starter, Node& at);
    void Deactivate();
    void ShowParticles(bool show) { GetNode().SetActive(show); }

    // Set by the template.
    Ref<ParticleSystem> mainParticleSystem;
    bool useLifeTime = true;
    float lifeTime = 1;        // seconds of battle time
    bool followTarget = false; // and end when it is destroyed

private:
    void OnLateUpdate() override;

    Ref<ComplexBurstParticleStarter> controller;
    Ref<Node> target;
    float currentLifeTime = 0;
};

// Empty when nothing was played, and from the moment the effect is over.
using ParticleHandle = PoolHandle<ComplexBurstParticle>;

class ComplexBurstParticleStarter : public PrefabPool<ComplexBurstParticle> {
public:
    ParticleHandle Queue(Node* target);

    // Builds the first instance ahead of its use.
    void Preload();

private:
    bool isPreloaded = false;
};

class EffectController : public GameBehaviour {
public:
    // Plays nothing for `None`, for a type without a starter, or without a `position`.
    ParticleHandle PlayBurst(ParticleType type, Node* position);
    void PreloadEffect(ParticleType type);

    // Warns of a type that has none, other than `None`.
    ComplexBurstParticleStarter* GetParticleStarter(ParticleType type) const;

    // For the scene.
    void AddStarter(ParticleType type, Template effect);

private:
    void OnInitialize() override;

    std::map<ParticleType, Ref<ComplexBurstParticleStarter>> particleDictionary;
};

void BuildEffects(GameController& root);
