// Slides a body down to the foot of a box, and lets it fall from there.
#pragma once

#include "engine/math/animation_curve.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

class SlideAlongCollider : public Component {
public:
    // Slides the body that the collider belongs to.
    void Slide(const Collider& collider) { StartSequence(Run(collider.AttachedBody())); }
    void Restart() { StopAllSequences(); }

    Ref<BoxCollider> boxCollider;
    Vector3 gravity{0, -3, 0};         // in this node's space
    AnimationCurve slideSpeedOverTime; // a factor, by the seconds since the slide began

private:
    Sequence Run(Ref<Rigidbody> body);
};
