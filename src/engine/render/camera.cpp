/*
 * Converts between world, viewport and screen points, and builds the matrix for drawing. Both
 * directions rest on HalfExtent and on the node's position and rotation, so a change to one must
 * be matched in the other. Enabling a camera adds it to Graphics, while Render draws it at once.
 */
#include "engine/render/camera.h"

#include <stdexcept>

#include "engine/core/application.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

// The first match in Cameras() wins. A camera that draws ui and other layers still counts.
Camera* Camera::Main() {
    for (const Ref<Camera>& camera : App().Local<Graphics>().Cameras()) {
        if (!camera->targetTexture && camera->cullingMask != Layers::Mask(Layers::ui)) return camera.Get();
    }
    return nullptr;
}

Vector2Int Camera::PixelSize() const {
    return targetTexture ? targetTexture->Size() : Graphics::ScreenSize();
}

float Camera::Aspect() const {
    const Vector2 size = PixelSize();
    return size.x / size.y;
}

// Clip z stays 0. In perspective w is the distance ahead: with a field of view of 60, a point 1 up
// and 2 ahead gives y 1.732 and w 2, so 0.866 of the half height.
Matrix4 Camera::WorldToClip() const {
    Matrix4 projection(0);
    projection[0].x = 1 / HalfExtent(1).x;
    projection[1].y = 1 / HalfExtent(1).y;
    projection[orthographic ? 3 : 2].w = 1;
    return projection * WorldToView();
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 view = WorldToView() * Vector4(world, 1);
    // At distance 0 a perspective view has no extent to divide by.
    if (view.z == 0 && !orthographic) return {};
    return {(Vector2(view) / HalfExtent(view.z) + 1.0f) * 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return WorldToViewportPoint(world) * Vector3(PixelSize(), 1);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    const Vector2 fromCenter = Vector2(screen) / Vector2(PixelSize()) * 2.0f - 1.0f;
    return GetNode().Position() + GetNode().Rotation() * Vector3(fromCenter * HalfExtent(screen.z), screen.z);
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    constexpr float distance = 100; // far enough for rounding not to bend the ray
    // In perspective this is the camera's position, as the extent at distance 0 is zero; in
    // orthographic it lies on the camera's plane, and all rays are parallel.
    const Vector3 origin = ScreenToWorldPoint({screen, 0});
    return {origin, Math::Normalized(ScreenToWorldPoint({screen, distance}) - origin)};
}

void Camera::Render() {
    if (!targetTexture) throw std::logic_error("Only a camera with a target texture can render on demand.");
    onPreRender.InvokeGuarded();
    App().Local<Graphics>().DrawToTexture(*this);
}

void Camera::OnEnabled() {
    App().Local<Graphics>().Add(*this);
}

void Camera::OnDisabled() {
    if (Graphics* graphics = App().FindLocal<Graphics>()) graphics->Remove(*this);
}

Vector2 Camera::HalfExtent(float distance) const {
    const float half = orthographic ? orthographicSize : distance * std::tan(fieldOfView / 2 * Math::degreesToRadians);
    return {half * Aspect(), half};
}

// The node's scale is left out, so a camera below a scaled canvas sees the same as any other.
Matrix4 Camera::WorldToView() const {
    // glm::translate multiplies on the right, so a point is moved first and turned afterwards.
    return glm::translate(glm::mat4_cast(glm::inverse(GetNode().Rotation())), -GetNode().Position());
}
