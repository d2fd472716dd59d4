// The physics step: moves the bodies, keeps them out of solid colliders, and sends the notices. Contacts are judged by
// the colliders' world bounds.
#pragma once

#include <vector>

#include "engine/core/application.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/enabled_list.h"

// The colliders that can touch one another, over the first `axes` axes.
template <class Box, int axes>
class ContactSpace {
public:
    void Step(bool hasBodies);

    EnabledList<Box> colliders;

private:
    struct Contact {
        Ref<Box> first;
        Ref<Box> second;
        Vector3 point;

        bool operator==(const Contact& other) const {
            return (first == other.first && second == other.second) || (first == other.second && second == other.first);
        }
    };

    std::vector<Contact> ResolveContacts();

    std::vector<Contact> contacts;
};

class PhysicsWorld : public System {
public:
    void Run(FramePhase phase) override;

    EnabledList<Rigidbody> bodies;
    ContactSpace<BoxCollider, 3> boxes;
    ContactSpace<BoxCollider2D, 2> boxes2D;
    bool isSimulating = true;
};
