// A piece of behaviour or looks on a node. Derive from it, override the hooks you need, and attach it with
// `Node::Add`. The constructor runs before the component has a node.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "engine/sequences/sequence.h"

class Node;
class Sorted;

class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Node& GetNode() const { return *ownerNode; }

    // The component's own switch, apart from its node's.
    bool IsEnabled() const { return switchedOn; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;

    // Removes this component alone, at the end of the frame.
    void Destroy();

    // Drawing asks this of every component in the scene in each frame, where a cast would cost several times as much.
    virtual Sorted* AsSorted() { return nullptr; }

    // Runs the sequence at once, up to its first wait. It ends when stopped, or when this component is disabled,
    // deactivated or destroyed. On a component that is not active and enabled it does not start.
    SequenceHandle StartSequence(Sequence sequence);
    void StopAllSequences();

protected:
    // Once, when the node is first active. For a scene or template, after all of it has been built.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}

    // Once, ahead of the first update, and after the created hooks of everything made with it.
    virtual void OnStart() {}
    virtual void OnDisabled() {}

    // The node has become inactive. Unlike `OnDisabled`, it also reaches a component that is switched off.
    virtual void OnDeactivated() {}

    // Only after `OnCreated`. References to all that is destroyed along with this component still work here.
    virtual void OnDestroyed() {}

    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

    // The node, or one above it, has a new parent.
    virtual void OnParentChanged() {}

    // A direct child was added, removed, reordered, activated or deactivated.
    virtual void OnChildrenChanged() {}

private:
    friend class Node;
    friend class SceneGraph;

    enum Tick : std::uint8_t { FixedTick = 1, UpdateTick = 2, LateTick = 4 };

    // A component that does not override one of these drops out of that loop after the first call. They are private
    // so that an override cannot call them.
    virtual void OnFixedUpdate() { unusedTicks |= FixedTick; }
    virtual void OnUpdate() { unusedTicks |= UpdateTick; }
    virtual void OnLateUpdate() { unusedTicks |= LateTick; }

    Node* ownerNode = nullptr;
    std::vector<SequenceHandle> hostedSequences;
    std::uint64_t creationOrder = 0;
    std::uint8_t unusedTicks = 0;
    std::uint8_t listedTicks = 0;
    bool switchedOn = true;
    bool underConstruction = false;
    bool doomedItself = false;
    bool tearingDown = false;
    bool heardCreated = false;
    bool heardEnabled = false;
    bool heardStart = false;
};
