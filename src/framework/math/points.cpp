/*
 * Does its turning by arithmetic on the numbers of the Direction enum, whose order Left, Up,
 * Right, Down runs clockwise. Turn and the table in Step both rest on that order, so a change to
 * the enum must be matched here. Invalid is sifted out before either uses the number.
 */
#include "framework/math/points.h"

#include <cstdlib>

namespace {

constexpr int directionCount = 4;

bool IsValid(Direction direction) {
    return direction >= Direction::Left && direction < Direction::Invalid;
}

// Wraps past the end: Down is 3, and one quarter more gives 4 % 4 = 0, Left. A negative count
// could give a negative remainder, so a turn back is written as three quarters forward.
Direction Turn(Direction direction, int quartersClockwise) {
    if (!IsValid(direction)) return Direction::Invalid;
    return static_cast<Direction>((static_cast<int>(direction) + quartersClockwise) % directionCount);
}

Point2D Step(Direction direction) {
    constexpr Point2D steps[directionCount] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
    // Invalid gives a zero step, so ShiftPoint leaves its point where it is.
    return IsValid(direction) ? steps[static_cast<int>(direction)] : Point2D();
}

} // namespace

float Point2D::Distance(Point2D a, Point2D b) {
    // Counts steps along the axes: from (0, 0) to (3, 4) is 7, not 5.
    return static_cast<float>(std::abs(a.x - b.x) + std::abs(a.y - b.y));
}

std::string Point2D::ToString() const {
    return std::to_string(x) + " " + std::to_string(y);
}

Point2D Point2DDirection::ShiftPoint(Point2D point, Direction direction) {
    const Point2D step = Step(direction);
    return {point.x + step.x, point.y + step.y};
}

Direction Directional::GetOpposite(Direction direction) {
    return IsValid(direction) ? Turn(direction, 2) : Direction::Down;
}

Direction Directional::ClockWise(Direction walking, bool counter) {
    return counter ? CounterClockWise(walking) : Turn(walking, 1);
}

Direction Directional::CounterClockWise(Direction walking) {
    return Turn(walking, 3);
}

Vector3 Directional::ToVector(Direction direction) {
    const Point2D step = Step(direction);
    return Vector3(step.x, step.y, 0);
}

bool Distance::IsInRange(const Vector3& a, const Vector3& b, float range) {
    // Comparing squares spares a square root; a distance equal to the range is inside.
    return IsInSqrRange(a, b, range * range);
}

bool Distance::IsInSqrRange(const Vector3& a, const Vector3& b, float sqrRange) {
    return glm::dot(a - b, a - b) <= sqrRange;
}
