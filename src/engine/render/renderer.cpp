/*
 * Gathers the renderers on and below a root in hierarchy order, sorts them and draws them. A
 * sorting group becomes a single entry in the list around it, with the index of a list of its own,
 * so its members are sorted among themselves and drawn in one run. Collect has to fill the lists
 * before Draw walks them from list 0.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"

namespace {

// A renderer, or a group with the index of its members.
struct Entry {
    // Sorting layer, then order: {0, 99} comes before {1, 0}.
    std::pair<int, int> key;
    Renderer* renderer = nullptr;
    std::size_t members = 0;
};

class DrawOrder {
public:
    DrawOrder(const Node& root, std::uint32_t layerMask) : root(root), layerMask(layerMask) {}

    void Collect(const Node& node, std::size_t group) {
        // A layer outside the mask hides only this node's renderers. Its group still opens, and
        // its children are still visited.
        const bool isSeen = layerMask & Layers::Mask(node.Layer());
        const SortingGroup* ownGroup = nullptr;
        own.clear();
        for (const auto& component : node.Components()) {
            Sorted* sorted = component->AsSorted();
            if (!sorted || !sorted->IsEnabled()) continue;
            // Nothing of this node has been added yet, so the whole subtree stays out. The root is
            // exempt, or the ancestor that passes it to DrawScene would draw nothing.
            if (sorted->drawnByAncestor && &node != &root) return;
            if (sorted->IsGroup()) {
                ownGroup = static_cast<SortingGroup*>(sorted);
            } else if (isSeen) {
                // Held back until all components are seen, since a group further on must still
                // take these in.
                own.push_back({KeyOf(*sorted), static_cast<Renderer*>(sorted)});
            }
        }
        if (ownGroup) {
            // The size is the index that the new list gets below. An index stays good when
            // `groups` grows and moves its lists.
            groups[group].push_back({KeyOf(*ownGroup), nullptr, groups.size()});
            group = groups.size();
            groups.emplace_back();
        }
        // Must come before the children, whose Collect clears `own`. It also puts a parent ahead
        // of its children, which the stable sort keeps for equal keys.
        groups[group].insert(groups[group].end(), own.begin(), own.end());
        for (const Node* child : node.Children()) {
            if (child->IsActiveSelf()) Collect(*child, group);
        }
    }

    void Draw(std::size_t group, DrawList& list) {
        std::ranges::stable_sort(groups[group], {}, &Entry::key);
        for (const Entry& entry : groups[group]) {
            if (entry.renderer) {
                RunGuarded([&] { entry.renderer->Draw(list); });
            } else {
                Draw(entry.members, list);
            }
        }
    }

private:
    static std::pair<int, int> KeyOf(const Sorted& sorted) { return {sorted.sortingLayer, sorted.sortingOrder}; }

    const Node& root;
    std::uint32_t layerMask;
    std::vector<Entry> own; // the renderers of the node in hand
    std::vector<std::vector<Entry>> groups{1};
};

} // namespace

void Renderer::SetSharedMaterial(std::shared_ptr<Material> value) {
    material = std::move(value);
    ownsMaterial = false;
}

const std::shared_ptr<Material>& Renderer::OwnMaterial() {
    // The flag's old value tells whether the copy exists. SetSharedMaterial clears it, so the next
    // call copies the new material.
    if (!std::exchange(ownsMaterial, true)) material = std::make_shared<Material>(material ? *material : Material());
    return material;
}

Paint Renderer::BasePaint() const {
    if (!material) return {.effects = effects};
    return {material->texture.get(), material->GetColor(), material->blend, effects};
}

void DrawScene(const Node& root, std::uint32_t layerMask, DrawList& list) {
    DrawOrder order(root, layerMask);
    order.Collect(root, 0);
    order.Draw(0, list);
}
