// Small components that steer or trigger a particle system.
#pragma once

#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/scene/node.h"

class Rigidbody;

// Pulls the live particles towards a target.
class ParticleSeek : public Component {
public:
    Ref<Node> target;
    float force = 10;
    float dieDistance = 1; // a particle this near dies; a negative one kills none
    Ref<ParticleSystem> system;

private:
    void OnLateUpdate() override;
    Vector3 TargetInSimulation() const;
};

class EasyEmitParticles : public Component {
public:
    void EmitParticle(Vector3 worldPos);

    // These two also turn the system's shape, which stays turned.
    void EmitParticle(Vector3 worldPos, Vector3 worldRot);
    void EmitParticle(const Node& place) { EmitParticle(place.Position(), Math::ToEuler(place.Rotation())); }

    Ref<ParticleSystem> system;
    EmitParams param;
};

class SetParticleShapeRadius : public Component {
public:
    void SetRadius(float radius) { system->settings.shape.radius = radius; }
    void SetRadiusThickness(float thickness) { system->settings.shape.radiusThickness = thickness; }

    Ref<ParticleSystem> system;
};

// Shows effects and throws bodies apart, from where the node was when it started.
class Explode : public Component {
public:
    void Explosion();

    float explosionForce = 1;
    float explosionRadius = 1;
    std::vector<Ref<Rigidbody>> rigidBodies;
    std::vector<Ref<Node>> particles;
    Vector3 explodeOrigin;
    bool autoStart = false;

protected:
    void OnStart() override;
};
