// The notices of the physics step. A component that also derives from a listener hears them for the colliders on its
// node, and for those that belong to a body on its node. Two colliders can touch only when one of them has a body.
#pragma once

#include <vector>

#include "engine/physics/collider.h"

template <class Box>
struct BasicCollision {
    Ref<Box> collider;             // the other one
    std::vector<Vector3> contacts; // none once the two have parted
};

template <class Box>
class BasicContactListener {
public:
    virtual ~BasicContactListener() = default;

    // There is no exit notice for a collider that has been destroyed.
    virtual void OnTriggerEnter(Box& /*other*/) {}
    virtual void OnTriggerExit(Box& /*other*/) {}
    virtual void OnCollisionEnter(const BasicCollision<Box>&) {}
    virtual void OnCollisionStay(const BasicCollision<Box>&) {}
    virtual void OnCollisionExit(const BasicCollision<Box>&) {}
};

using Collision = BasicCollision<BoxCollider>;
using Collision2D = BasicCollision<BoxCollider2D>;
using ContactListener = BasicContactListener<BoxCollider>;
using ContactListener2D = BasicContactListener<BoxCollider2D>;
