// An object of the scene and its place in the world. A node owns its children and its components; every other link
// to one should be a `Ref`. A plain pointer or reference is good until the end of the frame, whatever is destroyed.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

// What happens to a node's place when it gets a new parent.
enum class Keep { LocalPlacement, WorldPlacement };

enum class Search { ActiveOnly, IncludeInactive };

class Node final : public Object {
public:
    // A new, active node at the top of the scene.
    static Node& Create(std::string name);
    Node& AddChild(std::string name);

    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    // The names from the top of the scene down to this node, joined by '/'.
    std::string Path() const;

    // From 0 to 31; cameras and rays choose by a mask of these. A new child takes its parent's.
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }

    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    // Destroys the node and all below it: at the end of the frame, after scaled seconds, or now.
    void Destroy();
    void DestroyAfter(float seconds);
    void DestroyImmediate();

    // Counts only while the node is at the top of the scene.
    void KeepAcrossScenes() { survivesSceneLoads = true; }

    // Stops the sequences of every component on this node.
    void StopAllSequences();

    // Hierarchy

    // None at the top of the scene.
    Node* Parent() const { return parent && parent->parent ? parent : nullptr; }
    void SetParent(Node* newParent, Keep keep = Keep::LocalPlacement);

    // The live list: copy it before a loop that adds, moves or removes children.
    const std::vector<Node*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Node& Child(int index) const { return *children.at(static_cast<std::size_t>(index)); }

    // Follows a path of child names such as "Body/Head". The empty path is the node itself.
    Node* Find(std::string_view path);

    // The first node of that name anywhere below this one, depth first.
    Node* FindDescendant(std::string_view wanted) const;

    // True for the node itself too.
    bool IsInside(const Node& ancestor) const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    // Components

    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // The first component that is a `T`, which may also be an interface.
    template <class T>
    T* Get() const {
        for (const std::unique_ptr<Component>& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    // Like `Get`, but throws when there is none.
    template <class T>
    T& Require() const {
        T* match = Get<T>();
        if (!match) ThrowMissingComponent(typeid(T));
        return *match;
    }

    template <class T>
    T& GetOrAdd() {
        T* match = Get<T>();
        return match ? *match : Add<T>();
    }

    // These three begin with the node itself.
    template <class T>
    T* GetInParents() const {
        for (const Node* node = this; node; node = node->parent) {
            if (T* match = node->Get<T>()) return match;
        }
        return nullptr;
    }

    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) const {
        const std::vector<T*> matches = GetAllInChildren<T>(search);
        return matches.empty() ? nullptr : matches.front();
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> matches;
        for (Component* component : ComponentsInChildren(search)) {
            if (auto* match = dynamic_cast<T*>(component)) matches.push_back(match);
        }
        return matches;
    }

    // Placement

    const Vector3& LocalPosition() const { return localPosition; }
    const Quaternion& LocalRotation() const { return localRotation; }
    const Vector3& LocalScale() const { return localScale; }
    Vector3 LocalEulerAngles() const { return Math::ToEuler(localRotation); }
    void SetLocalPosition(const Vector3& value);
    void SetLocalRotation(const Quaternion& value);
    void SetLocalScale(const Vector3& value);
    void SetLocalScale(float value) { SetLocalScale(Vector3(value)); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Math::FromEuler(degrees)); }

    Vector3 Position() const { return Vector3(WorldMatrix()[3]); }
    void SetPosition(const Vector3& value);

    // Under a mirrored parent a turn goes the other way, and this follows what is seen.
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& value);

    // The product of the scales down to this node, with their signs. Exact unless a turn lies between uneven scales.
    Vector3 WorldScale() const;

    const Matrix4& WorldMatrix() const {
        if (worldMatrixStale) UpdateWorldMatrix();
        return worldMatrix;
    }
    Vector3 TransformPoint(const Vector3& local) const { return Vector3(WorldMatrix() * Vector4(local, 1)); }

    // An axis that is scaled to nothing gives 0.
    Vector3 InverseTransformPoint(const Vector3& world) const;

    ~Node() override;

private:
    friend class SceneGraph;

    explicit Node(std::string name) : name(std::move(name)) {}

    Component& Attach(std::unique_ptr<Component> component);
    std::vector<Component*> ComponentsInChildren(Search search) const;
    void CollectComponents(Search search, std::vector<Component*>& found) const;
    [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;

    void UpdateActivity();
    void PropagateActivity(std::vector<Component*>& affected);
    void NotifyChildrenChanged();
    void InvalidateWorldMatrix();
    void UpdateWorldMatrix() const;

    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale{1};
    mutable Matrix4 worldMatrix;
    mutable bool worldMatrixStale = true;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool survivesSceneLoads = false;
    bool doomedItself = false;
    bool tearingDown = false;
    int layer = 0;
    Node* parent = nullptr;      // the graph's hidden root for a node at the top
    std::vector<Node*> children; // owned
    std::vector<std::unique_ptr<Component>> components;
    std::string name;
};

// Fills a fresh node with components and children. No hook of theirs runs until the outermost template has returned,
// so it can set their fields and wire them together in any order.
using Template = std::function<void(Node&)>;

// Builds the template on a new child of `parent`, or at the top of the scene.
Node& Instantiate(const Template& build, Node* parent = nullptr);

// The same, answering the new node's `T`.
template <class T>
T& Instantiate(const Template& build, Node* parent = nullptr) {
    return Instantiate(build, parent).Require<T>();
}
