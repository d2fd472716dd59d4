#include "engine/ui/layout.h"

#include <algorithm>
#include <limits>

#include "engine/core/application.h"
#include "engine/scene/node.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/size_fitter.h"

namespace {

// A rebuild may dirty other layouts. Should two keep dirtying each other, they go on in the next frame.
constexpr int maxRoundsPerFrame = 8;

template <class Controller>
Controller* EnabledOn(const Node* node) {
    Controller* controller = node ? node->Get<Controller>() : nullptr;
    return controller && controller->IsEnabled() ? controller : nullptr;
}

// The outermost node whose layout depends on what is inside this one.
Node& LayoutRoot(Node& node) {
    const auto* group = EnabledOn<LayoutGroup>(node.Parent());
    return group && (group->MeasuresChildren() || node.Get<SizeFitter>()) ? LayoutRoot(*node.Parent()) : node;
}

// Whether `ArrangeTree` on `root` reaches the node.
bool IsArrangedWith(const Node& node, const Node* root) {
    return &node == root || (root && EnabledOn<LayoutGroup>(node.Parent()) && IsArrangedWith(*node.Parent(), root));
}

int Depth(const Node& node) {
    return node.Parent() ? Depth(*node.Parent()) + 1 : 0;
}

void ArrangeTree(const Node& node, Axis axis) {
    if (auto* fitter = EnabledOn<SizeFitter>(&node)) fitter->Arrange(axis);
    auto* group = EnabledOn<LayoutGroup>(&node);
    if (!group) return;
    group->Arrange(axis);
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (node.Child(i).IsActiveSelf()) ArrangeTree(node.Child(i), axis);
    }
}

class LayoutQueue : public System {
public:
    void Run(FramePhase phase) override {
        if (phase == FramePhase::Layout) RebuildDirty();
    }

    void Add(Node& root) {
        // What a rebuild changes in its own tree, it also goes on to arrange.
        if (!IsArrangedWith(root, rebuilding) && std::ranges::find(dirty, &root, &Ref<Node>::Get) == dirty.end()) {
            dirty.emplace_back(root);
        }
    }

    void RebuildDirty() {
        if (rebuilding) return;
        for (int round = 0; round < maxRoundsPerFrame && !dirty.empty(); ++round) {
            for (Node* root : DirtyRootsOutermostFirst()) Rebuild(*root);
        }
    }

    std::int64_t rebuildCount = 0;

private:
    std::vector<Node*> DirtyRootsOutermostFirst() {
        // While a template is being built, a node can be marked before the group above it exists.
        for (const Ref<Node>& marked : std::exchange(dirty, {})) {
            if (marked && marked->IsActiveInHierarchy()) Add(LayoutRoot(*marked));
        }
        std::vector<Node*> roots;
        roots.reserve(dirty.size());
        for (const Ref<Node>& root : dirty) roots.push_back(root.Get());
        std::ranges::stable_sort(roots, {}, [](const Node* root) { return Depth(*root); });
        return roots;
    }

    void Rebuild(Node& root) {
        std::erase(dirty, &root);
        ++rebuildCount;
        rebuilding = &root;
        RunGuarded([&] {
            ArrangeTree(root, AxisX);
            ArrangeTree(root, AxisY);
        });
        rebuilding = nullptr;
    }

    std::vector<Ref<Node>> dirty;
    const Node* rebuilding = nullptr;
};

// One of the three values of a `LayoutSize`, settled among the sources of a node.
struct Opinion {
    void Hear(float wanted, int sourcePriority) {
        if (wanted < 0 || sourcePriority < priority) return;
        value = sourcePriority > priority ? wanted : std::max(value, wanted);
        priority = sourcePriority;
    }

    float value = 0;
    int priority = std::numeric_limits<int>::min();
};

} // namespace

void LayoutController::OnEnabled() {
    Layout::MarkDirty(GetNode());
}

void LayoutController::OnDisabled() {
    Layout::MarkDirty(GetNode());
}

namespace Layout {

void MarkDirty(Node& node) {
    if (!node.IsActiveInHierarchy()) return;
    Node& root = LayoutRoot(EnabledOn<LayoutGroup>(node.Parent()) ? *node.Parent() : node);
    if (root.Get<LayoutController>()) App().Local<LayoutQueue>().Add(root);
}

void ForceRebuild(Node& node) {
    MarkDirty(node);
    RebuildDirty();
}

void RebuildDirty() {
    App().Local<LayoutQueue>().RebuildDirty();
}

LayoutSize Measure(const Node& node, Axis axis) {
    Opinion min, preferred, flexible;
    for (const auto& component : node.Components()) {
        auto* source = component->IsEnabled() ? dynamic_cast<LayoutSource*>(component.get()) : nullptr;
        if (!source) continue;
        const LayoutSize size = source->Measure(axis);
        min.Hear(size.min, source->LayoutPriority());
        preferred.Hear(size.preferred, source->LayoutPriority());
        flexible.Hear(size.flexible, source->LayoutPriority());
    }
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

std::int64_t RebuildCount() {
    return App().Local<LayoutQueue>().rebuildCount;
}

} // namespace Layout
