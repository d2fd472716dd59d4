/*
 * Ties a graphic to its rectangle: it is listed there on creation, and marks the layout dirty when
 * enabled or disabled.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"

RectTransform& Graphic::GetRect() const {
    // Looked up on first use, then kept.
    if (!rect) rect = RectOf(*this);
    return *rect;
}

bool Graphic::Contains(Vector2 localPoint) const {
    return hitMargins.Shrink(GetRect().LocalRect()).Contains(localPoint);
}

void Graphic::OnCreated() {
    GetRect().parts.graphics.emplace_back(this);
}

void Graphic::OnEnabled() {
    // Measuring counts enabled components only, so a graphic that is also a source changes the
    // result.
    Layout::MarkDirty(GetNode());
}

void Graphic::OnDisabled() {
    Layout::MarkDirty(GetNode());
}

void HitArea::Ensure(Node& node) {
    const bool covered = std::ranges::any_of(node.Components(), [](const auto& component) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        return graphic && graphic->takesPointer;
    });
    if (!covered) node.Add<HitArea>();
}
