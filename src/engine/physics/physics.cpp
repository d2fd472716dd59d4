/*
 * Answers ray queries over the enabled 3D boxes and switches the simulation, both through the
 * application's PhysicsWorld.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"

int Physics::Raycast(const Ray& ray, std::span<RaycastHit> hits, float maxDistance, std::uint32_t layerMask) {
    auto end = hits.begin();
    App().Local<PhysicsWorld>().boxes.colliders.ForEach([&](BoxCollider& box) {
        if (!(layerMask >> box.GetNode().Layer() & 1)) return;
        const std::optional<RaycastHit> hit = box.Raycast(ray, maxDistance);
        if (!hit) return;
        // The hits before `end` stay sorted, and equal distances keep the order in which they were
        // found. In a full span of two that holds 3 and 7, a hit at 5 pushes out the 7, and one at
        // 9 finds no place.
        const auto place = std::ranges::upper_bound(hits.begin(), end, hit->distance, {}, &RaycastHit::distance);
        if (place == hits.end()) return;
        if (end != hits.end()) ++end;
        std::move_backward(place, end - 1, end);
        *place = *hit;
    });
    return static_cast<int>(end - hits.begin());
}

void Physics::SetSimulating(bool value) {
    App().Local<PhysicsWorld>().isSimulating = value;
}

bool Physics::IsSimulating() {
    return App().Local<PhysicsWorld>().isSimulating;
}
