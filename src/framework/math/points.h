// Whole-numbered points, the steps between them, and tests of distance.
#pragma once

#include <string>

#include "engine/math/vector.h"
#include "engine/records/record.h"

NAMED_ENUM(Direction, Left, Up, Right, Down, Invalid);
NAMED_ENUM(Direction3D, Left, Right, Up, Down, Back, Forward);

struct Point2D {
    int x = 0;
    int y = 0;

    RECORD(Point2D, x, y);

    // In steps along the grid.
    static float Distance(Point2D a, Point2D b);

    std::string ToString() const;
    bool operator==(const Point2D&) const = default;
};

struct Point3D {
    int x = 0;
    int y = 0;
    int z = 0;

    RECORD(Point3D, x, y, z);

    void Set(int newX, int newY, int newZ) { *this = {newX, newY, newZ}; }
    Vector3 ToVector3(const Vector3& offset = {}) const { return offset + Vector3(x, y, z); }
    bool NotEquals(const Point3D& other) const { return *this != other; }
    bool operator==(const Point3D&) const = default;
};

namespace Point2DDirection {

Point2D ShiftPoint(Point2D point, Direction direction);

} // namespace Point2DDirection

namespace Directional {

// The opposite of no direction is `Down`.
Direction GetOpposite(Direction direction);
Direction ClockWise(Direction walking, bool counter = false);
Direction CounterClockWise(Direction walking);
Vector3 ToVector(Direction direction);

} // namespace Directional

namespace Distance {

bool IsInRange(const Vector3& a, const Vector3& b, float range);
bool IsInSqrRange(const Vector3& a, const Vector3& b, float sqrRange);

} // namespace Distance
