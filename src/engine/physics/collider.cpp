/*
 * Box geometry for physics: world bounds, ray hits, and membership of the lists that the physics
 * step and the ray queries walk. A collider joins its list when enabled and leaves it when
 * disabled, with 3D and 2D boxes in separate lists.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"

Bounds Collider::WorldBounds() const {
    const Matrix4& toWorld = GetNode().WorldMatrix();
    Vector3 reach;
    // Each local axis adds its absolute share, at half the box's length, so a turned box still
    // fits inside. A unit box turned by 45 degrees reaches 0.354 + 0.354, about 0.707, on two of
    // the world's axes.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vector3(toWorld[axis]) * size[axis] * 0.5f);
    const Vector3 middle = GetNode().TransformPoint(center);
    return {middle - reach, middle + reach};
}

Rigidbody* Collider::AttachedBody() const {
    return GetNode().GetInParents<Rigidbody>();
}

std::optional<RaycastHit> BoxCollider::Raycast(const Ray& ray, float maxDistance) {
    const Matrix4& toWorld = GetNode().WorldMatrix();
    // A node scaled to zero on some axis has no inverse matrix, so its box cannot be hit.
    if (glm::determinant(toWorld) == 0) return std::nullopt;

    // The direction keeps its scaling, so that distances along it are still the world's.
    const Matrix4 toLocal = glm::inverse(toWorld);
    const Vector3 origin = Vector3(toLocal * Vector4(ray.origin, 1)) - center;
    const Vector3 direction = toLocal * Vector4(ray.direction, 0);
    const Vector3 reach = glm::abs(size) * 0.5f;

    float entry = -std::numeric_limits<float>::infinity();
    float exit = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces stays between them or misses. Dividing by the zero would
        // give infinity or NaN.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > reach[axis]) return std::nullopt;
            continue;
        }
        const float side = std::copysign(reach[axis], direction[axis]);
        entry = std::max(entry, (-side - origin[axis]) / direction[axis]);
        exit = std::min(exit, (side - origin[axis]) / direction[axis]);
    }
    // The last entry must come before the first exit. With a reach of 1, a ray from -5 along x
    // enters at 4 and leaves at 6; one from 0 has its entry at -1, so it starts inside.
    if (entry < 0 || entry > exit) return std::nullopt;
    return RaycastHit{this, ray.PointAt(entry), entry};
}

void BoxCollider::OnEnabled() {
    App().Local<PhysicsWorld>().boxes.colliders.Add(*this);
}

void BoxCollider::OnDisabled() {
    App().Local<PhysicsWorld>().boxes.colliders.Remove(*this);
}

void BoxCollider2D::OnEnabled() {
    App().Local<PhysicsWorld>().boxes2D.colliders.Add(*this);
}

void BoxCollider2D::OnDisabled() {
    App().Local<PhysicsWorld>().boxes2D.colliders.Remove(*this);
}
