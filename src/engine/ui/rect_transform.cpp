/*
 * Solves a place against the parent's rectangle. `SetPlace` does the work for the other setters
 * and for refreshes: it puts the node at the pivot, computes the local rectangle and, if that
 * changed, refreshes the children before its own listeners hear of it. `placedAt` remembers the
 * position last written, which is how a direct move of the node is told from one made here.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/layout.h"

Place RectTransform::GetPlace() const {
    Place current = place;
    current.anchoredPosition = AnchoredPosition();
    return current;
}

void RectTransform::SetPlace(const Place& value) {
    Node& node = GetNode();
    const Rect parentRect = ParentRect();
    place = value;
    // The new place must be stored first, since `AnchorPoint` reads its anchors and pivot.
    placedAt = AnchorPoint(parentRect) + place.anchoredPosition;
    if (Vector2(node.LocalPosition()) != placedAt) node.SetLocalPosition({placedAt, node.LocalPosition().z});

    // A parent 400 wide, anchors 0 and 1 and a delta of -48 give a width of 352.
    size = parentRect.Size() * (place.anchorMax - place.anchorMin) + place.sizeDelta;
    const Rect rect = Rect::FromSize(-place.pivot * size, size);
    // A mere move stops here: the children's space moves along with the node.
    if (rect == localRect) return;

    // The children's anchored positions are read against the old rectangle, in case they were moved directly.
    for (const Node* child : node.Children()) {
        if (auto* inner = child->Get<RectTransform>()) inner->AdoptNodePosition();
    }
    localRect = rect;
    AnnounceResize();
}

void RectTransform::OnEnabled() {
    Refresh();
    Layout::MarkDirty(GetNode());
}

// Stores a direct move as an anchored position, measured from the parent's rectangle as it is at
// this moment.
void RectTransform::AdoptNodePosition() {
    place.anchoredPosition = AnchoredPosition();
    placedAt = GetNode().LocalPosition();
}

void RectTransform::AnnounceResize() {
    // By index: a listener further down may add children.
    for (int i = 0; i < GetNode().ChildCount(); ++i) {
        // Each refresh may announce in turn, so a resize travels down until a rectangle comes out
        // unchanged.
        if (auto* inner = GetNode().Child(i).Get<RectTransform>()) inner->Refresh();
    }
    Layout::MarkDirty(GetNode());
    onResized.InvokeGuarded();
}

Vector2 RectTransform::AnchoredPosition() const {
    const Vector2 position = GetNode().LocalPosition();
    // An unmoved node answers the stored value, even if the parent's rectangle has just changed,
    // so a refresh moves the node to its new anchor point. A node moved to 80 with its anchor
    // point at 50 answers 30.
    return position == placedAt ? place.anchoredPosition : position - AnchorPoint();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    SetPlace({min, max, place.pivot, AnchoredPosition(), place.sizeDelta});
}

// Unlike `Place::WithPivot`, this keeps the anchored position, so the rectangle shifts: at width
// 100, going from pivot 0.5 to 0 moves it 50 to the right.
void RectTransform::SetPivot(Vector2 value) {
    SetPlace({place.anchorMin, place.anchorMax, value, AnchoredPosition(), place.sizeDelta});
}

void RectTransform::SetSizeDelta(Vector2 value) {
    SetPlace({place.anchorMin, place.anchorMax, place.pivot, AnchoredPosition(), value});
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    SetPlace({place.anchorMin, place.anchorMax, place.pivot, value, place.sizeDelta});
}

void RectTransform::SetSize(Vector2 value) {
    // In a parent 400 wide with anchors 0 and 1, a width of 300 is stored as -100, and still
    // stretches with the parent later.
    SetSizeDelta(value - ParentRect().Size() * (place.anchorMax - place.anchorMin));
}

void RectTransform::SetSize(Axis axis, float value) {
    Vector2 delta = place.sizeDelta;
    delta[axis] = value - (ParentRect().Size() * (place.anchorMax - place.anchorMin))[axis];
    SetSizeDelta(delta);
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const auto corner = [this](float x, float y) { return GetNode().TransformPoint({x, y, 0}); };
    const auto [min, max] = localRect;
    return {corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y)};
}

Rect RectTransform::BoundsIn(const Node& space) const {
    return Enclose([&](const Vector3& corner) { return space.InverseTransformPoint(corner); });
}

RectTransform* RectTransform::Parent() const {
    const Node* parent = GetNode().Parent();
    return parent ? parent->Get<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = Parent();
    return parent ? parent->localRect : Rect();
}

Vector2 RectTransform::AnchorPoint(const Rect& parentRect) const {
    // The pivot picks the point between the anchors: a parent from -200 to 200, anchors 0 and 1
    // and pivot 0.25 give -100.
    return parentRect.min + parentRect.Size() * (place.anchorMin + (place.anchorMax - place.anchorMin) * place.pivot);
}

Node& AddRect(Node& parent, std::string name, const Place& place) {
    Node& node = parent.AddChild(std::move(name));
    node.Add<RectTransform>().SetPlace(place);
    return node;
}
