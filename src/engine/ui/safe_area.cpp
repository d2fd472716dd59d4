/*
 * Converts the platform's safe pixels to fractions of the screen and sets them as anchors on every
 * update, so changed insets are followed without an event.
 */
#include "engine/ui/safe_area.h"

#include "engine/render/graphics.h"
#include "engine/ui/rect_transform.h"
#include "platform/device_screen.h"
#include "platform/platform.h"

Rect SafeArea::Anchors() {
    // The bars of a letterboxed window take what they can of the insets.
    const PixelRect safe = App().GetPlatform().Screen().SafeArea();
    const Vector2 screen = Graphics::ScreenSize();
    // On a screen 1000 wide, an edge that maps to -40 counts as 0.
    const Vector2 min = glm::clamp(Graphics::WindowToScreen(Vector2(safe.x, safe.y)), Vector2(0), screen);
    const Vector2 max =
        glm::clamp(Graphics::WindowToScreen(Vector2(safe.x + safe.width, safe.y + safe.height)), Vector2(0), screen);
    return {min / screen, max / screen};
}

void SafeArea::Fit() const {
    const Rect anchors = Anchors();
    RectOf(*this).SetAnchors(anchors.min, anchors.max);
}
