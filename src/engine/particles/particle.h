// One live particle, in the space of its system's simulation.
#pragma once

#include <array>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/render/mesh.h"

class Sprite;
struct ParticleDefinition;

struct Particle {
    Vector3 position;
    Vector3 velocity;
    float remainingLifetime = 0; // at 0 or less it dies in the next step
    float startLifetime = 0;

    // The emitter's axes when the particle was born, which carry its turn, mirroring and scale.
    glm::mat3 axes{1};
    float size = 1;
    float rotation = 0;
    float spin = 0;
    Color color = Color::White();
    float variation = 0; // from 0 to 1: chooses the sprite and the phase of the sway

    // From 0 at birth to 1.
    float Progress() const { return 1 - Math::Clamp01(remainingLifetime / startLifetime); }

    void Step(const ParticleDefinition& definition, Vector3 down, float dragFactor, float seconds);
    std::array<Vertex, 4> Quad(const ParticleDefinition& definition, const Sprite& sprite) const;
};
