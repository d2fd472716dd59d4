/*
 * Moves the body by hand, frame by frame, while it is kinematic, then hands it back to physics.
 * The isKinematic flag doubles as a signal: clearing it elsewhere ends the slide.
 */
#include "framework/motion/slide_along_collider.h"

#include "engine/scene/node.h"
#include "engine/time/time.h"

Sequence SlideAlongCollider::Run(Ref<Rigidbody> body) {
    body->isKinematic = true;
    Vector3 position = body->Position();
    // Used as a velocity, not an acceleration: a length of 3 at a curve value of 1 moves 3 units a
    // second.
    const Vector3 pull = GetNode().Rotation() * gravity;
    const float lowest = boxCollider->WorldBounds().min.y;

    for (float time = 0; body->isKinematic;) {
        position += pull * Time::Delta() * slideSpeedOverTime.Evaluate(time);
        time += Time::Delta();
        body->GetNode().SetPosition(position);
        if (position.y < lowest) break;
        co_await NextFrame();
        // The body may have been destroyed during the wait.
        if (!body) co_return;
    }
    body->isKinematic = false;
    body->useGravity = true;
}
