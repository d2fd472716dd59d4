/*
 * Keeps the tree of nodes: who owns whom, which nodes are active, and where each one stands in the
 * world. A change of parent or activity first updates links and flags, then hands the affected
 * components to the scene graph for their hooks, and last tells the parents concerned. Placement
 * is stored relative to the parent. The world matrix is a cache that changes mark stale down the
 * branch and the next read rebuilds.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/application.h"
#include "engine/core/type_name.h"
#include "engine/scene/scene_graph.h"

namespace {

Vector3 DivideOrZero(const Vector3& value, const Vector3& divisor) {
    Vector3 quotient;
    for (int axis = 0; axis < 3; ++axis) quotient[axis] = divisor[axis] == 0 ? 0 : value[axis] / divisor[axis];
    return quotient;
}

// The same turn as seen through the mirrors of `scale`.
Quaternion Mirrored(const Quaternion& turn, const Vector3& scale) {
    // Each part of the turn flips when exactly one of the other two axes is mirrored. With scale
    // (-1, 1, 1), x stays while y and z change sign, so 30 degrees about z becomes -30.
    const Vector3 sign(std::copysign(1.0f, scale.x), std::copysign(1.0f, scale.y), std::copysign(1.0f, scale.z));
    return {turn.w, turn.x * sign.y * sign.z, turn.y * sign.x * sign.z, turn.z * sign.x * sign.y};
}

} // namespace

Node& Node::Create(std::string name) {
    return App().Graph().Root().AddChild(std::move(name));
}

Node& Node::AddChild(std::string childName) {
    if (tearingDown) throw std::logic_error(fmt::format("'{}' is destroyed and cannot take a child", name));
    Node& child = *children.emplace_back(new Node(std::move(childName)));
    child.parent = this;
    child.layer = layer;
    child.SetDoomed(IsDoomed());
    child.activeInHierarchy = activeInHierarchy;
    NotifyChildrenChanged();
    return child;
}

Node::~Node() {
    for (const Node* child : children) delete child;
}

std::string Node::Path() const {
    return Parent() ? parent->Path() + '/' + name : name;
}

void Node::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    UpdateActivity();
    if (parent) parent->NotifyChildrenChanged();
}

void Node::UpdateActivity() {
    std::vector<Component*> affected;
    PropagateActivity(affected);
    App().Graph().Refresh(affected);
    // Refresh has already sent OnDisabled by now, so OnDeactivated comes after it. Activity is
    // read again because a hook may have switched the node back on.
    for (Component* component : affected) {
        if (component->GetNode().activeInHierarchy || !component->heardCreated || component->tearingDown) continue;
        RunGuarded([&] { component->OnDeactivated(); });
    }
}

void Node::PropagateActivity(std::vector<Component*>& affected) {
    // A node unlinked by SceneGraph::TearDown has no parent; tearingDown is tested first, so the
    // null is not read.
    const bool active = activeSelf && !tearingDown && parent->activeInHierarchy;
    if (active == activeInHierarchy) return;
    activeInHierarchy = active;
    for (const auto& component : components) affected.push_back(component.get());
    for (Node* child : children) child->PropagateActivity(affected);
}

void Node::NotifyChildrenChanged() {
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (component.heardEnabled) RunGuarded([&] { component.OnChildrenChanged(); });
    }
}

void Node::Destroy() {
    App().Graph().Doom(*this);
}

void Node::DestroyAfter(float seconds) {
    App().Graph().DoomAt(*this, Time::Now() + seconds);
}

void Node::DestroyImmediate() {
    App().Graph().TearDown(*this);
}

void Node::StopAllSequences() {
    for (std::size_t i = 0; i < components.size(); ++i) components[i]->StopAllSequences();
}

void Node::SetParent(Node* newParent, Keep keep) {
    Node& target = newParent ? *newParent : App().Graph().Root();
    if (&target == parent || tearingDown) return;
    const std::vector<Component*> moved = ComponentsInChildren(Search::IncludeInactive);
    // It is too late to rescue a part of a dying branch once one of its components has had its last hook.
    if (IsDoomed() && std::ranges::any_of(moved, &Component::tearingDown)) return;
    if (target.tearingDown || target.IsInside(*this)) {
        throw std::logic_error(fmt::format("'{}' cannot become a child of '{}'", Path(), target.Path()));
    }

    if (keep == Keep::WorldPlacement) {
        // All three are worked out while `parent` is still the old one, because Position, Rotation
        // and WorldScale read through it. A world scale of 2 under a target of scale 4 becomes a
        // local 0.5.
        localPosition = target.InverseTransformPoint(Position());
        localRotation = Mirrored(glm::inverse(target.Rotation()) * Rotation(), target.WorldScale());
        localScale = DivideOrZero(WorldScale(), target.WorldScale());
    }
    Node& oldParent = *std::exchange(parent, &target);
    std::erase(oldParent.children, this);
    target.children.push_back(this);
    // Leaving a doomed branch rescues the node, unless it was doomed itself, and entering one
    // dooms it.
    if (IsDoomed() != target.IsDoomed()) SceneGraph::InheritDoom(*this);
    InvalidateWorldMatrix();

    UpdateActivity();
    for (Component* component : moved) {
        if (component->heardEnabled) RunGuarded([&] { component->OnParentChanged(); });
    }
    oldParent.NotifyChildrenChanged();
    target.NotifyChildrenChanged();
}

Node* Node::Find(std::string_view path) {
    if (path.empty()) return this;
    const std::size_t slash = path.find('/');
    // Takes the first child of that name and does not go back: for "Body/Head", if the first
    // "Body" has no "Head", the result is null even when a later "Body" has one.
    const auto child = std::ranges::find(children, path.substr(0, slash), &Node::name);
    if (child == children.end()) return nullptr;
    return slash == std::string_view::npos ? *child : (*child)->Find(path.substr(slash + 1));
}

Node* Node::FindDescendant(std::string_view wanted) const {
    for (Node* child : children) {
        if (Node* match = child->name == wanted ? child : child->FindDescendant(wanted)) return match;
    }
    return nullptr;
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

int Node::SiblingIndex() const {
    return parent ? static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin()) : 0;
}

void Node::SetSiblingIndex(int index) {
    if (!parent) return;
    // With three children, the huge index from SetAsLastSibling becomes 2, which is the end of the
    // list once this node has been taken out.
    index = std::clamp(index, 0, parent->ChildCount() - 1);
    if (index == SiblingIndex()) return;
    std::erase(parent->children, this);
    parent->children.insert(parent->children.begin() + index, this);
    parent->NotifyChildrenChanged();
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    if (tearingDown) throw std::logic_error(fmt::format("'{}' is destroyed and cannot take a component", name));
    Component& added = *components.emplace_back(std::move(component));
    added.ownerNode = this;
    added.SetDoomed(IsDoomed());
    // Admit may run OnCreated and OnEnabled at once, so the owner and the doom flag must be in
    // place before it.
    App().Graph().Admit(added);
    return added;
}

std::vector<Component*> Node::ComponentsInChildren(Search search) const {
    std::vector<Component*> found;
    CollectComponents(search, found);
    return found;
}

void Node::CollectComponents(Search search, std::vector<Component*>& found) const {
    for (const auto& component : components) found.push_back(component.get());
    for (const Node* child : children) {
        // The search filters the nodes below the starting one, by their own switch. The starting
        // node's components are taken even if it is inactive, and switched-off components are
        // included.
        if (child->activeSelf || search == Search::IncludeInactive) child->CollectComponents(search, found);
    }
}

void Node::ThrowMissingComponent(const std::type_info& type) const {
    throw std::logic_error(fmt::format("'{}' has no {}", Path(), TypeName(type)));
}

void Node::SetLocalPosition(const Vector3& value) {
    localPosition = value;
    InvalidateWorldMatrix();
}

void Node::SetLocalRotation(const Quaternion& value) {
    localRotation = value;
    InvalidateWorldMatrix();
}

void Node::SetLocalScale(const Vector3& value) {
    localScale = value;
    InvalidateWorldMatrix();
}

void Node::SetPosition(const Vector3& value) {
    SetLocalPosition(Parent() ? parent->InverseTransformPoint(value) : value);
}

Quaternion Node::Rotation() const {
    return Parent() ? parent->Rotation() * Mirrored(localRotation, parent->WorldScale()) : localRotation;
}

void Node::SetRotation(const Quaternion& value) {
    // The reverse of Rotation: mirroring twice by the same scale changes nothing, so the same call
    // leads back to the local turn.
    SetLocalRotation(Parent() ? Mirrored(glm::inverse(parent->Rotation()) * value, parent->WorldScale()) : value);
}

Vector3 Node::WorldScale() const {
    return Parent() ? parent->WorldScale() * localScale : localScale;
}

Vector3 Node::InverseTransformPoint(const Vector3& world) const {
    // Undoes UpdateWorldMatrix in reverse order, outermost parent first: shift, then turn, then
    // scale. With local x position 1, scale 2 and no turn, x = 5 gives (5 - 1) / 2 = 2.
    const Vector3 inParent = Parent() ? parent->InverseTransformPoint(world) : world;
    return DivideOrZero(glm::conjugate(localRotation) * (inParent - localPosition), localScale);
}

void Node::InvalidateWorldMatrix() {
    // Everything below a stale node is stale already.
    if (std::exchange(worldMatrixStale, true)) return;
    for (Node* child : children) child->InvalidateWorldMatrix();
}

void Node::UpdateWorldMatrix() const {
    const glm::mat3 axes = glm::mat3_cast(localRotation);
    worldMatrix = Matrix4(Vector4(axes[0] * localScale.x, 0), Vector4(axes[1] * localScale.y, 0),
                          Vector4(axes[2] * localScale.z, 0), Vector4(localPosition, 1));
    // Reading the parent's matrix refreshes it first, so a fresh node does not hang below a stale
    // parent. InvalidateWorldMatrix relies on that when it stops early.
    if (Parent()) worldMatrix = parent->WorldMatrix() * worldMatrix;
    worldMatrixStale = false;
}

Node& Instantiate(const Template& build, Node* parent) {
    if (!build) throw std::invalid_argument("The template to instantiate is missing");
    Node& node = parent ? parent->AddChild("Instance") : Node::Create("Instance");
    App().Graph().Construct([&] {
        try {
            build(node);
        } catch (...) {
            // The half-built node goes at once. Its new components are still under construction,
            // so they are torn down without having heard a hook.
            node.DestroyImmediate();
            throw;
        }
    });
    return node;
}
