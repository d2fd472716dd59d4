/*
 * Builds the round badge in two forms: a pressable one that displays a trait, and a plain one with
 * a count. Both draw the same disc, ring and icon, and enter the disc and ring in a colour scheme
 * that paints them when a trait is set.
 */
#include "ui/traits/trait_badge_view.h"

#include "battle/units/trait_icon.h"
#include "engine/text/text.h"
#include "ui/kit/kit.h"
#include "ui/traits/trait_color_scheme.h"
#include "ui/traits/trait_display.h"

namespace {

// The disc takes the trait's second shade and the ring its darkest.
Image& AddBadgeLook(Node& body, TraitColorScheme& scheme, float iconInset) {
    scheme.colors[1].emplace_back(Kit::Icon(body, "Disc", Place::Fill(), Shapes::circle));
    scheme.colors[4].emplace_back(Kit::Icon(body, "Ring", Place::Fill(), Shapes::ring));
    // The icon joins no colour group, so SetTrait leaves its colour alone.
    return Kit::Icon(body, "Icon", Place::Fill(iconInset));
}

} // namespace

TraitDisplay& BuildTraitBadge(KitButton& press, float iconInset) {
    auto& display = press.GetNode().Add<TraitDisplay>();
    auto& scheme = press.GetNode().Add<TraitColorScheme>();
    display.colorScheme = scheme;
    display.button = press;
    display.icon = AddBadgeLook(*press.body, scheme, iconInset);
    return display;
}

TraitIcon& BuildTraitIcon(Node& node, float size) {
    auto& badge = node.Add<TraitIcon>();
    auto& scheme = node.Add<TraitColorScheme>();
    badge.colorScheme = scheme;
    badge.icon = AddBadgeLook(node, scheme, size * 0.15f);
    // For a size of 100 the icon is inset by 15, and the count gets a box of 96 by 57 with text of
    // 52.
    const Place corner = Place::Around(Anchor::bottomRight, {0, size * 0.13f}, {size * 0.96f, size * 0.57f});
    badge.countText = Kit::Outlet(AddText(node, "Count", corner, "", {.size = size * 0.52f}), "{0}x");
    node.SetActive(false);
    return badge;
}
