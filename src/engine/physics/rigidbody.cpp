/*
 * Collects forces and a destination between steps and spends them in the next one, which runs
 * before contacts are sought.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"

Vector3 Rigidbody::Position() const {
    return GetNode().Position();
}

void Rigidbody::AddExplosionForce(float force, Vector3 origin, float radius) {
    const Vector3 away = Position() - origin;
    // With a radius of 10, a body at distance 4 gets 0.6 of the force, and one beyond 10 gets
    // none.
    const float share = radius > 0 ? Math::Clamp01(1 - glm::length(away) / radius) : 1;
    AddForce(Math::Normalized(away) * force * share);
}

void Rigidbody::OnEnabled() {
    App().Local<PhysicsWorld>().bodies.Add(*this);
}

void Rigidbody::OnDisabled() {
    App().Local<PhysicsWorld>().bodies.Remove(*this);
}

void Rigidbody::Step(float seconds) {
    // Emptied for kinematic bodies too, so that forces do not pile up until the body turns
    // dynamic.
    const Vector3 force = std::exchange(pendingForce, Vector3());
    if (destination) GetNode().SetPosition(*std::exchange(destination, std::nullopt));
    if (isKinematic) return;
    // The new velocity already counts for this step's move: from rest, 0.1 seconds of gravity give
    // -0.981 and a move of -0.0981.
    velocity += (force / mass + (useGravity ? Physics::gravity : Vector3())) * seconds;
    GetNode().SetPosition(Position() + velocity * seconds);
}
