/*
 * Defines the constants through which clips reach position, rotation, scale, activity, colour and
 * opacity. Each one pairs a way to find the owner on a node with functions that read and write it
 * as four floats. Where UI nodes and sprites keep the value in different places, the UI variant
 * comes first and points to the other as its fallback.
 */
#include "engine/animation/animated_property.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace AnimatedProperties {
namespace {

using Mode = AnimatedProperty::Mode;

template <auto getter, auto setter>
constexpr AnimatedProperty OfNode(Mode mode) {
    return {mode, [](Node& node) -> Object* { return &node; }, Member<getter, setter>::Read,
            Member<getter, setter>::Write};
}

// Keeps the address of the fallback, which must therefore be a constant of static lifetime and not
// a temporary.
template <auto getter, auto setter>
constexpr AnimatedProperty OfComponent(Mode mode, const AnimatedProperty& fallback) {
    using Access = Member<getter, setter>;
    return {mode, Access::Find, Access::Read, Access::Write, &fallback};
}

// Finding may add the group, but only to a node with a RectTransform. Other nodes yield null,
// which leads to the sprite's alpha.
Object* GroupOfUiNode(Node& node) {
    return node.Get<RectTransform>() ? &node.GetOrAdd<CanvasGroup>() : nullptr;
}

using GroupAlpha = Member<&CanvasGroup::alpha, &CanvasGroup::alpha>;
using SpriteColor = Member<&SpriteRenderer::color, &SpriteRenderer::color>;

// The explicit type selects one overload, which a deduced template argument could not do.
constexpr void (Node::*setScale)(const Vector3&) = &Node::SetLocalScale;
constexpr AnimatedProperty nodePosition = OfNode<&Node::LocalPosition, &Node::SetLocalPosition>(Mode::Add);
constexpr AnimatedProperty spriteAlpha{
    Mode::Replace, SpriteColor::Find, [](Object& sprite) { return Vector4(SpriteColor::Read(sprite).w); },
    [](Object& sprite, Vector4 value) { static_cast<SpriteRenderer&>(sprite).color.a = value.x; }};

} // namespace

// Being initialized at compile time, these can be used by clips that are built during the static
// initialization of other files.
constinit const AnimatedProperty position =
    OfComponent<&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>(Mode::Add, nodePosition);
constinit const AnimatedProperty rotation = OfNode<&Node::LocalRotation, &Node::SetLocalRotation>(Mode::Turn);
constinit const AnimatedProperty scale = OfNode<&Node::LocalScale, setScale>(Mode::Multiply);
constinit const AnimatedProperty active = OfNode<&Node::IsActiveSelf, &Node::SetActive>(Mode::Switch);
constinit const AnimatedProperty color =
    OfComponent<&Graphic::GetColor, &Graphic::SetColor>(Mode::Replace, SpriteColor::property);
constinit const AnimatedProperty alpha{Mode::Replace, GroupOfUiNode, GroupAlpha::Read, GroupAlpha::Write, &spriteAlpha};

} // namespace AnimatedProperties
