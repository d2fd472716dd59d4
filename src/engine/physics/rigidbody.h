// Moves its node in every physics step, and lets the colliders on and below it touch others. It never turns or bounces.
#pragma once

#include <optional>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

class Rigidbody : public Component {
public:
    Vector3 Position() const;

    // Arrives in the next step.
    void MovePosition(Vector3 position) { destination = position; }

    // Acts during the next step.
    void AddForce(Vector3 force) { pendingForce += force; }

    // Pushes away from `origin`, fading to nothing at `radius`. A radius of 0 has no limit.
    void AddExplosionForce(float force, Vector3 origin, float radius);

    Vector3 velocity;
    float mass = 1;
    bool useGravity = true;

    // A kinematic body ignores forces and obstacles, and goes only where it is put.
    bool isKinematic = false;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class PhysicsWorld;

    void Step(float seconds);

    std::optional<Vector3> destination;
    Vector3 pendingForce;
};
