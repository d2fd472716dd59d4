// Walks over the children of a node.
#pragma once

#include <ranges>

#include "engine/scene/node.h"

namespace TransformExtension {

// Counts the children again before each step, so the loop may add or remove some.
inline auto GetChildren(const Node& parent) {
    return std::views::iota(0) | std::views::take_while([&parent](int i) { return i < parent.ChildCount(); }) |
           std::views::transform([&parent](int i) -> Node& { return parent.Child(i); });
}

inline void MoveToLayerRecursively(Node& root, int layer) {
    root.SetLayer(layer);
    for (Node& child : GetChildren(root)) MoveToLayerRecursively(child, layer);
}

} // namespace TransformExtension
