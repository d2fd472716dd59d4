/*
 * Builds the pop-up's node tree and its motion, and gives the pool the function that builds them.
 * The clip finds its target by the name "Number" and ends by calling Close, which returns the
 * pop-up to the pool.
 */
#include "battle/units/trait_icon.h"
#include "battle/view/damage_pop_up.h"
#include "battle/view/sprite_sorter.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/text/set_text.h"
#include "ui/kit/basics.h"
#include "ui/traits/trait_badge_view.h"

namespace {

// The number bursts out, drifts up and shrinks away.
AnimatorController PopUpMotion() {
    // The fade reaches zero at this same moment, so the pop-up is invisible when Close runs.
    constexpr float length = 0.8f;
    // Static, so the clip is built once and shared by all pop-ups.
    static const AnimatorController controller(
        AnimationClip()
            .Move("Number", {{0, {0, 0}}, {0.2f, {0, 70}, Ease::Out}, {length, {0, 120}, Ease::Linear}})
            .Scale("Number", {{0, 0.4f}, {0.08f, 1.35f, Ease::Out}, {0.2f, 1}, {0.6f, 1}, {length, 0.6f, Ease::In}})
            .Alpha("Number", {{0.6f, 1}, {length, 0}})
            .Call(length, &DamagePopUp::Close));
    return controller;
}

void BuildDamagePopUp(Node& node) {
    auto& popUp = node.Add<DamagePopUp>();
    Node& sheet = AddRect(node, "Canvas", Place::Center({0, 0}));
    // Lets the children be laid out in canvas units while the canvas stands in the world.
    sheet.SetLocalScale(1 / Canvas::unitsPerWorldUnit);
    auto& canvas = sheet.Add<Canvas>(Canvas::Space::World);
    canvas.sortingLayer = SortingLayers::inGameUI;
    canvas.sortingOrder = SpriteSorting::DraggingOrder + 10; // over the units' bars

    // The clip animates this node and Show scales its child, so neither overwrites the other. At
    // the peak of 1.35, a number scaled by 1.5 appears at 2.025.
    Node& number = AddRect(sheet, "Number", Place::Center({0, 0}));
    popUp.scale = AddRect(number, "Scale", Place::Center({0, 0}));

    // The text ends at this rectangle's origin, and the icon goes before it.
    Node& line = AddRect(*popUp.scale, "Line", Place::Center({0, 0}, {45, 0}));
    // Right alignment makes longer numbers grow to the left, which ShowIcon allows for when it
    // places the badge.
    popUp.value = Kit::Outlet(AddText(line, "Value", Place::At(Anchor::right, {}, {500, 100}), "", Theme::title,
                                      {.align = TextAlign::Right}));
    constexpr float iconSize = 76;
    popUp.traitIcon =
        BuildTraitIcon(AddRect(line, "Trait", Place::At(Anchor::right, {}, {iconSize, iconSize})), iconSize);
    popUp.animator = node.Add<Animator>(PopUpMotion());
}

} // namespace

DamagePopUpController& BuildDamagePopUps(Node& parent) {
    auto& pool = parent.AddChild("DamagePopUps").Add<DamagePopUpController>();
    pool.prefab = BuildDamagePopUp;
    return pool;
}
