/*
 * Steers live particles each frame, emits at given places, and sets off explosions, all through
 * references that must be set beforehand.
 */
#include "framework/particles/particle_controls.h"

#include "engine/format/format.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"
#include "framework/extensions/utility_extensions.h"

void ParticleSeek::OnLateUpdate() {
    // Particle positions are compared with the goal, so it must first be brought into the space
    // they are simulated in.
    const Vector3 goal = TargetInSimulation();
    for (Particle& particle : system->Particles()) {
        const Vector3 toGoal = goal - particle.position;
        if (glm::length(toGoal) < dieDistance) particle.remainingLifetime = -1;
        // The pull adds up over the frames: a force of 10 adds 0.2 to the speed in a frame of 0.02
        // seconds.
        particle.velocity += Math::Normalized(toGoal) * force * Time::Delta();
    }
}

Vector3 ParticleSeek::TargetInSimulation() const {
    const Vector3 world = target->Position();
    switch (system->settings.space) {
        case ParticleSpace::World:
            return world;
        case ParticleSpace::Local:
            return GetNode().InverseTransformPoint(world);
        case ParticleSpace::Custom:
            return system->customSpace->InverseTransformPoint(world);
    }
    throw std::runtime_error(Format("Unsupported simulation space '{0}'.", EnumName(system->settings.space)));
}

void EasyEmitParticles::EmitParticle(Vector3 worldPos) {
    param.position = worldPos;
    param.applyShapeToPosition = true;
    system->Emit(param);
}

void EasyEmitParticles::EmitParticle(Vector3 worldPos, Vector3 worldRot) {
    system->settings.shape.rotation = worldRot;
    EmitParticle(worldPos);
}

void Explode::Explosion() {
    for (const Ref<Node>& effect : particles) UtilityExtensions::Show(effect);
    for (const Ref<Rigidbody>& body : rigidBodies) {
        // A kinematic body ignores forces, so it is released before the push.
        body->isKinematic = false;
        body->AddExplosionForce(explosionForce, explodeOrigin, explosionRadius);
    }
}

void Explode::OnStart() {
    // Set before the automatic explosion, which reads it; a value assigned before the start is
    // overwritten.
    explodeOrigin = GetNode().Position();
    if (autoStart) Explosion();
}
