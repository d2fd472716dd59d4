/*
 * Builds the node tree of a hero's card and binds its parts to a UI_StatsCard, which fills and
 * toggles them later. One pressable node carries the button, the card component and the animator;
 * its body holds the picture and the stats, while the level, badges and sparkles hang from the
 * node itself. Sizes come from one scale, the card's width over Theme::card.x, so a card of half
 * that width has half-size parts. The animator finds what it moves by node path, so the names
 * given while building and the paths in the motion have to agree.
 */
#include "ui/cards/stats_card_view.h"

#include <algorithm>

#include "engine/ui/mask.h"
#include "ui/cards/stats_card.h"
#include "ui/kit/kit.h"
#include "ui/traits/trait_badge_view.h"
#include "ui/traits/trait_display.h"

namespace {

constexpr int typeIconCount = 3;

// Spins the figure through the window like a reel, and pops it in when it stops.
AnimatorController StatsCardMotion() {
    // These paths follow the names given in BuildStatsCard: "Frame", "Hero" and "Reel". Rename one
    // there and the clip no longer finds its node.
    const std::string stage = "Body/Frame/Picture/Hero/Socket";
    const std::string reel = "Body/Frame/Picture/Reel";
    // The figure and the stripes go from top to bottom in the same 0.16 seconds at constant speed,
    // so the jump back at the loop falls while the figure is at the far end of its travel.
    AnimationClip rolling = AnimationClip()
                                .Move(stage, {{0, {0, 420}}, {0.16f, {0, -420}, Ease::Linear}})
                                .Active(reel, {{0, true}})
                                .Move(reel, {{0, {0, 120}}, {0.16f, {0, -120}, Ease::Linear}})
                                .Loop();
    // The figure ends at {0, 0}, its resting place, whatever point of the spin it was taken from.
    // The body swells to 1.08 on the way and is back at 1 by 0.3 seconds, before the figure
    // settles at 0.35.
    AnimationClip reveal = AnimationClip()
                               .Move(stage, {{0, {0, 160}}, {0.35f, {0, 0}, Ease::OutBack}})
                               .Scale("Body", {{0, 1}, {0.12f, 1.08f}, {0.3f, 1, Ease::OutBack}});
    StateMachine machine;
    machine.Add("Idle");
    // One flag drives the whole roll: setting "Looping" starts the spin from any state, clearing
    // it plays the reveal, and the reveal then falls back to idle by itself.
    machine.Add("Rolling", rolling).To("Reveal", {When::False("Looping")});
    machine.Add("Reveal", reveal).Then("Idle");
    machine.Any().To("Rolling", {When::True("Looping")});
    return AnimatorController::Layered({machine});
}

// On the smaller cards the badge is drawn below a finger's width; its tap area keeps at least that.
constexpr float minimumTap = 96;

void AddTraitBadge(UI_StatsCard& card, Node& picture, float scale) {
    const float size = 104 * scale;
    // The margin added on each side to bring the tap area up to the minimum. At scale 0.5 the
    // badge is 52 wide, so reach is 22 and the area is 52 + 44 = 96. At scale 1 the badge is 104
    // and reach is 0.
    const float reach = std::max(0.0f, (minimumTap - size) / 2);
    // Moving the corner out by the reach keeps the drawn badge where it was: at scale 0.5 the tap
    // area starts at 4 - 22 = -18, and the body, inset by 22, starts at 4.
    const float corner = 8 * scale - reach;
    KitButton& press = Kit::Pressable(
        picture, "Trait", Place::At(Anchor::bottomLeft, {corner, corner}, {size + 2 * reach, size + 2 * reach}));
    RectOf(*press.body).SetPlace(Place::Fill(reach));
    card.traitDisplay = BuildTraitBadge(press, 14 * scale);
}

void AddStatLine(Node& footer, std::string name, Sprite icon, Ref<Text>& value, float scale) {
    Node& half = Kit::Row(footer, std::move(name), Kit::Sized(0, 52 * scale), 6 * scale);
    Kit::Icon(half, "Icon", Kit::Sized(48 * scale, 48 * scale), std::move(icon));
    // The label goes back through the reference, so one helper can bind both the damage and the
    // health text.
    value = Kit::FitWidth(Kit::Label(half, "Value", Kit::Sized(0, 48 * scale), "0", Theme::Outlined(40 * scale)));
}

} // namespace

UI_StatsCard& BuildStatsCard(Node& parent, std::string name, const Place& place) {
    KitButton& press = Kit::Pressable(parent, std::move(name), place);
    Node& node = press.GetNode();
    auto& card = node.Add<UI_StatsCard>();
    card.button = press;
    card.animator = node.Add<Animator>(StatsCardMotion());

    const float width = RectOf(node).Width();
    const float scale = width / Theme::card.x;
    const auto rim = [&](Vector2 size) { return size * scale; };

    // Added ahead of the frame, so it lies behind it. The negative fill lets it stand out 14
    // scaled units past the body on each side.
    Node& border =
        Kit::Shape(*press.body, "Boost", Place::Fill(-14 * scale), Shapes::frame, Theme::Main(Tone::Gold)).GetNode();
    border.SetActive(false);
    card.boostVisualsBorder = border;

    // Behind the card, and shown with the sparkles in front of it.
    Node& merge = AddRect(*press.body, "Merge", Place::Fill());
    Kit::Shape(merge, "Glow", Place::Fill(-40 * scale), Shapes::glow, Theme::Light(Tone::Gold));
    merge.SetActive(false);
    card.mergeOverlay = merge;

    const Kit::CardParts frame = Kit::CardFrame(*press.body, "Frame", Place::Fill(), Tone::Grey);
    card.frame = frame.frame;
    card.nameText = frame.title;

    // The window clips the reel.
    frame.picture.Add<Mask>(Shapes::rounded).sliceScale = 0.7f * scale;
    // Comes before the hero's stage, so the stripes run behind the figure.
    Node& reel = AddRect(frame.picture, "Reel", Place::Fill());
    for (int stripe = -1; stripe <= 1; ++stripe) {
        Kit::Shape(reel, "Stripe", Place::Center(rim({230, 14}), rim({0, 90.0f * static_cast<float>(stripe)})),
                   Shapes::rounded, Theme::white.WithAlpha(0.35f));
    }
    // Hidden until the rolling clip switches it on.
    reel.SetActive(false);
    card.characterSpot = Kit::Stage(frame.picture, "Hero", Place::Fill({0, 0, 0, 18 * scale}), 2.0f);

    Node& types =
        Kit::Column(frame.picture, "Types", Place::At(Anchor::topRight, rim({-8, -8}), rim({64, 0})), 4 * scale);
    for (int i = 0; i < typeIconCount; ++i) {
        Image& back = Kit::Icon(types, "Type", Kit::Sized(rim({70, 70})), Shapes::circle);
        back.SetColor(Theme::paper);
        Kit::Icon(back.GetNode(), "Rim", Place::Fill(), Shapes::ring).SetColor(Theme::ink);
        // Backs and icons are appended in step, so one index addresses a type's disc and its icon
        // in both lists. The icon is a child of its disc, and hiding the disc hides it too.
        card.iconBacks.emplace_back(back.GetNode());
        card.icons.emplace_back(Kit::Icon(back.GetNode(), "Icon", Place::Fill(10 * scale)));
    }
    AddTraitBadge(card, frame.picture, scale);

    Node& stats = Kit::Row(frame.footer, "Stats", Place::Fill(), 18 * scale);
    AddStatLine(stats, "Damage", Icons::swords, card.damage, scale);
    AddStatLine(stats, "Health", Icons::heart, card.health, scale);

    // From here on the parts are children of the node, not of the body. They can reach over the
    // card's edge without being clipped by the picture's mask, and the reveal, which scales the
    // body, leaves them still.
    card.level = Kit::Medal(node, "Level", Place::Around(Anchor::topLeft, rim({14, -14}), rim({92, 92})), "1").text;
    // Over the card's own corner, within its edge: cards stand side by side, and the next one's level stands out past
    // its own edge towards this one.
    card.newBadge =
        Kit::Tag(node, "New", Place::Around(Anchor::topRight, rim({-70, 0}), rim({120, 56})), "NEW", Tone::Red).node;
    card.newBadge->SetActive(false);

    Node& boost =
        Kit::Badge(node, "Boosted", Place::Around(Anchor::top, rim({0, 0}), rim({76, 76})), "", Tone::Gold).node;
    card.boostVisualsIcon = Kit::Icon(boost, "Icon", Place::Fill(14 * scale));
    boost.SetActive(false);
    card.boostVisualsObject = boost;

    Node& sparkles = AddRect(node, "Merge Sparkles", Place::Fill());
    Kit::Particles(sparkles, Flourishes::Twinkle(rim({260, 360})));
    Node& mergeTag =
        Kit::Tag(sparkles, "Tag", Place::Around(Anchor::center, rim({0, 40}), rim({210, 70})), "MERGE!", Tone::Green)
            .node;
    // The tag has an animator of its own, so its pulse does not depend on the state of the card's
    // roll.
    mergeTag.Add<Animator>(UiMotion::Pulse());
    sparkles.SetActive(false);
    card.mergeParticles = sparkles;
    card.tutorialSocket = AddRect(node, "Tutorial", Place::Center(rim({10, 10})));
    return card;
}
