/*
 * Shows, clears, places and turns nodes through NodeArgument, which lets callers pass a node or a
 * component. Showing, hiding and clearing put up with a missing target, while the placing and
 * turning functions throw through its operators. New nodes and reparented ones both get their
 * placement from ResetTransform.
 */
#include "framework/extensions/utility_extensions.h"

#include <cmath>
#include <ranges>

#include "framework/logging/dev_log.h"

namespace {

void AnnounceChildrenDestroyed(const Node& parent) {
    // Gathers everything from the parent up to the root before telling anyone, because a receiver
    // may change the tree or the component lists. Each Ref is read again at its turn, and a null
    // one fails the cast and is skipped.
    std::vector<Ref<Component>> candidates;
    for (const Node* node = &parent; node; node = node->Parent()) {
        for (const auto& component : node->Components()) candidates.emplace_back(*component);
    }
    for (const Ref<Component>& candidate : candidates) {
        if (auto* receiver = dynamic_cast<IChildrenDestroyedReceiver*>(candidate.Get()))
            receiver->OnChildrenDestroyed();
    }
}

} // namespace

namespace UtilityExtensions {

void Show(NodeArgument target, bool visible) {
    if (target) target->SetActive(visible);
}

void Hide(NodeArgument target) {
    Show(target, false);
}

bool IsVisibleLocal(NodeArgument target) {
    return target && target->IsActiveSelf();
}

bool IsVisible(NodeArgument target) {
    return target && target->IsActiveInHierarchy();
}

void DestroyChildren(NodeArgument parent, bool immediate) {
    if (!parent) {
        DevLog::Log("", "Behaviour null, cannot release children");
        return;
    }
    // A copy, so that destroying a child cannot disturb the loop.
    const std::vector<Node*> children = parent->Children();
    for (Node* child : children | std::views::reverse) {
        child->SetActive(false);
        immediate ? child->DestroyImmediate() : child->Destroy();
    }
    // Receivers are told even when there were no children.
    AnnounceChildrenDestroyed(*parent);
}

void SetParent(NodeArgument target, Node* parent, int layer, const Vector3& localPosition) {
    target->SetParent(parent);
    target->SetLayer(layer);
    // Comes after the new parent is set, because the local placement is relative to it.
    ResetTransform(target, localPosition);
}

void ResetTransform(NodeArgument target, const Vector3& localPosition, const Quaternion& localRotation,
                    const Vector3& localScale) {
    target->SetLocalPosition(localPosition);
    target->SetLocalRotation(localRotation);
    target->SetLocalScale(localScale);
}

Node& Instantiate(const Template& build, Node* parent, int layer, const Vector3& localPosition) {
    // The leading colons pick the engine's function rather than the one being defined here.
    Node& clone = ::Instantiate(build, parent);
    clone.SetLayer(layer);
    ResetTransform(clone, localPosition);
    return clone;
}

Node& InstantiateSmart(const Template& build, NodeArgument parent, const Vector3& localPosition) {
    // Dereferencing throws when the parent is missing, so unlike Instantiate this cannot create a
    // node without one.
    return Instantiate(build, &*parent, parent->Layer(), localPosition);
}

void LookAtHorizontal(NodeArgument viewer, const Vector3& target) {
    const Vector3 offset = target - viewer->Position();
    // A target straight above or below gives no direction, so the rotation stays as it is.
    if (offset.x == 0 && offset.z == 0) return;
    // The angle runs from z towards x: a target straight along x gives 90 degrees.
    viewer->SetRotation(Math::FromEuler({0, std::atan2(offset.x, offset.z) * Math::radiansToDegrees, 0}));
}

void LookAt2D(NodeArgument viewer, const Vector3& target) {
    const Vector3 offset = target - viewer->Position();
    // The angle runs from y, and x is negated because a positive turn goes left: a target straight
    // to the right gives -90 degrees. A target at the same x and y gives 0.
    viewer->SetRotation(Math::FromEuler({0, 0, std::atan2(-offset.x, offset.y) * Math::radiansToDegrees}));
}

bool IsInLayerMask(std::uint32_t mask, int layer) {
    // The range is checked first, since shifting 32 bits by a negative count or by 32 and more is
    // undefined. For a mask of 4 and layer 2, 4 >> 2 is 1, so the layer is in.
    return layer >= 0 && layer < 32 && (mask >> layer & 1) != 0;
}

bool IsInLayerMask(std::uint32_t mask, NodeArgument target) {
    return IsInLayerMask(mask, target->Layer());
}

} // namespace UtilityExtensions
