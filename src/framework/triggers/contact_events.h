// Components that turn the notices of the physics step into events.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/events/event.h"
#include "engine/physics/contact_listener.h"

// Receives enter, stay and exit notices from the physics step and passes them on at once, inside
// the notice, to event listeners. The trigger zone also keeps a list of the colliders it holds,
// which it updates before it invokes the event; the collision classes keep no state.
class Rigidbody;

using PhysicsBodyEvent = Event<Rigidbody&>;
using ColliderEvent = Event<BoxCollider&>;
using Collider2DEvent = Event<BoxCollider2D&>;
using CollisionEvent = Event<const Collision&>;
using Collision2DEvent = Event<const Collision2D&>;

// Keeps track of the colliders inside its trigger.
template <class Box>
class BasicTriggerZone : public Component, public BasicContactListener<Box> {
public:
    // Not const, because it first removes references that have become null, which would otherwise
    // make the zone look occupied.
    bool IsEmpty() {
        std::erase(targets, nullptr);
        return targets.empty();
    }

    void OnTriggerEnter(Box& other) override {
        // A collider already listed is neither added nor announced again, so one exit is enough to
        // remove it.
        if (std::find(targets.begin(), targets.end(), &other) != targets.end()) return;
        targets.emplace_back(other);
        onEnter.Invoke(other);
    }

    void OnTriggerExit(Box& other) override {
        // Removed before the event, so a listener that asks `IsEmpty` on the last exit gets true.
        // The event is raised even for a collider that was not listed.
        std::erase(targets, &other);
        onExit.Invoke(other);
    }

    Event<Box&> onEnter;
    Event<Box&> onExit;
    // May hold null references until the next `IsEmpty`, so check each entry before use and do not
    // rely on the size.
    std::vector<Ref<Box>> targets;
};

using TriggerZone = BasicTriggerZone<BoxCollider>;
using TriggerZone2D = BasicTriggerZone<BoxCollider2D>;

class CollisionEvents : public Component, public ContactListener {
public:
    void OnCollisionEnter(const Collision& collision) override { onCollisionEnter.Invoke(collision); }
    void OnCollisionExit(const Collision& collision) override { onCollisionExit.Invoke(collision); }

    CollisionEvent onCollisionEnter;
    CollisionEvent onCollisionExit;
};

// Adds the stay notice, which `CollisionEvents` does not forward; enter and exit still go through
// the base.
class CollisionEventsWithStay : public CollisionEvents {
public:
    void OnCollisionStay(const Collision& collision) override { onCollisionStay.Invoke(collision); }

    CollisionEvent onCollisionStay;
};

class CollisionEvents2D : public Component, public ContactListener2D {
public:
    void OnCollisionEnter(const Collision2D& collision) override { onCollisionEnter2D.Invoke(collision); }
    void OnCollisionExit(const Collision2D& collision) override { onCollisionExit2D.Invoke(collision); }

    Collision2DEvent onCollisionEnter2D;
    Collision2DEvent onCollisionExit2D;
};

// The 2D counterpart of `CollisionEventsWithStay`, with enter and exit inherited in the same way.
class CollisionEventsWithStay2D : public CollisionEvents2D {
public:
    void OnCollisionStay(const Collision2D& collision) override { onCollisionStay2D.Invoke(collision); }

    Collision2DEvent onCollisionStay2D;
};

using Collision2DEvents = CollisionEvents2D;
using Collision2DEventsWithStay = CollisionEventsWithStay2D;
