// What animation clips call to let off particle effects.
#pragma once

#include <deque>
#include <vector>

#include "engine/events/event.h"
#include "engine/scene/node.h"

class ParticleSystem;

// The battle names the types; 0 is no effect.
enum class ParticleType;

struct ParticleEmitParameters {
    Vector3 sortingPosition;
    Vector3 position;
    Quaternion rotation{0, 0, 0, 0}; // all zeros, which also turns nothing, is not the identity
    Vector3 scale{1};
    bool overrideVelocity = false;
    Vector3 velocity;
};

struct ParticleAnimationParameter {
    enum class EventType { Idle = -1, Attack = 0 };

    ParticleType particleType{};
    bool useTransform = false; // plays at `transform` in place of `emitParameters`
    Ref<Node> transform;
    ParticleEmitParameters emitParameters;
    EventType type = EventType::Attack;
};

using ParticleAnimationParameterEvent = Event<const ParticleAnimationParameter&>;

// Passes a clip's call on to whoever plays the effects.
class ParticleAnimationEvents : public Component {
public:
    void ParticleEvent(int index);

    // Gives each parameter its event. Needed only for changes after the component's creation, or for listening before.
    void UpdateEventList() { events.resize(parameters.size()); }

    std::vector<ParticleAnimationParameter> parameters;
    std::deque<ParticleAnimationParameterEvent> events; // a vector would lose the listeners when it grows

protected:
    void OnCreated() override { UpdateEventList(); }
};

class ParticleAnimationEvent : public Component {
public:
    // Makes a copy of the system under `spawnPosition`.
    void SpawnParticle();
    void PlayParticle();
    void StopParticle();

    Ref<Node> spawnPosition;
    Ref<ParticleSystem> particleSystem;
};

class ParticleAnimationEventMultiple : public Component {
public:
    void SpawnParticle(int index);
    void PlayParticle(int index);
    void StopParticle(int index);

    Ref<Node> spawnPosition;
    std::vector<Ref<ParticleSystem>> particleSystem;
};
