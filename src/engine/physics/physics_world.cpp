/*
 * Runs the physics step. The bodies move first; then each contact space compares its boxes pair by
 * pair, pushes solid ones apart at once and lists the pairs that touch. Comparing this list with
 * that of the step before gives the enter, stay and exit notices. Listeners are called only after
 * a space has resolved all its pairs.
 */
#include "engine/physics/physics_world.h"

#include "engine/physics/contact_listener.h"
#include "engine/scene/node.h"

namespace {

enum class Stage { Enter, Stay, Exit };

// Boxes this far apart still touch, so that a resting body does not come and go with rounding.
constexpr float skin = 1e-3f;

struct Overlap {
    Vector3 point;
    Vector3 normal; // the shortest way out for the first box
    float depth = std::numeric_limits<float>::infinity();
};

// Boxes touch when they do so on each of the first `axes` axes. The axis of least depth gives the
// normal, and the earlier axis wins a tie. With x from 0 to 2 against 1.5 to 4, `up` is 4 and
// `down` is 0.5, so the first box gets out along -x by 0.5.
std::optional<Overlap> FindOverlap(const Bounds& first, const Bounds& second, int axes) {
    Overlap overlap{Bounds{glm::max(first.min, second.min), glm::min(first.max, second.max)}.Center()};
    for (int axis = 0; axis < axes; ++axis) {
        const float up = second.max[axis] - first.min[axis];
        const float down = first.max[axis] - second.min[axis];
        const float depth = std::min(up, down);
        if (depth < -skin) return std::nullopt;
        if (depth >= overlap.depth) continue;
        overlap.depth = depth;
        overlap.normal = {};
        overlap.normal[axis] = up < down ? 1 : -1;
    }
    return overlap;
}

bool IsDynamic(const Rigidbody* body) {
    return body && !body->isKinematic;
}

void PushOut(Rigidbody& body, Vector3 normal, float distance) {
    // The depth is negative for boxes that touch only within the skin. They are not drawn
    // together.
    body.GetNode().SetPosition(body.Position() + normal * std::max(distance, 0.0f));
    // Takes away only the speed into the obstacle; sliding along it and moving off it remain.
    body.velocity -= normal * std::min(glm::dot(body.velocity, normal), 0.0f);
}

void Separate(Rigidbody* first, Rigidbody* second, const Overlap& overlap) {
    // Two dynamic bodies go half the way each. Against anything else the dynamic one goes all of
    // it.
    const float distance = IsDynamic(first) && IsDynamic(second) ? overlap.depth / 2 : overlap.depth;
    if (IsDynamic(first)) PushOut(*first, overlap.normal, distance);
    if (IsDynamic(second)) PushOut(*second, -overlap.normal, distance);
}

template <class Box>
void Tell(BasicContactListener<Box>& listener, Stage stage, bool isTrigger, Box& other, Vector3 point) {
    switch (stage) {
        case Stage::Enter:
            return isTrigger ? listener.OnTriggerEnter(other) : listener.OnCollisionEnter({other, {point}});
        case Stage::Stay:
            return isTrigger ? void() : listener.OnCollisionStay({other, {point}});
        case Stage::Exit:
            return isTrigger ? listener.OnTriggerExit(other) : listener.OnCollisionExit({other, {}});
    }
}

template <class Box>
void Notify(const Ref<Box>& own, const Ref<Box>& other, Stage stage, Vector3 point) {
    if (!own || !other) return;
    // Gathered before the first call, since a listener may change the components of these nodes
    // while it runs.
    std::vector<Ref<Component>> audience;
    const auto gather = [&audience](const Node& node) {
        for (const auto& component : node.Components()) audience.emplace_back(component.get());
    };
    gather(own->GetNode());
    // Without the comparison, a body on the collider's own node would make its components hear
    // each notice twice.
    if (const Rigidbody* body = own->AttachedBody(); body && &body->GetNode() != &own->GetNode())
        gather(body->GetNode());

    for (const Ref<Component>& component : audience) {
        auto* const listener = dynamic_cast<BasicContactListener<Box>*>(component.Get());
        // Asked again before each call, as an earlier listener may have disabled this one or
        // destroyed a collider.
        if (!listener || !component->IsActiveAndEnabled() || !own || !other) continue;
        RunGuarded([&] { Tell(*listener, stage, own->isTrigger || other->isTrigger, *other, point); });
    }
}

} // namespace

template <class Box, int axes>
void ContactSpace<Box, axes>::Step(bool hasBodies) {
    // Without bodies nothing can touch, so the empty list ends the earlier contacts and their
    // exits go out below.
    const std::vector<Contact> before = std::exchange(contacts, hasBodies ? ResolveContacts() : std::vector<Contact>());
    const auto isIn = [](const std::vector<Contact>& list, const Contact& contact) {
        return std::ranges::find(list, contact) != list.end();
    };
    const auto announce = [](const Contact& contact, Stage stage) {
        Notify(contact.first, contact.second, stage, contact.point);
        Notify(contact.second, contact.first, stage, contact.point);
    };
    for (const Contact& contact : before) {
        if (!isIn(contacts, contact)) announce(contact, Stage::Exit);
    }
    for (const Contact& contact : contacts) announce(contact, isIn(before, contact) ? Stage::Stay : Stage::Enter);
}

template <class Box, int axes>
auto ContactSpace<Box, axes>::ResolveContacts() -> std::vector<Contact> {
    std::vector<std::pair<Box*, Rigidbody*>> earlier;
    std::vector<Contact> found;
    colliders.ForEach([&](Box& box) {
        Rigidbody* const body = box.AttachedBody();
        for (const auto& [other, otherBody] : earlier) {
            // Also holds when both are null: boxes of the same body never touch, nor do two boxes
            // without one.
            if (body == otherBody) continue;
            const bool isSolid = !box.isTrigger && !other->isTrigger;
            // Solid boxes need a dynamic body to push. A trigger pushes nothing, so a kinematic
            // body is enough for it.
            if (isSolid && !IsDynamic(body) && !IsDynamic(otherBody)) continue;
            // The bounds are taken anew for each pair, because Separate may have moved either box
            // for an earlier pair.
            const std::optional<Overlap> overlap = FindOverlap(box.WorldBounds(), other->WorldBounds(), axes);
            if (!overlap) continue;
            if (isSolid) Separate(body, otherBody, *overlap);
            found.push_back({&box, other, overlap->point});
        }
        earlier.emplace_back(&box, body);
    });
    return found;
}

void PhysicsWorld::Run(FramePhase phase) {
    // While the simulation is off the contacts are kept, so a pair that still touches afterwards
    // gets a stay and not a second enter.
    if (phase != FramePhase::Physics || !isSimulating) return;
    bool hasBodies = false;
    bodies.ForEach([&hasBodies](Rigidbody& body) {
        hasBodies = true;
        body.Step(Time::fixedDelta);
    });
    boxes.Step(hasBodies);
    boxes2D.Step(hasBodies);
}
