#include "framework/ui/screen_info.h"

#include "engine/render/graphics.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/safe_area.h"

namespace ScreenInfo {
namespace {

struct AspectRatioDefinition {
    float AR; // width over height
    AspectRatioType type;
};

// A later entry wins a tie.
constexpr AspectRatioDefinition allAR[] = {
    {2.0f / 3, AspectRatioType::Port_2x3},     {3.0f / 4, AspectRatioType::Port_3x4},
    {4.0f / 5, AspectRatioType::Port_4x5},     {9.0f / 16, AspectRatioType::Port_9x16},
    {9 / 18.5f, AspectRatioType::Port_9x18_5}, {9.0f / 19, AspectRatioType::Port_9x19},
    {9 / 19.5f, AspectRatioType::Port_9x19_5},
};

} // namespace

AspectRatioType AspectRatio() {
    const Vector2 size = Graphics::ScreenSize();
    const float ratio = size.x / size.y;
    AspectRatioDefinition best{std::numeric_limits<float>::infinity(), AspectRatioType::None};
    for (const AspectRatioDefinition& entry : allAR) {
        if (Offset(ratio, entry.AR) <= Offset(ratio, best.AR)) best = entry;
    }
    return best.type;
}

void ApplySafeArea(RectTransform* target) {
    if (!target || !target->Parent()) return;
    const Rect anchors = SafeArea::Anchors();
    target->SetAnchors(anchors.min, anchors.max);
}

} // namespace ScreenInfo
