// Everyday operations on nodes. Each takes a node, or a component that stands for its node.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/node.h"

// A parameter that accepts a node or a component, by reference, pointer or `Ref`. It may be missing.
class NodeArgument {
public:
    NodeArgument(Node& node) : node(&node) {}
    NodeArgument(const Component& component) : node(&component.GetNode()) {}

    template <class T>
    NodeArgument(T* target) : node(target ? NodeArgument(*target).node : nullptr) {}

    template <class T>
    NodeArgument(const Ref<T>& target) : NodeArgument(target.Get()) {}

    explicit operator bool() const { return node != nullptr; }

    // These throw when it is missing.
    Node& operator*() const { return *Ref(node); }
    Node* operator->() const { return &**this; }

private:
    Node* node;
};

// For a component that wants to hear of `DestroyChildren` on its own node or on one below it.
class IChildrenDestroyedReceiver {
public:
    virtual ~IChildrenDestroyedReceiver() = default;
    virtual void OnChildrenDestroyed() = 0;
};

namespace UtilityExtensions {

// These skip a missing target, which counts as not visible.
void Show(NodeArgument target, bool visible = true);
void Hide(NodeArgument target);
bool IsVisibleLocal(NodeArgument target);
bool IsVisible(NodeArgument target);

// The children are deactivated at once, so that layouts forget them before they are gone.
void DestroyChildren(NodeArgument parent, bool immediate = false);

// Also sets the layer of that node alone, and resets its placement.
void SetParent(NodeArgument target, Node* parent, int layer, const Vector3& localPosition = {});
void ResetTransform(NodeArgument target, const Vector3& localPosition = {}, const Quaternion& localRotation = {},
                    const Vector3& localScale = Vector3(1));

// These place the new node as `SetParent` does; the second on its parent's layer.
Node& Instantiate(const Template& build, Node* parent, int layer, const Vector3& localPosition = {});
Node& InstantiateSmart(const Template& build, NodeArgument parent, const Vector3& localPosition = {});

// Turns the forward axis towards a point in the world, about y alone.
void LookAtHorizontal(NodeArgument viewer, const Vector3& target);

// Turns the up axis towards a point in the world, about z alone.
void LookAt2D(NodeArgument viewer, const Vector3& target);

bool IsInLayerMask(std::uint32_t mask, int layer);
bool IsInLayerMask(std::uint32_t mask, NodeArgument target);

template <class T>
std::vector<T*> GetComponentsInImmediateChildren(NodeArgument parent) {
    std::vector<T*> found;
    for (const Node* child : parent->Children()) {
        if (T* component = child->Get<T>()) found.push_back(component);
    }
    return found;
}

// Looks the component up only while the cache is empty.
template <class T>
T* GetComponentSmart(NodeArgument target, Ref<T>& cache, bool create = false) {
    if (!cache) cache = create ? &target->GetOrAdd<T>() : target->Get<T>();
    return cache.Get();
}

} // namespace UtilityExtensions
