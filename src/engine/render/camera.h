// A view of the world along its node's +z, drawn each frame to the screen or into a texture. Screen points are pixels
// from the lower left corner of the target, and viewport points fractions of it; the z of either is the distance in
// front of the camera.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/events/event.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/render/layers.h"
#include "engine/scene/component.h"

class Texture;

class Camera : public Component {
public:
    // The lowest enabled camera that draws more than the interface to the screen, or none.
    static Camera* Main();

    Vector2Int PixelSize() const;
    float Aspect() const;
    Matrix4 WorldToClip() const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Ray ScreenPointToRay(Vector2 screen) const;

    // Draws into the target texture now, enabled or not.
    void Render();

    bool orthographic = false;
    float fieldOfView = 60;     // vertical, in degrees
    float orthographicSize = 5; // half the height seen
    float depth = 0;            // a higher camera is drawn later
    std::uint32_t cullingMask = ~(Layers::Mask(Layers::ui) | Layers::Mask(Layers::portrait));
    std::optional<Color> backgroundColor = Color::Black(); // without one it draws over what is there
    std::shared_ptr<const Texture> backdrop;               // covers the target before the scene is drawn
    std::shared_ptr<Texture> targetTexture;                // from Texture::RenderTarget; none is the screen

    // Before each drawing, also when there is no graphics device.
    Event<> onPreRender;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    // Half the width and height seen, at a distance.
    Vector2 HalfExtent(float distance) const;
    Matrix4 WorldToView() const;
};
