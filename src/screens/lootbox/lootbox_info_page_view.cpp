/*
 * Builds the node tree of the lootbox window and hands the page references to the parts it works
 * with later. BuildLootboxInfoPage makes the backdrop, the window and one vertical column, and the
 * Add functions append to that column, so the order of the calls is the order from top to bottom.
 * Texts that depend on the box start empty, and the parts for the different kinds of box are built
 * side by side, none of them hidden here.
 */
#include "framework/text/set_text_core.h"
#include "screens/lootbox/chest_pieces.h"
#include "screens/lootbox/lootbox_info_page.h"
#include "ui/kit/kit.h"
#include "ui/widgets/countdown_timer.h"

namespace {

constexpr float windowWidth = 920;
constexpr float innerWidth = windowWidth - 2 * Theme::margin;

void AddChestArt(UIPage_LootboxInfo& page, Node& column) {
    // The rays are 560 units square in a row 320 high, so they reach past its edges, while the
    // chest, 464 by 256 scaled by 0.7, comes to about 325 by 179 and fits inside.
    Node& chest = AddRect(column, "Chest", Kit::Sized(innerWidth, 320));
    Kit::Rays(chest, "Rays", Place::Center(Vector2(560)), Tone::Gold);
    const ChestPieces pieces = AddChestPieces(chest, "Pieces", Place::Center({464, 256}, {0, 0}));
    pieces.node.SetLocalScale(0.7f);
    page.boxBottom = pieces.bottom;
    page.boxTop = pieces.top;
    pieces.node.Add<Animator>(UiMotion::Bob());
}

// An icon and an amount in a dark pill; the amount's parent is the pill, which hides with it.
Ref<SetTextCore> AddAmount(Node& row, std::string name, Sprite icon) {
    // The icon is centred 44 units in and is 104 wide, so it spans -8 to 96: it sticks out of the
    // pill on the left and ends where the amount's margin of 96 begins.
    Node& well = Kit::Well(row, std::move(name), Kit::Sized(300, 96));
    Kit::Icon(well, "Icon", Place::Around(Anchor::left, {44, 0}, Vector2(104)), std::move(icon));
    return Kit::Outlet(Kit::Label(well, "Amount", Place::Fill({96, 0, 28, 0}), "", Theme::label));
}

Ref<SetTextCore> AddGuarantee(Node& row, std::string name, Tone tone, std::string format) {
    Image& plate = Kit::Plate(row, std::move(name), Kit::Sized(264, 96), tone);
    return Kit::Outlet(Kit::Label(plate.GetNode(), "Count", Place::Fill(Margins::Sides(16)), "", Theme::label),
                       std::move(format));
}

void AddContents(UIPage_LootboxInfo& page, Node& column) {
    const auto cards = Kit::Tag(column, "Cards", Kit::Sized(420, 84), "", Tone::Blue);
    page.cardAmountText = Kit::Outlet(cards.text, "{0} Cards");

    Node& currencies = Kit::Row(column, "Currencies", Kit::Sized(0, 96));
    page.mediumCurrencyText = AddAmount(currencies, "Coins", Icons::coin);
    page.hardCurrencyText = AddAmount(currencies, "Gems", Icons::gem);

    page.guaranteedTag =
        Kit::Divider(column, "Guaranteed", Kit::Sized(innerWidth, 70), "GUARANTEED", Surface::Night).node;
    Node& counts = Kit::Row(column, "Guarantees", Kit::Sized(0, 96), Theme::smallGap);
    page.guaranteedCounts = counts;
    page.rareCountText = AddGuarantee(counts, "Rare", Theme::ToneOf(Card::Rarity::Rare), "{0}x Rare");
    // The label's parent is the plate from AddGuarantee, kept so that one rarity can be hidden by
    // itself. The legendary plate has no such reference and goes with guaranteedCounts.
    page.rareRow = page.rareCountText->GetNode().Parent();
    page.epicCountText = AddGuarantee(counts, "Epic", Theme::ToneOf(Card::Rarity::Epic), "{0}x Epic");
    page.epicRow = page.epicCountText->GetNode().Parent();
    page.legendaryCountText =
        AddGuarantee(counts, "Legendary", Theme::ToneOf(Card::Rarity::Legendary), "{0}x Legendary");
}

void AddStates(UIPage_LootboxInfo& page, Node& column) {
    Node& world = Kit::Inset(column, "WorldInfo", Kit::Sized(innerWidth, 110));
    page.worldInfo = world;
    Text& worldText = Kit::Paragraph(world, "Text", Place::Fill(Margins::Sides(24, 8)), "", Theme::inkBody);
    page.worldInfoText = Kit::Outlet(worldText, "Heroes from the <color=#{0}>{1}</color>");

    page.claimText =
        Kit::Label(column, "ClaimText", Kit::Sized(innerWidth, 70), "A free box, every day!", Theme::label).GetNode();

    const auto timer = Kit::Tag(column, "Timer", Kit::Sized(520, 84), "", Tone::Night);
    Kit::Icon(timer.node, "Clock", Place::Around(Anchor::left, {10, 0}, Vector2(96)), Icons::clock);
    page.countdownTimer = timer.node.Add<UI_CountdownTimer>();
    page.countdownTimer->txtTimer = timer.text;
    page.countdownTimer->completedText = "Ready!";

    Node& price = Kit::Inset(column, "Price", Kit::Sized(360, 100));
    page.priceTagText =
        Kit::Outlet(Kit::Label(price, "Text", Place::Fill(Margins::Sides(20)), "", Theme::inkHeading), "{0} {1}");

    Node& buttons = Kit::Row(column, "Buttons", Kit::Sized(0, Theme::button.y));
    page.actionButton = AddConfigurableButton(buttons, "Action");
    page.actionVideoButton =
        Kit::TextButton(buttons, "Video", Kit::Sized(Theme::button), {"OPEN", Tone::Violet, Icons::video, "FREE"});
    page.actionVideoButton->GetNode().Add<Animator>(UiMotion::Pulse());
    KitButton& offline =
        Kit::TextButton(buttons, "Offline", Kit::Sized(Theme::button), {"Offline", Tone::Grey, Icons::offline});
    // A notice in the shape of a button, so it takes no taps.
    offline.SetInteractable(false);
    page.actionOfflineButton = offline.GetNode();
}

} // namespace

UIPage_LootboxInfo& BuildLootboxInfoPage(Node& node) {
    constexpr float outline = 8;
    constexpr Margins padding{Theme::margin, Theme::margin, Theme::margin, 1.5f * Theme::margin};

    auto& page = node.Add<UIPage_LootboxInfo>();
    // Shaded, as it is often stacked over a page of its own backdrop.
    const auto parts = Kit::Page(node, {.shaded = true});
    page.animator = parts.animator;
    page.outsideButton = Kit::TapArea(parts.behind, "Outside");

    // The height of 0 is a placeholder: FitHeightToChild below sets it from the column and its
    // padding.
    Image& window = Kit::RoundedBox(parts.content, "Window", Kit::Sized(windowWidth, 0), 56, Theme::ink);
    // Without this, a tap on the window would fall through to the outside button behind it.
    window.takesPointer = true;
    Node& frame = window.GetNode();
    // Inset by the outline of 8, so the window's ink colour shows as a rim; the corner value drops
    // by the same 8, from 56 to 48, to keep the rim even.
    page.background = Kit::RoundedBox(frame, "Background", Place::Fill(outline), 48);
    // Both backdrop images are left out of the layout, so that the window's height follows the
    // column and not them.
    Kit::Unmanaged(page.background->GetNode());
    page.backgroundTiling = Kit::RoundedBox(frame, "Tiling", Place::Top(440, Margins::All(outline + 16)), 40);
    Kit::Unmanaged(page.backgroundTiling->GetNode());

    // The same padding goes to the column's place and to the height fit; were they to differ, the
    // window would not match the height of its contents.
    Node& column = AddRect(frame, "Inside", Place::Fill(padding));
    column.Add<VerticalLayout>(Theme::gap);
    Kit::FitHeightToChild(frame, padding);
    page.verticalLayoutGroup = frame; // which fits the column

    page.boxNameText = Kit::Outlet(Kit::Label(column, "Name", Kit::Sized(innerWidth - 160, 100), "", Theme::title));
    AddChestArt(page, column);
    AddContents(page, column);
    AddStates(page, column);
    page.closeButton = Kit::CloseButton(frame);
    return page;
}
