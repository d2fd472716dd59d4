// Boxes that rays can hit and bodies can touch.
#pragma once

#include <optional>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

class Rigidbody;

// A box whose edges follow the world's axes.
struct Bounds {
    Vector3 min;
    Vector3 max;

    Vector3 Center() const { return (min + max) * 0.5f; }
};

class Collider : public Component {
public:
    Bounds WorldBounds() const;

    // The body on this node or the nearest one above it.
    Rigidbody* AttachedBody() const;

    // In the node's own space.
    Vector3 center;
    Vector3 size;

    // A trigger only notices what enters it, and stops nothing.
    bool isTrigger = false;

protected:
    Collider(Vector3 size, Vector3 center) : center(center), size(size) {}
};

class BoxCollider;

struct RaycastHit {
    Ref<BoxCollider> collider;
    Vector3 point;
    float distance = 0;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vector3 size = Vector3(1), Vector3 center = {}) : Collider(size, center) {}

    // A ray that starts inside the box does not hit it.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

// Touches other 2D boxes at any depth. Rays and 3D boxes pass through it.
class BoxCollider2D : public Collider {
public:
    explicit BoxCollider2D(Vector2 size = Vector2(1), Vector2 center = {}) : Collider({size, 0}, {center, 0}) {}

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};
