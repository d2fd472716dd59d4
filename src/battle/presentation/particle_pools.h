// Pools of effects that are lent out and given back, and the draw order of an effect's particles among the sprites.
#pragma once

#include <vector>

#include "engine/sequences/sequence.h"
#include "game/pools/prefab_pool.h"

class ParticleSystem;
class SortingGroup;

// Looping effects that rigs borrow and attach to a socket: the rarity auras, the merge glows, the clone's look.
class LoopingParticlePool : public PrefabPool<ParticleSystem> {
public:
    // Shown and playing.
    ParticleSystem& Activate();

    // The item takes the layer of the target, all the way down, and sits at the target's place.
    static void SetParent(ParticleSystem& item, Node& target);

    // Back under the pool unless the game is quitting; stopped and hidden in every case.
    void Deactivate(ParticleSystem& item, bool hide = true);

    bool IsQuitting() const { return isQuitting; }

private:
    void OnQuit() override { isQuitting = true; }

    bool isQuitting = false;
};

class EffectPool;

// An effect that goes back to its pool a fixed time after it was shown.
class EffectPoolTimedObject : public Component {
public:
    virtual void Animate() { Animate(time); }
    // A release that is pending is put off.
    virtual void Animate(float seconds);
    virtual void Release();

    float time = 3; // seconds of engine time
    Ref<EffectPool> parent;

protected:
    virtual Sequence ReleaseAfter(float seconds);

private:
    SequenceHandle release;
};

// Places pooled effects for a while. For authored events: the battle itself does not call these.
class EffectPool : public PrefabPool<EffectPoolTimedObject> {
public:
    virtual void Handle(const Vector3& position);
    virtual void Handle(const Vector3& position, const Vector3& localRotation);
    EffectPoolTimedObject& SpawnEffect(const Vector3& position);
    void Release(EffectPoolTimedObject& effect);

    bool overrideTime = false;
    float time = 3;
    bool hideEffectWhenDone = true;

protected:
    // New instances go to the top of the scene.
    void OnInitialize() override;
};

struct EffectPoolArrayInfo {
    int index = 0;
    Vector3 position;
};

// Picks one of several pools by a number that counts from `offset`.
class EffectPoolArray : public Component {
public:
    void Handle(const EffectPoolArrayInfo& info);

    std::vector<Ref<EffectPool>> array;
    int offset = 1;
};

// Keeps an effect's particles in the draw order of the sprites about them.
class ParticleSorter : public Component {
public:
    // The order of the sprites at the position, with `orderAddition` and each renderer's recorded order on top.
    void UpdateSortingOrder(const Vector3& sortingPosition);
    void UpdateSortingLayer(int layer);

    // Collects the particle renderers below, and records their present orders.
    void SetRequiredComponents();

    std::vector<Ref<ParticleSystem>> particleSystemRenderers;
    int orderAddition = 0;
    std::vector<int> rendererSortingOrders;
};

// Marks the looks of fire.
class FireEffectParticle : public Component {
public:
    Ref<SortingGroup> sortingGroup;
};
