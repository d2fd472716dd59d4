#include "engine/animation/animated_property.h"

namespace AnimatedProperties {
namespace {

using Mode = AnimatedProperty::Mode;

template <auto getter, auto setter>
constexpr AnimatedProperty OfNode(Mode mode) {
    return {mode, [](Node& node) -> Object* { return &node; }, Member<getter, setter>::Read,
            Member<getter, setter>::Write};
}

constexpr void (Node::*setScale)(const Vector3&) = &Node::SetLocalScale;

} // namespace

constinit const AnimatedProperty position = OfNode<&Node::LocalPosition, &Node::SetLocalPosition>(Mode::Add);
constinit const AnimatedProperty rotation = OfNode<&Node::LocalRotation, &Node::SetLocalRotation>(Mode::Turn);
constinit const AnimatedProperty scale = OfNode<&Node::LocalScale, setScale>(Mode::Multiply);
constinit const AnimatedProperty active = OfNode<&Node::IsActiveSelf, &Node::SetActive>(Mode::Switch);

// TODO(render): the colour and opacity of sprites, graphics and canvas groups.
constinit const AnimatedProperty color{Mode::Replace, [](Node&) -> Object* { return nullptr; }};
constinit const AnimatedProperty alpha{Mode::Replace, [](Node&) -> Object* { return nullptr; }};

} // namespace AnimatedProperties
