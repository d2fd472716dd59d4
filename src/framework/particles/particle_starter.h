// Lets off bursts of one particle system: at once, one by one, or by a timetable.
#pragma once

#include <vector>

#include "engine/physics/contact_listener.h"
#include "framework/events/typed_events.h"
#include "framework/particles/particle_brain.h"

class ParticleStarter : public Component {
public:
    struct DelayedBurst {
        float delay = -1; // seconds after the entry before; below -0.1 there is no wait at all
        int emit = 1;
    };

    void Burst() { Burst(burstAmount); }

    // A negative amount is as many as the system holds.
    void Burst(int amount);

    // These take effect in the next update, at a position in the world.
    void Burst(Vector3 position) { bursts.push_back(position); }
    void Burst(const Component& component);
    void Burst(const Collision& collision);
    void Burst(const ScorePosition& score) { Burst(score.position); }

    bool HasEmitArray() const { return !emitBursts.empty(); }

    Gradient StartGradient() const { return ParticleBrain(system).StartGradient(); }
    void SetStartGradient(Gradient gradient) { ParticleBrain(system).SetStartGradient(std::move(gradient)); }
    Color StartColor() const { return ParticleBrain(system).StartColor(); }
    void SetStartColor(Color color) { ParticleBrain(system).SetStartColor(color); }

    Ref<ParticleSystem> system;
    bool justPlay = true; // a burst at a position only plays the system there
    int burstAmount = 10;
    float betweenDelay = -1;              // above -1, particles come one at a time, this many seconds apart
    std::vector<DelayedBurst> emitBursts; // when there are any, they decide the amounts

private:
    void OnUpdate() override;
    Sequence Emit(int amount);

    std::vector<Vector3> bursts;
};
