/*
 * Scales the drag threshold by screen density: a base of 5 becomes 10 at 320 dots per inch.
 */
#include "framework/ui/dpi_drag_threshold.h"

#include "engine/ui/pointer_system.h"
#include "platform/device_screen.h"
#include "platform/platform.h"

void DPIDragThreshold::UpdateNow() const {
    const float dpiScalar = App().GetPlatform().Screen().DotsPerInch() / 160;
    const int scaled = Math::TruncateToInt(dpiScalar * static_cast<float>(baseDragThreshold));
    // At 120 the scaled value would be 3, so the base wins.
    PointerSystem::Get().dragThreshold = std::max(baseDragThreshold, scaled);
}
