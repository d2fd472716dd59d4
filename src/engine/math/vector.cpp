#include "engine/math/vector.h"

Quaternion Math::FromEuler(Vector3 degrees) {
    const Quaternion roll = AngleAxis(degrees.z, {0, 0, 1});
    if (degrees.x == 0 && degrees.y == 0) return roll;
    return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) * roll;
}

Vector3 Math::ToEuler(const Quaternion& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const float sinX = Clamp(-axes[2].y, -1.0f, 1.0f);
    Vector3 radians(std::asin(sinX), std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y));

    // Pointing straight up or down, the turns about y and z are the same turn.
    if (std::abs(sinX) > 0.999999f) radians = {radians.x, std::atan2(-axes[0].z, axes[0].x), 0};

    const auto wrap = [](float angle) { return std::fmod(angle * radiansToDegrees + 360, 360.0f); };
    return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}
