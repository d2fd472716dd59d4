/*
 * Builds rotations from angles and directions, reads the angles back, and moves rotations and
 * positions towards a target. FromEuler sets the turn order that ToEuler undoes and LookRotation
 * reuses.
 */
#include "engine/math/vector.h"

Quaternion Math::FromEuler(Vector3 degrees) {
    const Quaternion roll = AngleAxis(degrees.z, {0, 0, 1});
    if (degrees.x == 0 && degrees.y == 0) return roll;
    return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) * roll;
}

Vector3 Math::ToEuler(const Quaternion& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Column 2 is where +z ends up: (sin y cos x, -sin x, cos y cos x). Rounding could take it
    // just past 1, where asin gives not-a-number.
    const float sinX = Clamp(-axes[2].y, -1.0f, 1.0f);
    Vector3 radians(std::asin(sinX), std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y));

    // Pointing straight up or down, the turns about y and z are the same turn.
    if (std::abs(sinX) > 0.999999f) radians = {radians.x, std::atan2(-axes[0].z, axes[0].x), 0};

    // Adding 360 first lifts the negative angles: -90 becomes 270.
    const auto wrap = [](float angle) { return std::fmod(angle * radiansToDegrees + 360, 360.0f); };
    return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quaternion Math::LookRotation(Vector3 forward) {
    // Negated because a positive turn about x tips +z downwards.
    const float pitch = std::atan2(-forward.y, std::hypot(forward.x, forward.z));
    return FromEuler(Vector3(pitch, std::atan2(forward.x, forward.z), 0) * radiansToDegrees);
}

Quaternion Math::RotateTowards(const Quaternion& current, const Quaternion& target, float maxDegrees) {
    const Quaternion gap = glm::conjugate(current) * target;
    // A quaternion and its negative are the same rotation, so the absolute w measures the shorter
    // way round.
    const float degrees = 2 * std::atan2(std::hypot(gap.x, gap.y, gap.z), std::abs(gap.w)) * radiansToDegrees;
    return degrees <= maxDegrees ? target : glm::normalize(glm::slerp(current, target, maxDegrees / degrees));
}

Vector3 Math::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float seconds) {
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * seconds);
    const Vector3 offset = current - target;
    // The spring's exact solution over the step, not an approximation, so long steps stay stable.
    const Vector3 drift = (velocity + offset * stiffness) * seconds;
    velocity = (velocity - drift * stiffness) * decay;
    return target + (offset + drift) * decay;
}
