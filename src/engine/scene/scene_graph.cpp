/*
 * Decides when components hear their hooks and when nodes and components die. A new component
 * enters through Admit, which refreshes it at once or, inside Construct, leaves it until the
 * outermost build ends. Refresh compares a component's state with the hooks it has heard, sends
 * what is due, and lines up newly enabled ones for Start and the tick lists. Destruction goes in
 * steps: Doom marks and queues, TearDown runs the last hooks and unlinks, and FreeRemains releases
 * the memory.
 */
#include "engine/scene/scene_graph.h"

#include <algorithm>
#include <ranges>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/time/time.h"

SceneGraph::SceneGraph() : root(new Node("")) {}

template <class Visit>
void SceneGraph::ForEachNode(Node& node, const Visit& visit) {
    visit(node);
    for (Node* child : node.children) ForEachNode(*child, visit);
}

void SceneGraph::Construct(const std::function<void()>& build) {
    std::exception_ptr error;
    ++constructionDepth;
    try {
        build();
    } catch (...) {
        error = std::current_exception();
    }
    if (--constructionDepth == 0) {
        // Only the outermost build, back at depth 0, releases the components. The list is taken
        // out first, since their hooks may start a new Construct that fills it again.
        const std::vector<Component*> finished = std::exchange(constructed, {});
        for (Component* component : finished) component->underConstruction = false;
        Refresh(finished);
    }
    // An error waits until here, so a throwing build still lowers the depth; otherwise later
    // components would stay under construction.
    if (error) std::rethrow_exception(error);
}

void SceneGraph::Admit(Component& component) {
    component.creationOrder = ++componentsMade;
    component.underConstruction = constructionDepth > 0;
    if (component.underConstruction) {
        constructed.push_back(&component);
    } else {
        Refresh({&component});
    }
}

void SceneGraph::Refresh(const std::vector<Component*>& components) {
    // A hook may change any flag, so each component is judged only when its turn comes.
    for (Component* component : components) {
        if (!component->IsActiveAndEnabled()) component->StopAllSequences();
    }
    for (Component* component : components) {
        if (component->heardCreated || component->underConstruction || component->tearingDown) continue;
        // OnCreated depends on the node's activity, not on the component's switch: a switched-off
        // component on an active node hears it, and one on an inactive node waits for a later
        // Refresh.
        if (!component->GetNode().IsActiveInHierarchy()) continue;
        component->heardCreated = true;
        RunGuarded([&] { component->OnCreated(); });
    }
    for (Component* component : components) RefreshEnabled(*component);
}

void SceneGraph::RefreshEnabled(Component& component) {
    const bool enabled = component.heardCreated && component.IsActiveAndEnabled();
    if (enabled == component.heardEnabled) return;
    // Noted before the hook runs: if OnEnabled switches the component off, the nested Refresh sees
    // true here and sends OnDisabled.
    component.heardEnabled = enabled;
    if (!enabled) {
        RunGuarded([&] { component.OnDisabled(); });
        return;
    }

    // Switching off and on again before the first Start enters the component twice; heardStart
    // lets only one entry through.
    if (!component.heardStart) awaitingStart.push_back(&component);
    for (TickList* list : {&fixedUpdates, &updates, &lateUpdates}) {
        if ((component.listedTicks | component.unusedTicks) & list->tick) continue;
        component.listedTicks |= list->tick;
        list->members.push_back(&component);
    }
    RunGuarded([&] { component.OnEnabled(); });
}

void SceneGraph::Start() {
    const auto runs = [](const Component* component) { return !App().Suspends(*component); };
    while (std::ranges::any_of(awaitingStart, runs)) {
        // Taking the list out lets OnStart enable more components, which the next round starts.
        // Suspended ones are put back; disabled ones drop out and are entered again when enabled.
        for (Component* component : std::exchange(awaitingStart, {})) {
            if (!runs(component)) {
                awaitingStart.push_back(component);
                continue;
            }
            if (!component->heardEnabled || std::exchange(component->heardStart, true)) continue;
            RunGuarded([&] { component->OnStart(); });
        }
    }
}

void SceneGraph::FixedUpdate() {
    Tick(fixedUpdates);
}

void SceneGraph::Update() {
    Tick(updates);
}

void SceneGraph::LateUpdate() {
    Tick(lateUpdates);
}

void SceneGraph::Tick(TickList& list) {
    // The count is fixed at the start, so a component listed by one of these hooks waits for the
    // next tick; going by index allows for the list growing.
    for (std::size_t i = 0, count = list.members.size(); i < count; ++i) {
        Component& component = *list.members[i];
        if (!component.heardEnabled || !component.heardStart || App().Suspends(component)) continue;
        RunGuarded([&] { (component.*list.hook)(); });
    }
    Prune(list);
}

void SceneGraph::Prune(TickList& list) {
    std::erase_if(list.members, [&](Component* component) {
        // The base OnUpdate sets bit 2 in unusedTicks, so a component without its own is dropped
        // after one call and not listed again. A disabled one may return, at the end of the list.
        if (component->heardEnabled && !(component->unusedTicks & list.tick)) return false;
        component->listedTicks &= static_cast<std::uint8_t>(~list.tick);
        return true;
    });
}

std::vector<Component*> SceneGraph::EnabledInCreationOrder() const {
    // Switched-off components on active nodes are in here too, so the callers test heardEnabled,
    // and do so at each turn because an earlier hook may have changed it.
    std::vector<Component*> components = root->ComponentsInChildren(Search::ActiveOnly);
    std::ranges::sort(components, {}, &Component::creationOrder);
    return components;
}

void SceneGraph::NotifyPause(bool paused) {
    for (Component* component : EnabledInCreationOrder()) {
        if (component->heardEnabled) RunGuarded([&] { component->OnPause(paused); });
    }
}

void SceneGraph::NotifyFocus(bool focused) {
    for (Component* component : EnabledInCreationOrder()) {
        if (component->heardEnabled) RunGuarded([&] { component->OnFocus(focused); });
    }
}

void SceneGraph::NotifyQuit() {
    // Newest first: the game saves before the services it stands on shut down.
    const std::vector<Component*> components = EnabledInCreationOrder();
    for (Component* component : components | std::views::reverse) {
        if (component->heardEnabled) RunGuarded([&] { component->OnQuit(); });
    }
}

void SceneGraph::Doom(Node& node) {
    doomedNodes.emplace_back(node);
    node.doomedItself = true;
    InheritDoom(node);
}

void SceneGraph::InheritDoom(Node& node) {
    node.SetDoomed(node.doomedItself || (node.parent && node.parent->IsDoomed()));
    for (const auto& component : node.components) component->SetDoomed(component->doomedItself || node.IsDoomed());
    for (Node* child : node.children) InheritDoom(*child);
}

void SceneGraph::Doom(Component& component) {
    doomedComponents.emplace_back(component);
    component.doomedItself = true;
    component.SetDoomed(true);
}

void SceneGraph::DoomAt(Node& node, double time) {
    delayed.push_back({node, time});
}

void SceneGraph::DestroyDoomed() {
    std::erase_if(delayed, [this](const DelayedDestruction& entry) {
        if (entry.node && entry.time > Time::Now()) return false;
        if (entry.node) Doom(*entry.node);
        return true;
    });

    // Hooks and destructors may doom more.
    do {
        for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
            if (component) TearDown(*component);
        }
        for (const Ref<Node>& node : std::exchange(doomedNodes, {})) {
            if (node) TearDown(*node);
        }
        FreeRemains();
    } while (!doomedComponents.empty() || !doomedNodes.empty() || !deadNodes.empty());
}

void SceneGraph::TearDown(Node& node) {
    if (node.tearingDown) return;

    // The hooks run while the tree is whole, so they can still move out what must outlive it, such as pooled effects.
    node.tearingDown = true;
    node.doomedItself = true;
    InheritDoom(node);
    node.UpdateActivity();
    // A hook may add components or move nodes out, so the branch is listed afresh until a pass
    // finds nothing left to finish. IsInside skips what has left since the list was made.
    for (bool pending = true; pending;) {
        pending = false;
        for (Component* component : node.ComponentsInChildren(Search::IncludeInactive)) {
            if (component->tearingDown || !component->GetNode().IsInside(node)) continue;
            RunFinalHooks(*component);
            pending = true;
        }
    }

    // One of the hooks may have destroyed a node above this one, which then took this one along.
    if (node.IsDestroyed()) return;
    ForEachNode(node, [](Node& each) {
        each.tearingDown = true;
        each.MarkDestroyed();
        for (const auto& component : each.components) component->MarkDestroyed();
    });
    Node& parent = *std::exchange(node.parent, nullptr);
    std::erase(parent.children, &node);
    deadNodes.emplace_back(&node);
    parent.NotifyChildrenChanged();
}

void SceneGraph::TearDown(Component& component) {
    if (component.tearingDown) return;
    RunFinalHooks(component);
    component.MarkDestroyed();

    auto& siblings = component.GetNode().components;
    const auto owner = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    deadComponents.push_back(std::move(*owner));
    siblings.erase(owner);
}

void SceneGraph::RunFinalHooks(Component& component) {
    component.tearingDown = true;
    // With tearingDown set, the component counts as disabled, so Refresh stops its sequences and
    // sends any due OnDisabled ahead of OnDestroyed.
    Refresh({&component});
    if (component.heardCreated) RunGuarded([&] { component.OnDestroyed(); });
}

void SceneGraph::FreeRemains() {
    if (deadNodes.empty() && deadComponents.empty()) return;
    // The waiting and tick lists hold plain pointers, so dying components are taken out of them
    // before the memory goes.
    std::erase_if(awaitingStart, [](const Component* component) { return component->tearingDown; });
    for (TickList* list : {&fixedUpdates, &updates, &lateUpdates}) Prune(*list);
    std::exchange(deadComponents, {}).clear();
    // The exchange empties the member first, so a destructor that tears down another node adds to
    // a fresh list, not to the one being cleared.
    std::exchange(deadNodes, {}).clear();
}

void SceneGraph::Unload() {
    for (Node* node : std::vector(root->children)) {
        // A hook of an earlier node may have destroyed this one or moved it below another, so its
        // parent is checked again.
        if (!node->survivesSceneLoads && node->parent == root.get()) TearDown(*node);
    }
}

// Takes the nodes that Unload spares as well. It repeats because hooks and destructors may create
// new nodes at the top.
void SceneGraph::Clear() {
    do {
        while (!root->children.empty()) TearDown(*root->children.back());
        DestroyDoomed();
    } while (!root->children.empty());
}
