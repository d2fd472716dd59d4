/*
 * Sets rotations and copies placements; the copies take values relative to each node's own parent,
 * so nodes under differently placed parents do not line up in the world.
 */
#include "framework/motion/placement.h"

#include "engine/math/random.h"

void RotateMe::OnCreated() {
    if (!rotate) rotate = GetNode();
}

void RandomRotation::RotateNow() {
    GetNode().SetRotation(Random::Source().Rotation());
}

void RandomRotation::OnStart() {
    if (atStart) RotateNow();
}

void TransformCopy::CopyLocalRotationScale(const Node& from) {
    CopyLocalRotation(from);
    CopyLocalScale(from);
}

void TransformCopy::CopyLocal(const Node& from) {
    CopyLocalPosition(from);
    CopyLocalRotationScale(from);
}
