/*
 * Builds the heroes tab: a title, a row of filter buttons and a scrolling list, and hands
 * UI_Collection the refs to them. The list starts out empty; the tab receives one recipe per
 * rarity, which builds a row through BuildItem whenever it is run. A row carries its owned and its
 * locked look at the same time, and CollectionItem gets refs to both so that it can switch between
 * them. Sizes are tied together through the constants and the fields of the tab, so a change to
 * one tends to move others.
 */
#include "battle/units/unit_type.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/text/set_text_core.h"
#include "game/settings/art/icon_settings.h"
#include "screens/collection/collection.h"
#include "ui/kit/kit.h"

namespace {

constexpr float tabTop = 150;    // the counters of the menu
constexpr float tabBottom = 300; // the menu's bar
constexpr float rowWidth = Theme::pageWidth - 2 * Theme::margin;
// Width of the figure window. The texts and the copies bar start at portrait + 40 = 225, so they
// move along when this changes.
constexpr float portrait = 185;
constexpr float filterSide = 104;

// Two lines of text in the area between the figure and the type disc. The same layout serves the
// owned row and both locked ones, which keeps their names in one place.
UI_CollectionItemTop& AddTop(Node& parent, const std::string& name, const std::string& top, const std::string& bottom,
                             const TextStyle& bottomStyle) {
    Node& node = AddRect(parent, name, Place::Fill({portrait + 40, 18, 150, 18}));
    auto& banner = node.Add<UI_CollectionItemTop>();
    banner.topText = Kit::Outlet(Kit::Label(node, "Top", Place::Top(64), top, Theme::label));
    // Starts at 64, right where the top line ends, and reaches down to 114.
    banner.bottomText = Kit::Outlet(Kit::Label(node, "Bottom", Place::Top(50, {.top = 64}), bottom, bottomStyle));
    return banner;
}

// The height comes from the tab and the tone from the rarity; otherwise the rows are built alike.
// Texts start empty or with placeholders until the item receives its card.
void BuildItem(Node& node, Card::Rarity rarity, int height) {
    RectOf(node).SetPlace(Kit::Sized(rowWidth, static_cast<float>(height)));
    auto& item = node.Add<CollectionItem>();
    const Tone tone = Theme::ToneOf(rarity);

    KitButton& press = Kit::Pressable(node, "Select", Place::Fill());
    item.button = press;
    Node& body = *press.body;
    // The visible parts hang on the button's body, and the item gets that body as the transform to
    // work on.
    item.buttonTransform = body;
    Kit::Plate(body, "Frame", Place::Fill(), tone);
    Node& window = Kit::RoundedBox(body, "Window", Place::Left(portrait, Margins::All(15)), 36, Theme::paper).GetNode();
    Kit::RoundedBox(window, "Hollow", Place::Fill(8), 28, Theme::Light(tone));
    item.characterSocket = Kit::Stage(window, "Figure", Place::Fill({10, 14, 10, 8}), 1.6f);

    // Owned: name, rarity, level and copies.
    Node& unlocked = AddRect(body, "Unlocked", Place::Fill());
    item.unlockedView = unlocked;
    item.unlockedTop = AddTop(unlocked, "Name", "", "", Theme::Tinted(Theme::caption, Theme::Light(tone)));
    const auto level = Kit::Medal(unlocked, "Level", Place::At(Anchor::topLeft, {-6, 8}, {84, 84}), "1");
    item.characterLevel = Kit::Outlet(level.text);
    const auto bar = Kit::Bar(unlocked, "Copies", Place::Bottom(52, {portrait + 40, 0, 160, 26}), Tone::Blue, 0, "0/2");
    // One image behind two refs: the item uses the first for how full the bar is and the second
    // for its colour. The bar starts blue, and fillColor holds the green to change to.
    item.characterAmountFill = bar.fill;
    item.characterAmountFillColor = bar.fill;
    item.characterAmount = Kit::Outlet(bar.text);
    item.fillColor = Theme::Main(Tone::Green);
    Image& upgradeMark =
        Kit::Icon(bar.node, "UpgradeMark", Place::Around(Anchor::left, {0, 0}, {64, 64}), Icons::upgrade);
    (void)upgradeMark;

    // On the body and outside the unlocked and locked views, so switching between those leaves the
    // type disc alone; it has its own ref for hiding it.
    Node& type =
        Kit::RoundedBox(body, "Type", Place::At(Anchor::right, {-24, 0}, {110, 110}), 55, Theme::ink).GetNode();
    item.typeVisual = type;
    item.unitType = Kit::Icon(type, "Icon", Place::Fill(14));
    item.skinIcon =
        Kit::Icon(body, "Skins", Place::At(Anchor::topRight, {-140, -14}, {60, 60}), Icons::crown).GetNode();

    // Not owned: shaded, with what it takes.
    Node& locked = AddRect(body, "Locked", Place::Fill());
    item.lockedView = locked;
    Kit::RoundedBox(locked, "Shade", Place::Fill(6), 40, Theme::shade);
    Kit::Icon(locked, "Lock", Place::At(Anchor::right, {-40, 0}, {96, 96}), Icons::lock);
    // The two locked headings fill the same area, one for heroes from chests and one for heroes
    // tied to a world, so the item has to show just one of them.
    item.dropLockedTop = AddTop(locked, "DropLocked", "", "", Theme::Tinted(Theme::caption, Theme::Light(tone)));
    // The two lines of the heading end at 114, so this third one at 118 just clears them.
    Kit::Label(item.dropLockedTop->GetNode(), "FindIt", Place::Top(44, {.top = 118}), "Found in chests", Theme::note);
    item.worldLockedTop = AddTop(locked, "WorldLocked", "???", "", Theme::Tinted(Theme::caption, Theme::mist));
    Node& world = AddRect(item.worldLockedTop->GetNode(), "World", Place::Top(50, {.top = 64}));
    Kit::Label(world, "Unlocks", Place::Left(260), "Unlocks in world", Theme::note);
    // Replaces the outlet that AddTop made, whose label stays empty. The line is now split into a
    // fixed text, 260 wide, and a number from 270 on in a brighter style, and bottomText writes
    // the number alone.
    item.worldLockedTop->bottomText = Kit::Outlet(
        Kit::Label(world, "Number", Place::Fill({270, 0, 0, 0}), "", Theme::Tinted(Theme::caption, Theme::white)));
    item.worldLockedTop->GetNode().Get<UI_CollectionItemTop>()->topText->SetTextNoFormat("???");

    // The stickers are children of the row and not of the button's body, so whatever the button
    // does to its body leaves them in place.
    Node& sticker =
        Kit::Icon(node, "UpgradeSticker", Place::At(Anchor::topRight, {-10, -8}, {64, 64}), Icons::alert).GetNode();
    sticker.Add<Animator>(UiMotion::Pulse());
    item.newUnitSticker = sticker;
    Node& merge =
        Kit::Icon(node, "VariantSticker", Place::At(Anchor::topRight, {-78, -8}, {64, 64}), Icons::star).GetNode();
    merge.Add<Animator>(UiMotion::Pulse());
    item.mewMergeSticker = merge;
    // Held back by a lesson: shaded like a hero not owned, so that it looks idle.
    press.dim = Kit::RoundedBox(body, "HeldBack", Place::Fill(6), 40, Theme::shade).GetNode();
    // Starts switched off, or a new row would look held back from the beginning.
    press.dim->SetActive(false);
    item.characterScale = 1;
}

CollectionFilterButton& AddFilter(Node& row, SortOptions option, Sprite icon, Tone tone, const std::string& label) {
    KitButton& press = Kit::Pressable(row, "Filter" + EnumName(option), Kit::Sized(filterSide, filterSide));
    auto& filter = press.GetNode().Add<CollectionFilterButton>();
    filter.sortingOption = option;
    filter.button = press;
    Node& body = *press.body;
    Kit::Plate(body, "Plate", Place::Fill(), tone);
    // As the button's own, so that they go grey with it while a lesson holds the filters back.
    if (icon) {
        press.icon = Kit::Icon(body, "Icon", Place::Fill(20), std::move(icon));
    } else {
        press.label = Kit::Label(body, "Label", Place::Fill(6), label, Theme::caption);
    }
    filter.inactiveHighlight = Kit::RoundedBox(body, "Dim", Place::Fill(4), 24, Theme::shade).GetNode();
    // A margin of -8 makes the frame larger than the button: 104 + 2 * 8 = 120. The filters stand
    // 8 apart, so the frame just reaches the neighbouring button.
    filter.activeHighlight =
        Kit::Shape(body, "Chosen", Place::Fill(-8), Shapes::frame, Theme::Main(Tone::Gold)).GetNode();
    return filter;
}

} // namespace

UI_Collection& BuildCollection(Node& node) {
    auto& tab = node.Add<UI_Collection>();
    // Static, so the controller is built on the first call, shared by later ones and still there
    // for as long as an animator may refer to it.
    static const AnimatorController fade(UiMotion::ShowHide());
    const auto page = Kit::Page(node, {.backdrop = Tone::Night, .motion = fade});
    tab.animator = page.animator;

    Kit::Ribbon(page.content, "Title", Place::At(Anchor::top, {0, -tabTop}, {760, 150}), "HEROES", Tone::Violet);

    const auto icons = ArtSettings::IconSettings::Authored();
    // The title starts at tabTop and is 150 high, so an offset of 170 leaves 20 between it and the
    // filters.
    Node& filters = Kit::Row(page.content, "Filters", Place::At(Anchor::top, {0, -tabTop - 170}, {0, filterSide}), 8);
    // These four share the star icon and differ in the tone of their rarity, hence the pairs.
    const std::pair<SortOptions, Card::Rarity> rarities[] = {{SortOptions::Common, Card::Rarity::Common},
                                                             {SortOptions::Rare, Card::Rarity::Rare},
                                                             {SortOptions::Epic, Card::Rarity::Epic},
                                                             {SortOptions::Legendary, Card::Rarity::Legendary}};
    tab.filterButtons.emplace_back(AddFilter(filters, SortOptions::All, {}, Tone::Wood, "ALL"));
    for (const auto& [option, rarity] : rarities) {
        tab.filterButtons.emplace_back(AddFilter(filters, option, Icons::star, Theme::ToneOf(rarity), ""));
    }
    tab.filterButtons.emplace_back(
        AddFilter(filters, SortOptions::Melee, icons.GetIcon(UnitType::Melee), Tone::Grey, ""));
    tab.filterButtons.emplace_back(
        AddFilter(filters, SortOptions::Ranged, icons.GetIcon(UnitType::Ranged), Tone::Grey, ""));
    tab.filterButtons.emplace_back(
        AddFilter(filters, SortOptions::Defense, icons.GetIcon(UnitType::Defense), Tone::Grey, ""));
    tab.filterButtons.emplace_back(AddFilter(filters, SortOptions::Equiped, Icons::swords, Tone::Green, ""));

    // 150 + 170 + 104 = 424, plus a gap, so the list begins below the filters.
    const float listTop = tabTop + 170 + filterSide + Theme::gap;
    const auto list = Kit::ScrollList(page.content, "List", Place::Fill({0, listTop, 0, tabBottom}), AxisY,
                                      static_cast<float>(tab.layoutGroupPadding));
    tab.scrollView = list.view.GetNode();
    tab.scrollRect = list.view;
    tab.collectionItemHolder = list.content;
    // A local copy, so that the recipes capture a number and not the tab. A later change of
    // collectionItemHeight does not reach them.
    const int height = tab.collectionItemHeight;
    tab.collectionItemCommon = [height](Node& item) { BuildItem(item, Card::Rarity::Common, height); };
    tab.collectionItemRare = [height](Node& item) { BuildItem(item, Card::Rarity::Rare, height); };
    tab.collectionItemEpic = [height](Node& item) { BuildItem(item, Card::Rarity::Epic, height); };
    tab.collectionItemLegendary = [height](Node& item) { BuildItem(item, Card::Rarity::Legendary, height); };
    // The tab is built hidden and has to be activated by whoever opens it.
    node.SetActive(false);
    return tab;
}
