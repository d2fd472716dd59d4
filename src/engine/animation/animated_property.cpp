#include "engine/animation/animated_property.h"

#include "engine/render/sprite_renderer.h"

namespace AnimatedProperties {
namespace {

using Mode = AnimatedProperty::Mode;

template <auto getter, auto setter>
constexpr AnimatedProperty OfNode(Mode mode) {
    return {mode, [](Node& node) -> Object* { return &node; }, Member<getter, setter>::Read,
            Member<getter, setter>::Write};
}

constexpr void (Node::*setScale)(const Vector3&) = &Node::SetLocalScale;

constexpr AnimatedProperty spriteAlpha{
    Mode::Replace, [](Node& node) -> Object* { return node.Get<SpriteRenderer>(); },
    [](Object& sprite) { return Vector4(static_cast<SpriteRenderer&>(sprite).color.a); },
    [](Object& sprite, Vector4 value) { static_cast<SpriteRenderer&>(sprite).color.a = value.x; }};

} // namespace

constinit const AnimatedProperty position = OfNode<&Node::LocalPosition, &Node::SetLocalPosition>(Mode::Add);
constinit const AnimatedProperty rotation = OfNode<&Node::LocalRotation, &Node::SetLocalRotation>(Mode::Turn);
constinit const AnimatedProperty scale = OfNode<&Node::LocalScale, setScale>(Mode::Multiply);
constinit const AnimatedProperty active = OfNode<&Node::IsActiveSelf, &Node::SetActive>(Mode::Switch);

// TODO(engine/ui): the colour and opacity of graphics and canvas groups.
constinit const AnimatedProperty color = Member<&SpriteRenderer::color, &SpriteRenderer::color>::property;
constinit const AnimatedProperty alpha = spriteAlpha;

} // namespace AnimatedProperties
