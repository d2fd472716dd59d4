#include "framework/ui/scale_to_resolution.h"

#include "engine/render/graphics.h"
#include "engine/text/text.h"

namespace {

float FractionOf(const MinMaxInt& range, float value) {
    return Math::InverseLerp(static_cast<float>(range.min), static_cast<float>(range.max), value);
}

} // namespace

void ScaleToResolution::OnStart() {
    const Vector2 screen = Graphics::ScreenSize();
    const float blend = Math::Lerp(FractionOf(screenHeight, screen.y), FractionOf(screenWidth, screen.x), useWidth);
    const int inUse = fontSizes.Lerp(blend);
    text->SetFontSize(static_cast<float>(inUse));
}
