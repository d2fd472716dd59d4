// Gives a node a rectangle, anchored in its parent's, and keeps the node's position at the rectangle's pivot. A change
// reaches the children at once. Moving the node directly is fine too: the anchored position follows.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/events/event.h"
#include "engine/scene/node.h"
#include "engine/ui/place.h"

class Canvas;
class CanvasGroup;
class Graphic;
class Mask;

class RectTransform final : public Component {
public:
    Place GetPlace() const;
    void SetPlace(const Place& value);

    Vector2 AnchorMin() const { return place.anchorMin; }
    Vector2 AnchorMax() const { return place.anchorMax; }
    Vector2 Pivot() const { return place.pivot; }
    Vector2 SizeDelta() const { return place.sizeDelta; }
    Vector2 AnchoredPosition() const;
    Vector2 OffsetMin() const { return GetPlace().OffsetMin(); }
    Vector2 OffsetMax() const { return GetPlace().OffsetMax(); }

    // Each leaves the other fields of the place as they are.
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 value);
    void SetSizeDelta(Vector2 value);
    void SetAnchoredPosition(Vector2 value);
    void SetOffsets(Vector2 min, Vector2 max) { SetPlace(place.WithOffsets(min, max)); }

    // The real size, whatever the anchors.
    Vector2 Size() const { return size; }
    float Width() const { return size.x; }
    float Height() const { return size.y; }
    void SetSize(Vector2 value);
    void SetSize(Axis axis, float value);
    void SetWidth(float value) { SetSize(AxisX, value); }
    void SetHeight(float value) { SetSize(AxisY, value); }

    // In the node's own space.
    const Rect& LocalRect() const { return localRect; }
    // Lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> WorldCorners() const;
    // The upright box that holds the rectangle, in the space of another node.
    Rect BoundsIn(const Node& space) const;

    // The upright box round the world corners, once `project` has taken them to some other space.
    template <class Project>
    Rect Enclose(const Project& project) const {
        Rect box{Vector2(std::numeric_limits<float>::max()), Vector2(std::numeric_limits<float>::lowest())};
        for (const Vector3& corner : WorldCorners()) {
            const Vector2 point = project(corner);
            box = {glm::min(box.min, point), glm::max(box.max, point)};
        }
        return box;
    }

    // None when the parent has no rectangle; the anchors then meet at the parent's origin.
    RectTransform* Parent() const;
    // The point of the parent's space that the anchored position counts from.
    Vector2 AnchorPoint() const { return AnchorPoint(ParentRect()); }

    // Raised when the size or the pivot has changed.
    Event<> onResized;

    // What the walks over a canvas ask of every node. Each of these enters itself when it is created.
    struct Parts {
        Ref<Canvas> canvas;
        Ref<CanvasGroup> group;
        Ref<Mask> mask;
        std::vector<Ref<Graphic>> graphics;
    } parts;

private:
    void OnCreated() override { Refresh(); }
    void OnEnabled() override;
    void OnParentChanged() override { Refresh(); }

    void Refresh() { SetPlace(GetPlace()); }
    Rect ParentRect() const;
    Vector2 AnchorPoint(const Rect& parentRect) const;
    void AdoptNodePosition();
    void AnnounceResize();

    Place place;
    Vector2 size = place.sizeDelta;
    Rect localRect = Rect::FromSize(-place.pivot * size, size);

    // Where the node was last put, to notice when somebody else has moved it.
    Vector2 placedAt;
};

// The node's rectangle, added if it has none.
inline RectTransform& RectOf(Node& node) {
    return node.GetOrAdd<RectTransform>();
}

inline RectTransform& RectOf(const Component& component) {
    return RectOf(component.GetNode());
}

// A new child with a rectangle.
Node& AddRect(Node& parent, std::string name, const Place& place = Place::Fill());

// The same with a `T` on it: `AddRect<Button>(page, "Close", Place::At(...))`.
template <class T, class... Args>
T& AddRect(Node& parent, std::string name, const Place& place = Place::Fill(), Args&&... args) {
    return AddRect(parent, std::move(name), place).Add<T>(std::forward<Args>(args)...);
}
