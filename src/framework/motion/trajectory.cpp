/*
 * Solves target = start + v * t + g * t^2 / 2 for the launch velocity v. With the time given, this
 * is done directly on the vectors. For a given angle or speed, Flight first reduces the problem to
 * a height along up and a range along ahead, and Launch turns the resulting angle and speed back
 * into a vector. Gravity must not be zero, since its direction defines up.
 */
#include "framework/motion/trajectory.h"

namespace {

// The problem, laid out in the plane of the flight.
struct Flight {
    // Members are initialised in the order of their declaration, and height reads up, so up must
    // stay declared before it.
    Flight(Vector3 start, Vector3 target, Vector3 gravityBase)
        : up(-Math::Normalized(gravityBase)), gravity(glm::length(gravityBase)), height(glm::dot(target - start, up)) {
        const Vector3 across = Trajectory::GetHorizontalVector(target - start, gravityBase);
        ahead = Math::Normalized(across);
        range = glm::length(across);
    }

    Vector3 Launch(float radians, float speed) const {
        return (ahead * std::cos(radians) + up * std::sin(radians)) * speed;
    }

    // `side` is -1 for the flatter arc and 1 for the higher.
    Vector3 LaunchAtSpeed(float speed, float side) const {
        const float squared = speed * speed;
        // Negative when no angle reaches the target at this speed. With gravity 10, range 10,
        // height 0 and speed 20 it is 160000 - 10000 = 150000, and the slopes (400 -+ 387.3) / 100
        // give about 7 and 83 degrees.
        const float discriminant = squared * squared - gravity * (gravity * range * range + 2 * squared * height);
        if (discriminant < 0) return Launch(Math::pi / 4, speed);
        return Launch(std::atan((squared + side * std::sqrt(discriminant)) / (gravity * range)), speed);
    }

    Vector3 up;
    float gravity;
    float height;
    Vector3 ahead;
    float range;
};

} // namespace

namespace Trajectory {

Vector3 HitTargetAtTime(Vector3 startPosition, Vector3 targetPosition, Vector3 gravityBase, float timeToTarget) {
    // Ten units along the level in 2 seconds under a gravity of 10 needs 5 ahead and 10 up. The
    // time must not be zero.
    return (targetPosition - startPosition) / timeToTarget - gravityBase * (timeToTarget / 2);
}

Vector3 HitTargetByAngle(Vector3 startPosition, Vector3 targetPosition, Vector3 gravityBase, float limitAngle) {
    // A vertical launch covers no range, and the cosine divided by below would be close to zero.
    if (std::abs(limitAngle) == 90) return {};
    const Flight flight(startPosition, targetPosition, gravityBase);
    const float radians = limitAngle * Math::degreesToRadians;
    const float slope = std::tan(radians);
    if (flight.height / flight.range > slope) return {};

    // How far gravity must pull the body below the straight line of launch by the time it arrives.
    const float drop = flight.range * slope - flight.height;
    // The fall takes sqrt(2 * drop / gravity), and range over that time is the speed ahead; the
    // cosine turns it into the full speed. At 45 degrees, range 10, height 0 and gravity 10, the
    // drop is 10, the speed ahead 7.07 and the full speed 10.
    return flight.Launch(radians, flight.range * std::sqrt(flight.gravity / 2 / drop) / std::cos(radians));
}

Vector3 HitTargetBySpeedMin(Vector3 startPosition, Vector3 targetPosition, Vector3 gravityBase, float launchSpeed) {
    return Flight(startPosition, targetPosition, gravityBase).LaunchAtSpeed(launchSpeed, -1);
}

Vector3 HitTargetBySpeedMax(Vector3 startPosition, Vector3 targetPosition, Vector3 gravityBase, float launchSpeed) {
    return Flight(startPosition, targetPosition, gravityBase).LaunchAtSpeed(launchSpeed, 1);
}

Vector3 GetHorizontalVector(Vector3 AtoB, Vector3 gravityBase) {
    return AtoB - GetVerticalVector(AtoB, gravityBase);
}

Vector3 GetVerticalVector(Vector3 AtoB, Vector3 gravityBase) {
    const Vector3 down = Math::Normalized(gravityBase);
    // The direction enters twice, so its sign cancels: the result points up for a target above the
    // start.
    return down * glm::dot(AtoB, down);
}

} // namespace Trajectory
