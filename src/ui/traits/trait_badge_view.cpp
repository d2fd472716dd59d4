#include "ui/traits/trait_badge_view.h"

#include "ui/kit/kit.h"
#include "ui/traits/trait_color_scheme.h"
#include "ui/traits/trait_display.h"

TraitDisplay& BuildTraitBadge(KitButton& press, float iconInset) {
    auto& display = press.GetNode().Add<TraitDisplay>();
    auto& scheme = press.GetNode().Add<TraitColorScheme>();
    display.colorScheme = scheme;
    display.button = press;
    scheme.colors[1].emplace_back(Kit::Icon(*press.body, "Disc", Place::Fill(), Shapes::circle));
    scheme.colors[4].emplace_back(Kit::Icon(*press.body, "Ring", Place::Fill(), Shapes::ring));
    display.icon = Kit::Icon(*press.body, "Icon", Place::Fill(iconInset));
    return display;
}
