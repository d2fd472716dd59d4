// The launch velocity with which a falling body hits a target. The target must differ from the start.
#pragma once

#include "engine/math/vector.h"

namespace Trajectory {

Vector3 HitTargetAtTime(Vector3 startPosition, Vector3 targetPosition, Vector3 gravityBase, float timeToTarget);

// The angle is in degrees above the level. Zero for a vertical one, and for a target above the line of launch.
Vector3 HitTargetByAngle(Vector3 startPosition, Vector3 targetPosition, Vector3 gravityBase, float limitAngle);

// The flatter and the higher of the two arcs. For a target out of reach, both throw at 45 degrees.
Vector3 HitTargetBySpeedMin(Vector3 startPosition, Vector3 targetPosition, Vector3 gravityBase, float launchSpeed);
Vector3 HitTargetBySpeedMax(Vector3 startPosition, Vector3 targetPosition, Vector3 gravityBase, float launchSpeed);

// The parts of a vector across and along gravity.
Vector3 GetHorizontalVector(Vector3 AtoB, Vector3 gravityBase);
Vector3 GetVerticalVector(Vector3 AtoB, Vector3 gravityBase);

} // namespace Trajectory
