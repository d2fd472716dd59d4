// The tree of all nodes and the bookkeeping behind the components' hooks. Game code uses `Node` and `Component`; this
// is for them, for the application, and for tools that walk the whole scene.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/node.h"

class SceneGraph {
public:
    SceneGraph();

    // The hidden parent of the nodes at the top of the scene.
    Node& Root() const { return *root; }

    // Runs `build`, holding back the hooks of the components it adds until the outermost such call has ended.
    void Construct(const std::function<void()>& build);

    // Destroys the nodes at the top that were not told to survive.
    void Unload();

    // Destroys everything.
    void Clear();

    // The frame, as the application runs it.
    void Start();
    void FixedUpdate();
    void Update();
    void LateUpdate();
    void DestroyDoomed();

    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();

private:
    friend class Component;
    friend class Node;

    // The components that take one kind of update, in the order they were enabled.
    struct TickList {
        Component::Tick tick;
        void (Component::*hook)();
        std::vector<Component*> members;
    };

    struct DelayedDestruction {
        Ref<Node> node;
        double time;
    };

    void Admit(Component& component);

    // Runs the hooks that the components are owed after a change to their flags or their nodes'.
    void Refresh(const std::vector<Component*>& components);
    void RefreshEnabled(Component& component);

    void Tick(TickList& list);
    static void Prune(TickList& list);
    std::vector<Component*> EnabledInCreationOrder() const;

    void Doom(Node& node);
    void Doom(Component& component);

    // A node is doomed while one above it is, so moving it out saves it.
    static void InheritDoom(Node& node);

    void DoomAt(Node& node, double time);
    void TearDown(Node& node);
    void TearDown(Component& component);
    void RunFinalHooks(Component& component);
    void FreeRemains();

    template <class Visit>
    static void ForEachNode(Node& node, const Visit& visit);

    std::unique_ptr<Node> root;
    std::uint64_t componentsMade = 0;
    int constructionDepth = 0;
    std::vector<Component*> constructed;
    std::vector<Component*> awaitingStart;
    TickList fixedUpdates{Component::FixedTick, &Component::OnFixedUpdate, {}};
    TickList updates{Component::UpdateTick, &Component::OnUpdate, {}};
    TickList lateUpdates{Component::LateTick, &Component::OnLateUpdate, {}};

    std::vector<Ref<Node>> doomedNodes;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<DelayedDestruction> delayed;

    // What has been destroyed keeps its memory until the end of the frame, since its code may still be running.
    std::vector<std::unique_ptr<Node>> deadNodes;
    std::vector<std::unique_ptr<Component>> deadComponents;
};
