#include "engine/ui/safe_area.h"

#include "engine/render/graphics.h"
#include "engine/ui/rect_transform.h"
#include "platform/device_screen.h"
#include "platform/platform.h"

Rect SafeArea::Anchors() {
    const PixelRect safe = App().GetPlatform().Screen().SafeArea();
    const Vector2 screen = Graphics::ScreenSize();
    return {Vector2(safe.x, safe.y) / screen, Vector2(safe.x + safe.width, safe.y + safe.height) / screen};
}

void SafeArea::Fit() const {
    const Rect anchors = Anchors();
    RectOf(*this).SetAnchors(anchors.min, anchors.max);
}
