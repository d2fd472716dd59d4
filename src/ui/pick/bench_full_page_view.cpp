/*
 * Builds the page shown when a hero finds no room on the bench: a panel with the hero's portrait,
 * a prompt to swap and a discard button, plus an arrow bobbing towards the bench. It makes only
 * the nodes and hands the parts that change to the UIPage_BenchFull it returns.
 */
#include "ui/kit/kit.h"
#include "ui/pick/bench_full_page.h"

namespace {

constexpr Vector2 benchFullPanelSize{960, 560};
constexpr float benchFullPortrait = 260;

} // namespace

// Only the panel stops the pointer, so that the bench below it can be tapped.
UIPage_BenchFull& BuildBenchFullPage(Node& node) {
    auto& page = node.Add<UIPage_BenchFull>();
    const auto parts = Kit::Page(node, {.motion = UiMotion::SlideIn({0, 400})});
    page.animator = parts.animator;

    Node& panel = Kit::Panel(parts.content, "Panel", Place::At(Anchor::top, {0, -300}, benchFullPanelSize));
    Kit::Ribbon(panel, "Title", Place::Around(Anchor::top, {0, 0}, {760, 150}), "BENCH FULL", Tone::Red);

    // The offset places the portrait's centre, so half its width is added to the margin: its left
    // edge then lies one margin inside the panel.
    Node& portrait = AddRect(panel, "Hero",
                             Place::Around(Anchor::left, {Theme::margin + benchFullPortrait / 2, -20},
                                           {benchFullPortrait, benchFullPortrait}));
    Kit::Icon(portrait, "Disc", Place::Fill(), Shapes::circle).SetColor(Theme::Light(Tone::Blue));
    // A head hangs from its middle, so the socket ends halfway down.
    page.characterHead = Kit::Stage(portrait, "Head", Place::Fill({0, 0, 0, benchFullPortrait / 2}), 0.62f);
    Kit::Icon(portrait, "Ring", Place::Fill(), Shapes::ring).SetColor(Theme::ink);
    Node& stars = AddRect(portrait, "Two Stars", Place::Around(Anchor::bottom, {0, 0}, {150, 70}));
    Kit::Stars(stars, "Stars", Place::Fill(), 2, 2);
    page.twoStarIndicator = stars;

    // One margin, the 260 of the portrait, and a second margin before the text begins.
    const float textLeft = 2 * Theme::margin + benchFullPortrait;
    Node& side = Kit::Column(panel, "Choice", Place::Fill({textLeft, 170, Theme::margin, Theme::margin}), Theme::gap,
                             Anchor::center);
    // The width is what remains of the panel's 960 after the text's left edge and the right
    // margin.
    Kit::Paragraph(side, "Explanation", Kit::Sized(benchFullPanelSize.x - textLeft - Theme::margin, 0),
                   "No room for this hero. Tap a hero on your bench to swap it out.");
    page.discardCharacter = Kit::TextButton(side, "Discard", Kit::Sized(Theme::button), {"DISCARD", Tone::Red});
    Node& arrow =
        Kit::Icon(parts.content, "Bench Arrow", Place::At(Anchor::bottom, {0, 560}, {140, 140}), Icons::arrowDown)
            .GetNode();
    arrow.Add<Animator>(UiMotion::Bob());
    return page;
}
