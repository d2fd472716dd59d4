// The particles that carry a reward to its counter: coins, gems, pass experience and arena energy, each from its own
// emitter.
#pragma once

#include <optional>

#include "economy/rewards/reward_type.h"
#include "engine/math/animation_curve.h"
#include "framework/math/curves.h"
#include "game/root/game_behaviour.h"

class ParticleSystem;

// Draws the live particles of its system towards a target, and lets each die there.
class ParticleAttractorMove : public Component {
public:
    // From `position`, round(amountScaler(amount)) at once.
    void PlayBurst(int amount, const Vector3& position);
    // From `position`, amountScaler(amount) a second.
    void PlayOverTime(int amount, const Vector3& position);
    void Play();

    Node* Target() const { return target.Get(); }
    void SetTarget(Node* value) { target = value; }

    Ref<ParticleSystem> particleSystem;
    Ref<Node> target;
    float speed = 5; // world units a second
    ScaledCurve amountScaler{10, 9500, 50};
    // Once for each particle that dies at the target.
    Event<> onTargetReached;
    float lifetimeLossOnTarget = 100; // a second
    float targetDistance = 1;
    bool useCurve = false;
    AnimationCurve movementCurve = AnimationCurve::Constant(1); // by the particle's age from 0 to 1
    float maxLifetime = 1;

private:
    void OnLateUpdate() override;
    void Attract(float seconds);
    void MoveEmitter(const Vector3& position);

    int numParticlesAlive = 0;
};

class UI_TargetedParticles : public GameBehaviour {
public:
    void Fire(int amount, const Vector3& start, Node& target, std::optional<float> speed = {});
    // The last amount again, from here.
    void FireAgain();

    Ref<ParticleSystem> particles;
    Ref<ParticleAttractorMove> seeker;
    int amountToFire = 25;
    float fallbackSpeed = 10;
};

class UI_Particles : public GameBehaviour {
public:
    // Only medium and hard currency and pass experience fly; the sound plays for them even without an emitter.
    void Fire(RewardType type, Node* source, Node& target, int amount, std::optional<float> speed = {});

    Ref<UI_TargetedParticles> mediumCurrency;
    Ref<UI_TargetedParticles> hardCurrency;
    Ref<UI_TargetedParticles> battlePassExperience;
    Ref<UI_TargetedParticles> eventEnergy; // fired by the energy video button itself

private:
    void OnInitialize() override;
};

UI_Particles& BuildParticles(Node& node);
