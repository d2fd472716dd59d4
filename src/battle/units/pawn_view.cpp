// The pawn's template: where its figure stands, and what floats over it.
#include "battle/units/pawn.h"
#include "battle/units/pawn_health_bar.h"
#include "battle/units/trait_icon.h"
#include "battle/view/sprite_sorter.h"
#include "engine/animation/animator.h"
#include "engine/animation/state_machine.h"
#include "engine/physics/collider.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "framework/text/set_text.h"
#include "game/root/game_controller.h"
#include "ui/kit/kit.h"
#include "ui/traits/trait_badge_view.h"
#include "ui/traits/trait_display.h"

namespace {

// In world units from the middle of the square.
constexpr float feetHeight = -0.6f;
// Small enough that a hero's head, with the stars and bar over it, stays clear of the feet of a hero in the square
// above, and a hero of the top row keeps them on the squares.
constexpr float figureScale = 0.78f;
// From the feet to the top of the tallest heads, in the figure's own units.
constexpr float figureHeight = 2.1f;
// The bar lies on the top of the head, over the hair or helmet a little.
constexpr float barHeight = feetHeight + figureHeight * figureScale;
// The bench stands nearer the camera, and its places are one figure wide: smaller figures keep neighbours apart there,
// and look of one size with the field's.
constexpr float benchFigureScale = 0.55f;
// There the stars take the bar's place, low over the figure: a little under the top of its head, in its own units.
constexpr float benchOverheadHeight = feetHeight + 1.8f * benchFigureScale;
// Small enough that the widest bar, with its level badge and trait, stays within its square.
constexpr float overheadScale = 0.0022f;

Canvas& AddPawnCanvas(Node& pawn, std::string name, Vector2 size, float scale, float height, int order) {
    auto& canvas = AddRect<Canvas>(pawn, std::move(name), Place::Center(size, {0, height}), Canvas::Space::World);
    canvas.GetNode().SetLocalScale(scale);
    canvas.sortingLayer = SortingLayers::inGameUI;
    canvas.sortingOrder = SpriteSorting::DraggingOrder + order;
    return canvas;
}

AnimatorController PlayedOnShow(const AnimationClip& clip) {
    StateMachine machine;
    machine.Add("Showing", clip);
    machine.Any().To("Showing", {When::Trigger("Show")});
    return machine;
}

AnimatorController HealthBarMotion() {
    StateMachine machine;
    machine.Add(PawnHealthBar::animIdleAnimation).To("Healing", {When::True(PawnHealthBar::animHealing)});
    machine.Add("Healing", AnimationClip().Scale("", {{0, 1}, {0.25f, 1.15f}, {0.5f, 1}}).Loop())
        .To(PawnHealthBar::animIdleAnimation, {When::False(PawnHealthBar::animHealing)}, 0.1f);
    return machine;
}

PawnHealthBar& BuildHealthBar(Node& canvas) {
    static const AnimatorController motion = HealthBarMotion();
    Node& node = AddRect(canvas, "Health Bar", Place::Center({400, 120}));
    auto& bar = node.Add<PawnHealthBar>();
    bar.rectTransform = RectOf(node);
    bar.animator = node.Add<Animator>(motion);
    bar.animator->SetEnabled(false);

    const Sprite fill("battle/pawn/bar_fill");
    const Place inside = Place::Fill(Margins::Sides(16, 36));
    bar.background = AddImage(node, "Background", Place::Fill(Margins::Sides(0, 20)), Sprite("battle/pawn/bar"));
    bar.fillSecondary = AddImage(node, "Trail", inside, fill);
    bar.fill = AddImage(node, "Fill", inside, fill);
    bar.fillShield = AddImage(node, "Shield", inside, fill, Theme::Light(Tone::Blue));
    bar.fillShield->SetFillAmount(0);
    return bar;
}

void BuildRank(Pawn& pawn, Node& canvas) {
    Node& row = AddRect(canvas, "Stars", Place::Center({480, 140}));
    row.SetAsFirstSibling();
    row.Add<HorizontalLayout>(-8);
    for (Pawn::Star& mark : pawn.stars) {
        mark.starImage = AddImage(row, "Star", Place::Center({130, 130}), Sprite("battle/pawn/star"),
                                  pawn.ArtSettings().stocks.baseColor);
        mark.star = mark.starImage->GetNode();
    }

    pawn.levelBackground = AddImage(pawn.healthBar->GetNode(), "Level",
                                    Place::Around(Anchor::left, {-44, 0}, {150, 150}), Sprite("battle/pawn/badge"));
    pawn.levelObject = pawn.levelBackground->GetNode();
    pawn.levelText =
        Kit::Outlet(AddText(*pawn.levelObject, "Number", Place::Fill(18), "", {.size = 100}, {.minScale = 0.5f}));
}

void BuildExtraStar(Pawn& pawn, Node& canvas) {
    static const AnimatorController bob = AnimationClip().Move("", {{0, {}}, {0.5f, {0, 40}}, {1, {}}}).Loop();
    static const AnimatorController burst =
        PlayedOnShow(AnimationClip()
                         .Scale("Rays", {{0, 0}, {0.4f, 1, Ease::OutBack}, {1.1f, 1}, {1.4f, 0}})
                         .Rotate("Rays", {{0, 0}, {1.4f, -120, Ease::Linear}}));

    // The pawn stands it, and the burst behind it, on its own square.
    Node& marker = AddRect(canvas, "Extra Star", Place::Center({240, 240}));
    marker.Add<Animator>(bob);
    pawn.extraStarBorder =
        AddImage(marker, "Border", Place::Fill(-50), Shapes::ring, Theme::Light(Tone::Green)).GetNode();
    AddImage(marker, "Star", Place::Fill(), Icons::star);
    AddImage(marker, "Plus", Place::Around(Anchor::bottomRight, {-20, 40}, {130, 130}), Icons::plus);
    pawn.extraStar = marker;

    Node& effect = AddRect(canvas, "Extra Star Effect", Place::Center({800, 800}));
    AddImage(effect, "Rays", Place::Fill(), Shapes::rays, Theme::Light(Tone::Gold));
    effect.SetAsFirstSibling();
    pawn.extraStarEffect = effect.Add<Animator>(burst);
    for (Node* hidden : {&marker, pawn.extraStarBorder.Get(), &effect}) hidden->SetActive(false);
}

TraitIcon& AddTraitIcon(Node& bar) {
    constexpr float size = 230;
    // No higher than the stars, so that the two keep to the height over the head.
    Node& node = AddRect(bar, "Trait", Place::Around(Anchor::right, {10, 25}, {size, size}));
    TraitIcon& badge = BuildTraitIcon(node, size);
    badge.particleTransform = node;
    node.Add<Animator>(AnimationClip().Scale("", {{0, 0.3f}, {0.2f, 1, Ease::OutBack}}));
    return badge;
}

// Above the panel's top edge; a tap explains the trait.
void BuildStatsTrait(Pawn& pawn, Node& panel) {
    KitButton& press = Kit::Pressable(panel, "Trait", Place::Around(Anchor::top, {90, 34}, {104, 104}));
    pawn.traitDisplay = BuildTraitBadge(press, 16);
    press.GetNode().SetActive(false);
}

void BuildStats(Pawn& pawn) {
    static const AnimatorController popIn =
        PlayedOnShow(AnimationClip().Scale("Panel", {{0, 0.5f}, {0.22f, 1, Ease::OutBack}}));
    pawn.statsUI = AddPawnCanvas(pawn.GetNode(), "Stats", {400, 330}, 0.0105f, 0.8f, 2);
    Node& canvas = pawn.statsUI->GetNode();
    Node& panel = Kit::Panel(canvas, "Panel", Place::Fill());
    const auto addIcon = [&](std::string name, float y, Sprite sprite) -> Image& {
        return AddImage(panel, std::move(name), Place::Around(Anchor::left, {76, y}, {76, 76}), std::move(sprite));
    };
    const auto addValue = [&](std::string name, float y, std::string format) -> SetTextRich& {
        Text& text = AddText(panel, std::move(name), Place::At(Anchor::left, {130, y}, {236, 76}), "",
                             Theme::inkHeading, {.align = TextAlign::Left, .minScale = 0.5f});
        return Kit::Outlet(text, std::move(format));
    };
    pawn.icon = addIcon("Role Icon", 92, {});
    pawn.typeName = addValue("Role", 92, "{0}");
    addIcon("Damage Icon", 6, Icons::swords);
    pawn.attackStat = addValue("Damage", 6, "{0:N0}");
    addIcon("Health Icon", -80, Icons::heart);
    pawn.healthStat = addValue("Health", -80, "{0:N0}");
    BuildStatsTrait(pawn, panel);
    pawn.statsAnimator = canvas.Add<Animator>(popIn);
    canvas.SetActive(false);
}

} // namespace

void BuildPawn(Node& node) {
    auto& pawn = node.Add<Pawn>();
    node.Add<BoxCollider>(Vector3(1.9f, 2.3f, 0.4f), Vector3(0, 0.2f, -0.3f));

    Node& body = node.AddChild("Body");
    body.SetLocalPosition({0, feetHeight, 0});
    body.SetLocalScale(figureScale);
    pawn.figure = body;
    pawn.figureScale = figureScale;
    pawn.benchFigureScale = benchFigureScale;
    pawn.feetHeight = feetHeight;
    pawn.characterContainer = body.AddChild("Character");
    pawn.particleSpawnSpot = body.AddChild("Particles");
    pawn.headLocation = node.AddChild("Head");
    pawn.headLocation->SetLocalPosition({0, barHeight, 0});
    pawn.sorter = node.Add<SpriteSorter>();
    pawn.sorter->target = body.Add<SortingGroup>();

    pawn.worldSpaceUI = AddPawnCanvas(node, "Overhead", {600, 400}, overheadScale, barHeight, 1);
    pawn.overheadScale = overheadScale;
    pawn.benchOverheadHeight = benchOverheadHeight;
    Node& overhead = pawn.worldSpaceUI->GetNode();

    // On the bench there is no bar, and the stars sink into its place.
    Node& column = AddRect(overhead, "Column", Place::Center({600, 240}, {0, 60}));
    // The stars sit on the bar's upper edge, so that the two take little height over the head.
    column.Add<VerticalLayout>(-60, Anchor::bottom);
    pawn.healthBar = BuildHealthBar(column);
    pawn.traitIcon = AddTraitIcon(pawn.healthBar->GetNode());
    BuildRank(pawn, column);
    BuildExtraStar(pawn, overhead);
    BuildStats(pawn);
}
