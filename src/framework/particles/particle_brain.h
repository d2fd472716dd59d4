// Prepares one particle system for bursts, and sets the colours that its particles start with.
#pragma once

#include "engine/particles/particle_system.h"

class ParticleBrain {
public:
    explicit ParticleBrain(Ref<ParticleSystem> system = {}) : system(std::move(system)) {}
    virtual ~ParticleBrain() = default;

    // Its particles stay where they are emitted, and it emits only when asked.
    virtual void SetupForBursting();

    // Each particle takes a random point of the gradient.
    Gradient StartGradient() const;
    void SetStartGradient(Gradient gradient);

    Color StartColor() const { return StartGradient().Evaluate(1); }
    void SetStartColor(Color color);

    Ref<ParticleSystem> system;
};
