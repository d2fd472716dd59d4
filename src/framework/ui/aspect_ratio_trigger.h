// Adjusts a rectangle for the shape of the screen, once when it is created and again on request.
#pragma once

#include <functional>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "framework/ui/screen_info.h"

enum class AspectRatioFixType { Width, Height, SizeDelta, PositionAbsolute, Scale, Event, SnapShot };

class AspectRatioTrigger : public Component {
public:
    // `type` says which of the values counts. A snapshot is size delta, position and scale together.
    struct Tweak {
        void Apply(RectTransform& target) const;
        void MakeSnapShot(const RectTransform& target);

        AspectRatioFixType type = AspectRatioFixType::Width;
        float height = 0;
        float width = 0;
        Vector2 deltaSize;
        Vector3 position; // anchored
        Vector3 scale{1};
        std::function<void()> tweakEvent;
    };

    struct Adjustment {
        void Apply(RectTransform& target) const;

        ScreenInfo::AspectRatioType aspectRatio = ScreenInfo::AspectRatioType::None;
        std::vector<Tweak> tweaks;
    };

    // Only the first adjustment for the screen's class applies.
    void Apply();

    Ref<RectTransform> target;
    std::vector<Adjustment> adjustments;
    bool applySafeArea = false;

    // What the last `Apply` found, and the target's anchors before the first.
    ScreenInfo::AspectRatioType aspectRatio = ScreenInfo::AspectRatioType::None;
    Vector2 originalAnchorMin;
    Vector2 originalAnchorMax;

private:
    void OnCreated() override;
};
