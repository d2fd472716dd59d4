/*
 * Builds the trait page: a shaded backdrop whose tap area closes it, a window with a coloured
 * header, and a column with the trait's picture and description. Two colour schemes share the
 * work. The page's own paints the header, and the display's paints the disc, ring and description,
 * so UIPage_TraitInfo::ShowModal sets the trait on both.
 */
#include "ui/kit/kit.h"
#include "ui/traits/trait_color_scheme.h"
#include "ui/traits/trait_display.h"
#include "ui/traits/trait_info_page.h"

namespace {

constexpr float traitWindowWidth = 860;
constexpr float traitHeaderHeight = 150;
constexpr float traitIconSize = 300;

} // namespace

UIPage_TraitInfo& BuildTraitInfoPage(Node& node) {
    auto& page = node.Add<UIPage_TraitInfo>();
    // Shaded again, as it opens over another page.
    const auto parts = Kit::Page(node, {.shaded = true});
    page.animator = parts.animator;
    page.background = Kit::TapArea(parts.behind, "Outside");
    auto& scheme = node.Add<TraitColorScheme>();
    page.colorScheme = scheme;

    Image& outline = Kit::RoundedBox(parts.content, "Window", Kit::Sized(traitWindowWidth, 0), 56, Theme::ink);
    // Keeps a tap on the window from reaching the outside area, which would close the page.
    outline.takesPointer = true;
    Node& window = outline.GetNode();
    // The face leaves a rim of 8 units of the outline visible. Its corner radius of 48 is the
    // outline's 56 less those 8, so the rim stays even round the corners.
    Kit::Unmanaged(Kit::RoundedBox(window, "Face", Place::Fill(8), 48, Theme::paper).GetNode());
    Image& header = Kit::RoundedBox(window, "Header", Place::Top(traitHeaderHeight, Margins::All(8)), 48);
    Kit::Unmanaged(header.GetNode());
    scheme.colors[2].emplace_back(header);

    constexpr Margins padding{Theme::margin, traitHeaderHeight + Theme::margin, Theme::margin, Theme::margin + 16};
    Node& column = AddRect(window, "Inside", Place::Fill(padding));
    column.Add<VerticalLayout>(Theme::gap);
    Kit::FitHeightToChild(window, padding);

    // The display lives on its own node, so that hiding it for no trait leaves the window in place.
    Node& shown = Kit::Column(column, "Trait", Kit::Sized(traitWindowWidth - 2 * Theme::margin, 0), Theme::gap);
    auto& display = shown.Add<TraitDisplay>();
    auto& displayScheme = shown.Add<TraitColorScheme>();
    display.colorScheme = displayScheme;

    // The medallion is 360 across: the icon's inset of 40 leaves it 280, and the negative inset of
    // the rays spreads them to 480.
    Node& medallion = AddRect(shown, "Medallion", Kit::Sized(traitIconSize + 60, traitIconSize + 60));
    Kit::Rays(medallion, "Rays", Place::Fill(-60));
    Image& disc = Kit::Icon(medallion, "Disc", Place::Fill(), Shapes::circle);
    Image& ring = Kit::Icon(medallion, "Ring", Place::Fill(), Shapes::ring);
    display.icon = Kit::Icon(medallion, "Icon", Place::Fill(40));
    display.icon->GetNode().Add<Animator>(UiMotion::Wiggle());
    displayScheme.colors[0].emplace_back(disc);
    displayScheme.colors[3].emplace_back(ring);

    display.description = Kit::Paragraph(shown, "Description", Kit::Sized(traitWindowWidth - 2 * Theme::margin, 0), "");
    displayScheme.texts[4].emplace_back(*display.description);

    // The title sits in the header, outside the display's node, so hiding the display does not
    // hide it.
    display.title = Kit::Label(header.GetNode(), "Title", Place::Fill({100, 0, 100, 8}), "", Theme::title);

    page.closeButton = Kit::CloseButton(window);
    page.traitDisplay = display;
    return page;
}
