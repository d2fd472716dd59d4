/*
 * Finds the screen's aspect ratio class and applies the tweaks listed for it to the target, in
 * list order, so a later tweak overrides an earlier one on the same property. The target must be
 * set before creation, which already uses it.
 */
#include "framework/ui/aspect_ratio_trigger.h"

#include "engine/ui/rect_transform.h"

void AspectRatioTrigger::Tweak::Apply(RectTransform& target) const {
    using Type = AspectRatioFixType;
    // True for the tweak's own type, and for a snapshot, which thus passes all three checks below.
    const auto sets = [this](Type part) { return type == part || type == Type::SnapShot; };
    Node& node = target.GetNode();

    if (type == Type::Width) target.SetSizeDelta({width, target.SizeDelta().y});
    if (type == Type::Height) target.SetSizeDelta({target.SizeDelta().x, height});
    if (type == Type::Event && tweakEvent) tweakEvent();
    if (sets(Type::SizeDelta)) target.SetSizeDelta(deltaSize);
    if (sets(Type::Scale)) node.SetLocalScale(scale);
    if (sets(Type::PositionAbsolute)) {
        target.SetAnchoredPosition(position);
        // Anchoring sets only x and y. Depth goes through the local position, whose x and y are
        // read back after anchoring so that they are kept.
        node.SetLocalPosition({Vector2(node.LocalPosition()), position.z});
    }
}

void AspectRatioTrigger::Tweak::MakeSnapShot(const RectTransform& target) {
    type = AspectRatioFixType::SnapShot;
    deltaSize = target.SizeDelta();
    position = {target.AnchoredPosition(), target.GetNode().LocalPosition().z};
    scale = target.GetNode().LocalScale();
}

void AspectRatioTrigger::Adjustment::Apply(RectTransform& target) const {
    for (const Tweak& tweak : tweaks) tweak.Apply(target);
}

void AspectRatioTrigger::Apply() {
    // Comes before the adjustment, so the tweaks have the last word.
    if (applySafeArea) ScreenInfo::ApplySafeArea(target.Get());
    aspectRatio = ScreenInfo::AspectRatio();
    const auto adjustment = std::ranges::find(adjustments, aspectRatio, &Adjustment::aspectRatio);
    if (adjustment != adjustments.end()) adjustment->Apply(*target);
}

void AspectRatioTrigger::OnCreated() {
    // Read before `Apply`, since fitting the safe area may change them.
    originalAnchorMin = target->AnchorMin();
    originalAnchorMax = target->AnchorMax();
    Apply();
}
