/*
 * Builds the nodes of the team tab and stores them in the public fields that UI_TeamSetup and
 * SetupUpgradeOption work with. BuildTeamSetup is the entry: it lays out background, title and
 * snapping list with its team cards, then adds the button row and the pick list. Slots and stats
 * cards are kept on the tab as templates, functions that fill a node when one is needed. Most
 * parts that depend on state are built hidden or stacked in one place, and the tab's code decides
 * later which of them show.
 */
#include "ui/setup/team_setup_view.h"

#include "engine/animation/animator.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_view.h"
#include "game/cards/card_id.h"
#include "ui/cards/stats_card.h"
#include "ui/cards/stats_card_view.h"
#include "ui/cards/team_card.h"
#include "ui/cards/team_card_view.h"
#include "ui/kit/kit.h"
#include "ui/setup/setup_upgrade_option.h"
#include "ui/setup/team_setup.h"
#include "ui/widgets/snapping_scroll_rect.h"

namespace {

constexpr float reservedTop = 150;    // the counters of the menu
constexpr float reservedBottom = 260; // the menu's bar
// Width and spacing together set the step of the snapping list: 840 + 60 = 900 from one team card
// to the next.
constexpr Vector2 teamCardSize{840, 640};
constexpr float teamCardSpacing = 60;
constexpr float buttonRowHeight = 180;
// Has to leave room for a pick card 352 high. The list keeps 470 - 70 = 400 less a gap; the holder
// of the equipped hero is tighter, with 470 - 24 - 70 = 376 less a gap, so a gap above 24 would no
// longer fit.
constexpr float pickBarHeight = 470;
constexpr Vector2 pickCard{240, 352}; // in the proportions of a card
constexpr float slotSide = 140;

// Hands the node back, so a part can be built, switched and stored in its field in one expression.
Node& Toggled(Node& node, bool active) {
    node.SetActive(active);
    return node;
}

// The template of one slot. Its looks for empty, locked, filled, boosted and pressed are stacked
// in the same square and start hidden, so a new slot shows none of them until its own code turns
// on those that apply.
void BuildSlot(Node& node) {
    RectOf(node).SetPlace(Kit::Sized(slotSide, slotSide));
    auto& slot = node.Add<SetupUpgradeOption>();
    KitButton& press = Kit::Pressable(node, "Button", Place::Fill());
    slot.button = press;
    Node& body = *press.body;

    const auto background = [&](const char* name, Card::Rarity rarity) -> Node& {
        return Toggled(Kit::Plate(body, name, Place::Fill(), Theme::ToneOf(rarity)).GetNode(), false);
    };
    slot.bgCommon = background("Common", Card::Rarity::Common);
    slot.bgRare = background("Rare", Card::Rarity::Rare);
    slot.bgEpic = background("Epic", Card::Rarity::Epic);
    slot.bgLegendary = background("Legendary", Card::Rarity::Legendary);

    // An inset of 10 on each side leaves 120 of the 140, so a rim of the rarity's plate stays
    // visible around it.
    Node& empty = AddRect(body, "Empty", Place::Fill(10));
    Kit::RoundedBox(empty, "Hollow", Place::Fill(), 22, Theme::shade);
    Kit::Icon(empty, "Plus", Place::Center({64, 64}), Icons::plus).SetColor(Theme::mist);
    slot.emptyTransform = Toggled(empty, false);

    // A head hangs from its middle, so the socket ends halfway down.
    slot.characterIconHolder = Kit::Stage(body, "Head", Place::Fill({0, 0, 0, slotSide / 2}), 0.62f);

    // Holds the shade shared by all rarities and, as children, the four lock icons. A lock is
    // therefore seen only when both this node and the icon of its rarity are active.
    Node& lock = AddRect(body, "Lock", Place::Fill(10));
    Kit::RoundedBox(lock, "Shade", Place::Fill(), 22, Theme::shade);
    slot.lockBase = Toggled(lock, false);
    const auto lockLook = [&](const char* name, Card::Rarity rarity) -> Node& {
        Image& icon = Kit::Icon(lock, name, Place::Center({70, 70}), Icons::lock);
        icon.SetColor(Theme::Light(Theme::ToneOf(rarity)));
        return Toggled(icon.GetNode(), false);
    };
    slot.lockCommon = lockLook("LockCommon", Card::Rarity::Common);
    slot.lockRare = lockLook("LockRare", Card::Rarity::Rare);
    slot.lockEpic = lockLook("LockEpic", Card::Rarity::Epic);
    slot.lockLegendary = lockLook("LockLegendary", Card::Rarity::Legendary);

    // Parent of both the level medal and the type icon, so one switch hides the two together.
    Node& level = AddRect(body, "Level", Place::Fill());
    slot.levelText = Kit::Medal(level, "Medal", Place::At(Anchor::bottomLeft, {-6, -6}, {56, 56}), "1").text;
    Image& typeBack = Kit::Icon(level, "Type", Place::At(Anchor::topRight, {6, 6}, {52, 52}), Shapes::circle);
    typeBack.SetColor(Theme::paper);
    slot.typeIcon = Kit::Icon(typeBack.GetNode(), "Icon", Place::Fill(6));
    slot.levelHolder = Toggled(level, false);

    Node& boost = Kit::Badge(body, "Boost", Place::At(Anchor::bottomRight, {6, -6}, {52, 52}), "", Tone::Gold).node;
    slot.legendaryBoostVisualsIcon = Kit::Icon(boost, "Icon", Place::Fill(8));
    slot.legendaryBoostVisuals = Toggled(boost, false);

    // The negative inset makes the frame larger than the slot, 140 + 2 * 8 = 156, so it runs
    // around the plate.
    Node& highlight = Kit::Shape(body, "Pressed", Place::Fill(-8), Shapes::frame, Theme::Main(Tone::Gold)).GetNode();
    slot.pressHighlight = Toggled(highlight, false);

    // A child of the slot itself and not of the button's body, so it is unaffected by what a press
    // does to the body.
    Node& sticker = Kit::Icon(node, "New", Place::At(Anchor::topRight, {10, 10}, {56, 56}), Icons::alert).GetNode();
    sticker.Add<Animator>(UiMotion::Pulse());
    slot.newCardSticker = Toggled(sticker, false);
}

// The title serves both as the name of the node and as the text given to the team card.
struct TeamLook {
    TeamCardId id;
    const char* title;
    Tone tone;
};

// The order here is the order in the snapping list and in teamCards. A saved team card whose id
// has no row gets no widget, and OpenPage passes over it.
constexpr TeamLook teamLooks[] = {
    {TeamCardId::CommonTeam, "Common Team", Tone::Blue},
    {TeamCardId::RareTeam, "Rare Team", Tone::Green},
    {TeamCardId::EpicTeam, "Epic Team", Tone::Violet},
};

// Purchase, select and the "In Use" tag share the middle of the row, so only one may be active at
// a time. The Show...State methods of the tab see to that.
void BuildButtons(UI_TeamSetup& tab, Node& parent) {
    Node& row = AddRect(parent, "Buttons", Place::Bottom(buttonRowHeight, {0, 0, 0, reservedBottom}));
    // "Reset" needs no motion of its own: the next unlock starts from rest.
    tab.lockedAnimator =
        row.Add<Animator>(AnimatorController::Layered({UiMotion::OnTrigger("Unlock", UiMotion::PopIn("Equipped"))}));

    // The 0 is a placeholder: ShowPurchaseState writes the real price into this label.
    KitButton& purchase = Kit::TextButton(row, "Purchase", Place::Center(Theme::largeButton),
                                          {.label = "<sprite=1> 0", .tone = Tone::Gold, .caption = "Unlock"});
    tab.purchaseTeam = purchase;
    tab.teamPrice = purchase.label;
    // UpdateColors tints the face with the team card's buttonColor and the strip below with its
    // buttonColorSub.
    tab.purchaseButtonBackground = purchase.face;
    tab.purchaseButtonBackgroundSub =
        Kit::Shape(*purchase.body, "Sub", Place::Bottom(10, Margins::Sides(30, 6)), Shapes::rounded, Theme::white);

    KitButton& select = Kit::TextButton(row, "Select", Place::Center(Theme::largeButton), {.label = "Use Team"});
    tab.selectTeam = select;
    tab.selectButtonBackground = select.face;
    tab.selectButtonBackgroundSub =
        Kit::Shape(*select.body, "Sub", Place::Bottom(10, Margins::Sides(30, 6)), Shapes::rounded, Theme::white);

    // The unlock motion above finds this node by the name "Equipped", so the two must be renamed
    // together.
    Node& equipped = Kit::Tag(row, "Equipped", Place::Center({420, 110}), "In Use", Tone::Green).node;
    Kit::Icon(equipped, "Tick", Place::At(Anchor::left, {-20, 0}, {90, 90}), Icons::tick);
    tab.equippedTeam = equipped;

    // At 370 from the middle and 170 wide, each count begins 285 out, which leaves 570 between
    // them for the button.
    const auto extra = [&](const char* name, float x, Card::Rarity rarity) -> Text& {
        // The title goes with the count, which is hidden while the team card adds no such slots.
        Text& count = Kit::Label(row, name, Place::At(Anchor::center, {x, 20}, {170, 70}), "", Theme::heading);
        // Any rarity but Rare gets the epic title, so a third kind of slot would need its own case
        // here.
        const std::string title = rarity == Card::Rarity::Rare ? "Rare slots" : "Epic slots";
        const TextStyle style = Theme::Tinted(Theme::caption, Theme::Light(Theme::ToneOf(rarity)));
        Kit::Label(count.GetNode(), "Title", Place::Bottom(40, {0, 0, 0, -44}), title, style);
        return count;
    };
    tab.extraRareSlotsText = extra("ExtraRare", -370, Card::Rarity::Rare);
    tab.extraEpicSlotsText = extra("ExtraEpic", 370, Card::Rarity::Epic);
}

// The bar reaches from 240 to 710 above the bottom and so lies across the button row, which takes
// 260 to 440.
void BuildPickList(UI_TeamSetup& tab, Node& parent) {
    Node& bar = AddRect(parent, "CardsBar", Place::Bottom(pickBarHeight, {0, 0, 0, reservedBottom - 20}));
    Kit::Panel(bar, "Panel", Place::Fill(), Surface::Night);
    tab.cardsBar = bar;
    // The bar slides up from 160 below its place in 0.3 seconds, overshooting a little, and is
    // opaque after half that time. The trigger "Open" is the name that InitializeCards sends.
    const AnimationClip rise =
        AnimationClip().Move("", {{0, {0, -160}}, {0.3f, {}, Ease::OutBack}}).Alpha("", {{0, 0}, {0.15f, 1}});
    tab.cardsBarAnimator = bar.Add<Animator>(AnimatorController::Layered({UiMotion::OnTrigger("Open", rise)}));

    // Two gaps wider than a card, and the holder inside is inset by one gap on each side, which
    // leaves exactly 240 for the card.
    Node& equipped = AddRect(bar, "Equipped", Place::Left(pickCard.x + 2 * Theme::gap, {0, 24, 0, Theme::gap}));
    Kit::Label(equipped, "Title", Place::Top(40), "In the slot", Theme::caption);
    tab.equipedCardHolder = AddRect(equipped, "Holder", Place::Fill({Theme::gap, 70, Theme::gap, 0}));
    tab.equipedUnit = equipped;
    equipped.SetActive(false);

    // One gap past the right edge of the equipped hero's area; the hint and the list both start
    // here.
    const float besideEquipped = pickCard.x + 3 * Theme::gap;
    // Both places stay on the tab, because InitializeCards moves the hint between them with each
    // slot.
    tab.hintBesideCards = Place::Top(70, {besideEquipped, Theme::smallGap, Theme::gap, 0});
    tab.hintAlone = Place::Fill({Theme::gap, Theme::gap, Theme::gap, Theme::gap});
    tab.cardText = Kit::Label(bar, "Hint", tab.hintBesideCards, "", Theme::label);
    Node& viewport = AddRect(bar, "Viewport", Place::Fill({besideEquipped, 70, Theme::gap, Theme::gap}));
    const Kit::ListParts list = Kit::ScrollList(viewport, "List", Place::Fill(), AxisX, Theme::gap);
    tab.cardViewport = viewport;
    // The scrolling content and not the list itself, so clearing the holder's children leaves the
    // list in place.
    tab.cardHolder = list.content;
    bar.SetActive(false);

    // CreateStatsCard picks an entry by rarity, so all four must be filled, though they share one
    // builder.
    for (std::size_t i = 0; i < tab.statsCardTemplates.size(); ++i) {
        tab.statsCardTemplates[i] = [](Node& node) {
            RectOf(node).SetPlace(Kit::Sized(pickCard));
            BuildStatsCard(node, "Card", Place::Fill());
        };
    }
}

} // namespace

// Must have filled the fields before SelfAssign initializes the tab, since its listeners are
// attached to these widgets.
UI_TeamSetup& BuildTeamSetup(Node& node) {
    auto& tab = node.Add<UI_TeamSetup>();
    // Static, so it is made at the first call and stays alive for the page's animator.
    static const AnimatorController fade(UiMotion::ShowHide());
    const auto page = Kit::Page(node, {.motion = fade});
    tab.animator = page.animator;

    tab.teamSetupBackground = Kit::Shape(page.behind, "Background", Place::Fill(), Theme::Backdrop(Tone::Night));
    // A tap that lands here closes the pick list.
    tab.backgroundButton = Kit::TapArea(page.behind, "BackgroundButton");

    const Kit::Labelled ribbon =
        Kit::Ribbon(page.content, "Title", Place::At(Anchor::top, {0, -reservedTop}, {800, 150}), "Your Team");
    // A crown standing on the title lights up while the team in use has a legendary's bonus. It rocks on its foot,
    // between the counters above.
    const Place crown{
        .anchorMin = Anchor::top, .anchorMax = Anchor::top, .pivot = Anchor::bottom, .sizeDelta = {110, 110}};
    // The two crowns share one place, and UpdateTeamBonus shows one or the other.
    Node& active = Kit::Icon(ribbon.node, "BonusActive", crown, Icons::crown).GetNode();
    active.Add<Animator>(UiMotion::Wiggle());
    tab.activeTeamBonus = active;
    Image& inactive = Kit::Icon(ribbon.node, "BonusInactive", crown, Icons::crown);
    inactive.SetColor(Theme::Light(Tone::Grey).WithAlpha(0.6f));
    tab.inactiveTeamBonus = inactive.GetNode();

    // The title is 150 high, so 170 leaves 20 below it: the list starts at 150 + 170 = 320.
    const float listTop = reservedTop + 170;
    Node& middle =
        AddRect(page.content, "Middle", Place::Fill({0, listTop, 0, reservedBottom + buttonRowHeight + Theme::gap}));
    UI_SnappingScrollRect& list =
        AddSnappingList(middle, "List", Place::Fill(), AxisX, teamCardSize.x, teamCardSpacing);
    // With the mask off, neighbouring team cards and whatever sticks out of a card are not cut at
    // the viewport's edge.
    list.scrollRect->viewport->GetNode().Require<Mask>().SetEnabled(false);
    tab.uiSnappingScrollRect = list;
    // Has to be set before the loop, which passes it to each team card for its slots.
    tab.upgradeOptionTemplate = BuildSlot;
    for (const TeamLook& look : teamLooks) {
        Node& entry = AddRect(list.scrollRect->content->GetNode(), look.title, Kit::Sized(teamCardSize));
        UI_TeamCard& card = BuildTeamCard(entry, look.id, look.title, look.tone, tab.upgradeOptionTemplate);
        card.scrollRect = list;
        // The common team's backdrop is plain white instead of its tone. This is the colour that
        // FadeBackground ends on when the card comes into view.
        card.backgroundColor = look.id == TeamCardId::CommonTeam ? Theme::white : Theme::Light(look.tone);
        card.buttonColor = Theme::white;
        card.buttonColorSub = Theme::Light(look.tone);
        tab.teamCards.emplace_back(card);
    }
    tab.teamTutorialSocket = AddRect(middle, "TutorialSocket", Place::Center({10, 10}));

    BuildButtons(tab, page.content);
    BuildPickList(tab, page.content);
    // Hidden once everything is in place; the tab appears when the menu's state opens it.
    node.SetActive(false);
    return tab;
}
