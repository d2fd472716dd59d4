/*
 * Builds the hero page from kit parts and stores them in the page's outlets. From top to bottom
 * the dialog holds the figure's window, the type, the trait and three rows for level, damage and
 * health. Each row carries its own animator and event relay: the page fires the animator's
 * trigger, and the clip calls back through the relay when the number should change. The trigger
 * names and the pairing of rows with outlets must therefore agree with what the page expects.
 */
#include "engine/animation/animator.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "framework/text/set_text_core.h"
#include "screens/collection/character_stats.h"
#include "screens/widgets/ui_character.h"
#include "ui/kit/kit.h"

namespace {

constexpr float statsWidth = 900;
// The width left inside the dialog's margins, shared by the figure's window, the trait box and the
// value rows so that they line up.
constexpr float statsInner = statsWidth - 2 * Theme::margin;
constexpr float valueHeight = 110;

// The value swells, and asks for its new number at the top of the swell.
AnimatorController ValueMotion(AnimatorId trigger) {
    // "Value" is also the name AddValue gives to the number's label, so the two have to be changed
    // together. The call at 0.15 is what lets the page's waiting step go on.
    return AnimatorController(
        UiMotion::OnTrigger(trigger, UiMotion::Bump("Value").Call(0.15f, &AnimationEventRelay::EventA)));
}

// The animator and relay are references to components on the row's node; `added` stays empty for a
// row built without an added label.
struct ValueRow {
    Animator& animator;
    AnimationEventRelay& relay;
    Ref<SetTextCore> value;
    Ref<SetTextCore> added;
};

// The value keeps the same place with or without an added label, so the numbers of all rows stand
// under one another.
ValueRow AddValue(Node& column, const std::string& name, const std::string& title, Sprite icon, AnimatorId trigger,
                  bool withAdded) {
    Node& row = Kit::Plate(column, name, Kit::Sized(statsInner, valueHeight), Tone::Night).GetNode();
    Kit::Icon(row, "Icon", Place::At(Anchor::left, {20, 0}, {72, 72}), std::move(icon));
    Kit::Label(row, "Title", Place::At(Anchor::left, {110, 0}, {260, 64}), title, Theme::label);
    Text& value = Kit::Label(row, "Value", Place::At(Anchor::right, {-220, 0}, {220, 80}), "0", Theme::heading);
    Ref<SetTextCore> added;
    if (withAdded) {
        added = Kit::Outlet(Kit::Label(row, "Added", Place::At(Anchor::right, {-20, 0}, {180, 64}), "",
                                       Theme::Tinted(Theme::label, Theme::Light(Tone::Green))),
                            "+{0:0}");
    }
    // Relay and animator share the row's node, one pair to a row, so an event from one row cannot
    // be taken for that of another.
    auto& relay = row.Add<AnimationEventRelay>();
    auto& animator = row.Add<Animator>(ValueMotion(trigger));
    return {animator, relay, Kit::Outlet(value, "{0:0}"), added};
}

} // namespace

// The page's methods use these outlets without checking them, so each has to be assigned before
// the page is shown. The texts built empty here get their content when a hero is shown.
UIPage_CharacterStats& BuildCharacterStatsPage(Node& node) {
    auto& page = node.Add<UIPage_CharacterStats>();
    // Over a backdrop of its own, so that the hero's page under it, with the same name and figure, does not show.
    const auto parts = Kit::Page(node, {.backdrop = Tone::Night});
    page.animator = parts.animator;
    page.withFlair = true;
    // The backdrop hides the pages' shared flair behind it, so the card brings the same rays over it.
    Kit::Rays(parts.behind, "Flair", Place::Center({1700, 1700}));

    const auto dialog = Kit::Dialog(parts.content, {.title = "", .tone = Tone::Gold, .size = {statsWidth, 0}});
    page.titleText = Kit::Outlet(dialog.title);
    page.closeButton = dialog.close;
    const auto banner = Kit::Sticker(dialog.window, "New", Place::At(Anchor::topLeft, {-30, 40}, {220, 90}), "NEW!");
    // Only the unlock way shows this banner; the other two switch it off each time they open the
    // page.
    page.newText = banner.node;

    Node& stage =
        Kit::RoundedBox(dialog.content, "FigureWindow", Kit::Sized(statsInner, 460), 48, Theme::night).GetNode();
    Kit::Rays(stage, "Rays", Place::Center({620, 620}), Tone::Gold);
    Node& socket = Kit::Stage(stage, "Hero", Place::Fill({0, 20, 0, 20}), 2.4f);
    // The page destroys the children of this node whenever it shows a hero, so nothing lasting may
    // be put under it. Fixed decoration belongs beside it, as the rays do.
    Node& holder = socket.AddChild("Holder");
    page.characterContainer = holder;
    auto& figure = holder.Add<UI_Character>();
    figure.uiSortingOrder = 200;
    page.figure = figure;

    Node& typeRow = Kit::Row(dialog.content, "Type", Kit::Sized(0, 70), Theme::smallGap);
    page.type = Kit::Icon(typeRow, "Icon", Kit::Sized(64, 64));
    // The label starts empty with a width of 0 and is fitted to its text, since type names differ
    // in length.
    page.typeName = Kit::Outlet(Kit::FitWidth(Kit::Label(typeRow, "Name", Kit::Sized(0, 60), "", Theme::label)));

    // Icon and name are children of this box, so hiding it for a hero without a trait takes the
    // whole line away.
    Image& traitBack = Kit::RoundedBox(dialog.content, "Trait", Kit::Sized(statsInner, 100), 40);
    page.traitBackground = traitBack;
    page.traitIcon = Kit::Icon(traitBack.GetNode(), "Icon", Place::At(Anchor::left, {20, 0}, {72, 72}));
    page.traitName = Kit::Label(traitBack.GetNode(), "Name", Place::Fill({110, 0, 20, 0}), "", Theme::label);

    // The trigger must equal the page's levelUpParameter, or the level's animation would not start
    // and its step would wait on. No added label is asked for, since the page has no outlet for
    // one here.
    const ValueRow level = AddValue(dialog.content, "Level", "Level", Icons::upgrade, "LevelUp", false);
    page.levelAnimator = level.animator;
    page.levelAnimationEvent = level.relay;
    page.levelText = level.value;
    // Damage and health share the trigger name "Upgrade", the page's statUpgradeParameter. They
    // still move separately, because the page sets the trigger on one row's animator at a time.
    const ValueRow damage = AddValue(dialog.content, "Damage", "Damage", Icons::swords, "Upgrade", true);
    page.damageAnimator = damage.animator;
    page.damageAnimationEvent = damage.relay;
    page.damageText = damage.value;
    page.damageAddedText = damage.added;
    const ValueRow health = AddValue(dialog.content, "Health", "Health", Icons::heart, "Upgrade", true);
    page.healthAnimator = health.animator;
    // Animator, relay and text must come from the same row: with the damage relay here, the health
    // step would wait for a flag that its own animation does not raise.
    page.healthAnimationEvent = health.relay;
    page.healthText = health.value;
    page.healthAddedText = health.added;
    return page;
}
