// Vectors, rotations and rectangles. The world is left-handed: +x right, +y up, +z into the screen.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/scalar.h"

// All start at zero, or at the identity. Use GLM's functions on them: glm::length, glm::distance, glm::dot.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

namespace Math {

// A vector too short to have a direction gives zero, where glm::normalize gives not-a-number.
template <class Vector>
Vector Normalized(const Vector& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector(0);
}

template <glm::length_t size>
glm::vec<size, float> MoveTowards(glm::vec<size, float> current, glm::vec<size, float> target, float maxDistance) {
    const float distance = glm::distance(current, target);
    return distance == 0 || distance <= maxDistance ? target : current + (target - current) / distance * maxDistance;
}

inline Quaternion AngleAxis(float degrees, Vector3 axis) {
    return glm::angleAxis(degrees * degreesToRadians, Normalized(axis));
}

// Turns about z, then x, then y. Seen by the camera, a positive z turns anticlockwise.
Quaternion FromEuler(Vector3 degrees);

// The inverse of FromEuler, with each angle from 0 up to 360.
Vector3 ToEuler(const Quaternion& rotation);

// Points +z along `forward`, with +y as nearly up as it can be. No direction gives the identity.
Quaternion LookRotation(Vector3 forward);

Quaternion RotateTowards(const Quaternion& current, const Quaternion& target, float maxDegrees);

// One step of a critically damped spring, which takes about `smoothTime` to arrive. Keep `velocity` between steps.
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float seconds);

} // namespace Math

// An upright rectangle.
struct Rect {
    Vector2 min;
    Vector2 max;

    static Rect FromSize(Vector2 min, Vector2 size) { return {min, min + size}; }

    Vector2 Size() const { return max - min; }
    Vector2 Center() const { return (min + max) * 0.5f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vector2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1}; // of length 1

    Vector3 PointAt(float distance) const { return origin + direction * distance; }
};
