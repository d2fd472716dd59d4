/*
 * Each step compares the node's position with a restricted goal and moves by the chosen movement
 * type. UpdateMovement holds that logic once, and the subclasses change what it works on through
 * the virtual Position, SetPosition, TargetPosition and StepTime. The physics variant thus moves a
 * body at the fixed step, and the screen variant converts the target's point to another space
 * first.
 */
#include "framework/motion/stalker.h"

#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "engine/ui/rect_transform.h"

void Stalker::StalkAtOnce(Node& value) {
    target = value;
    Once();
}

void Stalker::Once() {
    const Vector3 goal = RestrictedTarget();
    // The type is switched for the call because StalkerPhysicsBody::SetPosition reads it, and
    // would otherwise ask the body to move there instead of placing the node.
    const MovementType usual = std::exchange(movementType, MovementType::Instant);
    SetPosition(goal);
    movementType = usual;
}

void Stalker::SendMessageToTarget(std::string_view message) const {
    // By index: a receiver may add components.
    const auto& components = target->Components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (auto* const receiver = dynamic_cast<IMessageReceiver*>(components[i].get())) receiver->OnMessage(message);
    }
}

void Stalker::UpdateMovement() {
    if (!target) return;
    const Vector3 current = Position();
    const Vector3 goal = RestrictedTarget();
    if (movementType == MovementType::Instant) {
        SetPosition(goal);
    } else if (glm::distance(current, goal) <= precision) {
        // The node is not moved here, so it rests up to precision away from its goal.
        onDone.Invoke();
    } else if (movementType == MovementType::MoveTowards) {
        SetPosition(Math::MoveTowards(current, goal, speed * StepTime()));
    } else {
        // Takes a smoothing time, so speed 3 means about a third of a second; speed must not be
        // zero. The velocity member carries the motion from one step to the next.
        SetPosition(Math::SmoothDamp(current, goal, velocity, 1 / speed, StepTime()));
    }
}

float Stalker::StepTime() const {
    return Time::Delta();
}

Vector3 Stalker::RestrictedTarget() const {
    // An ignored axis takes the node's own coordinate, so it adds nothing to the distance tested
    // for arrival.
    const Vector3 current = Position();
    Vector3 goal = TargetPosition();
    if (ignore & X) goal.x = current.x;
    if (ignore & Z) goal.z = current.z;
    if (ignore & Y) {
        goal.y = current.y;
    } else if (ignore & BelowY0) {
        goal.y = std::max(goal.y, 0.0f);
    } else if (ignore & LowerY) {
        // The goal can rise but not sink: at height 5, a target at 3 gives 5 and one at 7 gives 7.
        goal.y = std::max(goal.y, current.y);
    }
    return goal;
}

Vector3 StalkerPhysicsBody::Position() const {
    return physicsBody->Position();
}

void StalkerPhysicsBody::SetPosition(Vector3 value) {
    movementType == MovementType::Instant ? Stalker::SetPosition(value) : physicsBody->MovePosition(value);
}

float StalkerPhysicsBody::StepTime() const {
    return Time::fixedDelta;
}

void StalkerScreen::OnStart() {
    if (!screenCamera) screenCamera = Camera::Main();
}

Vector3 StalkerScreen::TargetPosition() const {
    // Without a target the node's own position is the goal, so Once() leaves it in place.
    if (!target) return Position();
    const Vector3 point = target->Position();
    switch (conversionType) {
        case ConversionType::WorldToScreen:
            return screenCamera->WorldToScreenPoint(point) + offset;
        case ConversionType::ScreenToWorld:
            return screenCamera->ScreenToWorldPoint(point) + offset;
        case ConversionType::WorldToView:
            // Scales view fractions to canvas units: (0.5, 0.5) on a 1920 by 1080 canvas becomes
            // (960, 540). The 1 leaves the depth as it is.
            return Ref(Camera::Main())->WorldToViewportPoint(point) * Vector3(rootCanvasRect->Size(), 1) + offset;
    }
    return Position();
}
