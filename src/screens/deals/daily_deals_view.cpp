/*
 * Builds the node trees for the daily deals section and for a single offer entry, and hands their
 * parts to the widget components as references. BuildShopDailyDeals lays out the title, the timers
 * and a grid, and calls AddDealEntry for each position in the grid. AddDealEntry builds the card
 * and its buttons and puts an entry from BuildOfferEntry into the card's picture. No deal data is
 * read here, so the texts that depend on it start empty.
 */
#include "engine/animation/animator.h"
#include "engine/ui/layout_group.h"
#include "screens/cards/card_ui.h"
#include "screens/deals/daily_deals.h"
#include "ui/kit/kit.h"
#include "ui/widgets/countdown_timer.h"

namespace {

constexpr int dealCount = 6;
constexpr float dealsTitleHeight = 110;
constexpr float timerRowHeight = 110;
// The card (384) and the button (112) take 496 of the cell's 520, which leaves 24 for the gap
// between them.
constexpr Vector2 dealCell{330, 520};
constexpr Vector2 dealCard{330, 384};
constexpr Vector2 dealButton{310, 112};

KitButton& AddDealButton(Node& controls, std::string name, Kit::ButtonLook look) {
    return Kit::TextButton(controls, std::move(name), Place::Center(dealButton), std::move(look));
}

UI_CountdownTimer& AddTimerTag(Node& parent, std::string name, const Place& place, Tone tone) {
    const auto tag = Kit::Tag(parent, std::move(name), place, "", tone);
    Kit::Icon(tag.node, "Clock", Place::Left(60, {10, 0, 0, 0}), Icons::clock);
    // The icon is 60 wide after an inset of 10, so the text starts at 70 and the two do not
    // overlap.
    RectOf(tag.text).SetOffsets({70, 0}, {-10, 0});
    auto& timer = tag.node.Add<UI_CountdownTimer>();
    timer.txtTimer = tag.text;
    timer.completedText = "Ready!";
    return timer;
}

UI_DailyDealEntry& AddDealEntry(Node& parent, int position) {
    // Positions count from 0 and node names from 1, so position 0 becomes "Deal1".
    Node& node = Kit::Column(parent, Format("Deal{0}", position + 1), Kit::Sized(dealCell), Theme::smallGap);
    auto& deal = node.Add<UI_DailyDealEntry>();
    const Kit::CardParts card = Kit::CardFrame(node, "Card", Kit::Sized(dealCard), Tone::Blue);
    deal.entry = BuildOfferEntry(card.picture, "Reward", Place::Fill());

    const auto sold = Kit::Tag(card.picture, "Sold", Place::Center({280, 84}), "Sold", Tone::Night);
    Kit::Icon(sold.node, "Tick", Place::Left(60, {12, 0, 0, 0}), Icons::tick);
    RectOf(sold.text).SetOffsets({76, 0}, {-12, 0});
    // The sign is the whole tag and the button is only its text, although both belong to the same
    // tag.
    deal.soldSign = sold.node;
    deal.soldButton = sold.text;

    Node& locked = Kit::Plate(card.node, "Locked", Place::Fill(Theme::smallGap), Tone::Night).GetNode();
    Kit::Icon(locked, "Lock", Place::Center({120, 120}, {0, 50}), Icons::lock);
    Kit::Label(locked, "Unlocks", Place::Center({300, 50}, {0, -40}), "Unlocks at", Theme::caption);
    deal.unlockText = Kit::Label(locked, "World", Place::Center({300, 60}, {0, -95}), "", Theme::label);
    deal.unavailableSign = locked;

    const auto maxed = Kit::Tag(card.picture, "Maxed", Place::Bottom(80, {20, 10, 20, 10}), "MAX", Tone::Gold);
    deal.maxedButton = maxed.node;

    // Both buttons are centred in this one rectangle and so take the same place on the screen.
    Node& controls = AddRect(node, "Controls", Kit::Sized(dealCell.x, dealButton.y));
    KitButton& buy = AddDealButton(controls, "Buy", {"", Tone::Gold});
    deal.buyButton = buy;
    // The two price fields share one label, so whichever is written last is what the button shows.
    deal.priceMedium = buy.label;
    deal.priceHard = buy.label;
    KitButton& short_ = AddDealButton(controls, "CannotAfford", {"", Tone::Grey});
    deal.buyButtonUnavailable = short_;
    deal.priceUnavailableMedium = short_.label;
    deal.priceUnavailableHard = short_.label;
    // Only the label's colour changes; the rest of its style is kept.
    short_.label->SetStyle(Theme::Tinted(short_.label->Style(), Theme::Light(Tone::Red)));

    // A free deal: a bobbing sticker on the card and the word on its button, over both.
    Node& free = Kit::Unmanaged(AddRect(node, "Free", Place::Fill()));
    const auto sticker =
        Kit::Sticker(free, "Sticker", Place::At(Anchor::topLeft, {30, -30}, {130, 130}), "FREE", Tone::Green);
    // The sticker has an animator of its own, so its pulse runs independently of the deal's state
    // machine below.
    sticker.node.Add<Animator>(UiMotion::Pulse());
    Kit::Label(free, "Label", Place::Bottom(dealButton.y, {0, 0, 0, 6}), "FREE", Theme::label);
    // This refers to the whole overlay, so switching it turns the sticker and the word on or off
    // together.
    deal.freeText = free;

    // A new set folds the card away and pops it back; a purchase bumps it.
    StateMachine motion;
    motion.Add("Resting");
    // Hiding names no following state, so the card stays folded until another trigger arrives.
    // Refreshing and Bought go back to Resting by themselves.
    motion.Add("Hiding", UiMotion::PopOut("Card"));
    motion.Add("Refreshing", UiMotion::PopIn("Card")).Then("Resting");
    motion.Add("Bought", UiMotion::Bump("Card")).Then("Resting");
    // The triggers are accepted from any state. Refresh depends on this, because it has to lead
    // out of Hiding.
    motion.Any().To("Hiding", {When::Trigger("Hide")});
    motion.Any().To("Refreshing", {When::Trigger("Refresh")});
    motion.Any().To("Bought", {When::Trigger("Bought")});
    deal.animator = node.Add<Animator>(motion);
    return deal;
}

} // namespace

UI_OfferEntry& BuildOfferEntry(Node& parent, std::string name, const Place& place) {
    Node& node = AddRect(parent, std::move(name), place);
    auto& entry = node.Add<UI_OfferEntry>();
    FillOfferEntry(entry);
    return entry;
}

// Adds the children to a node that already carries the entry, which lets BuildOfferEntry share it
// with callers that made their own node. Call it once per entry: a second call would add a second
// set of children.
void FillOfferEntry(UI_OfferEntry& entry) {
    Node& node = entry.GetNode();
    entry.entryGlow = Kit::Shape(node, "Glow", Place::Center({300, 300}, {0, 20}), Sprite(Shapes::glow));
    entry.entryImage = Kit::Icon(node, "Image", Place::Center({170, 170}, {0, 30}));

    Node& cardNode = AddRect(node, "Card", Place::Fill());
    auto& card = cardNode.Add<UI_OfferEntryCard>();
    card.card = AddCardUI(cardNode, "CardUI", Place::Center({Theme::card.x * 0.62f, Theme::card.y * 0.62f}));

    Node& currencyNode = AddRect(node, "Currency", Place::Fill());
    auto& currency = currencyNode.Add<UI_OfferEntryCurrency>();
    currency.currencyAmount = Kit::Label(currencyNode, "Amount", Place::Bottom(70, {10, 10, 10, 10}), "", Theme::title);
    Kit::FitWidth(*currency.currencyAmount);

    Node& boxNode = AddRect(node, "Lootbox", Place::Fill());
    auto& box = boxNode.Add<UI_OfferEntryLootbox>();
    box.cardAmount = Kit::Label(boxNode, "Cards", Place::Bottom(50, {10, 6, 10, 6}), "", Theme::caption);
    box.entryAmount = Kit::Label(boxNode, "Amount", Place::At(Anchor::topLeft, {40, -32}, {72, 52}), "", Theme::label);
    KitButton& info =
        Kit::RoundButton(boxNode, "Info", Place::At(Anchor::topRight, {-16, -16}, {88, 88}), Icons::info, Tone::Blue);
    box.infoButton = info;
    // The glyph and a rim round the button take the colour of the box's kind.
    box.infoIcon = info.icon;
    // The negative inset makes the ring reach 6 units beyond the button's body on each side.
    box.infoExclamationMark = Kit::Shape(*info.body, "Mark", Place::Fill(-6), Shapes::ring, Theme::white);

    entry.entryItems = {card, currency, box};
    // All three holders start inactive, so no kind of reward is visible until one of them is
    // switched on.
    for (Node* item : {&cardNode, &currencyNode, &boxNode}) item->SetActive(false);
}

UI_ShopDailyDeals& BuildShopDailyDeals(Node& list) {
    Node& node = Kit::Column(list, "DailyDeals", Kit::Sized(Theme::pageWidth, 0), 0);
    auto& section = node.Add<UI_ShopDailyDeals>();
    section.shopSection = ShopSection::DailyDeals;
    Node& content = Kit::Column(node, "Content", Kit::Sized(Theme::pageWidth, 0), Theme::gap);
    // The component sits on the outer node and the content on an inner one, so hiding the content
    // leaves the component's own node active.
    section.contentHolder = content;
    section.title = Kit::Divider(content, "Title", Kit::Sized(Theme::pageWidth - 2 * Theme::margin, dealsTitleHeight),
                                 "DAILY DEALS")
                        .node;

    Node& bar = Kit::Row(content, "Timers", Kit::Sized(0, timerRowHeight), Theme::gap * 2);
    auto& window = AddTimerTag(bar, "NewDealsIn", Kit::Sized(380, 88), Tone::Night);
    section.timer = window;
    section.rvButton = Kit::TextButton(bar, "Reroll", Kit::Sized(340, 104), {"Reroll", Tone::Violet, Icons::video});
    section.rvButtonOffline =
        Kit::TextButton(bar, "RerollOffline", Kit::Sized(340, 104), {"Offline", Tone::Grey, Icons::offline});
    auto& reroll = AddTimerTag(bar, "RerollIn", Kit::Sized(340, 88), Tone::Violet);
    section.rerollTimer = reroll;
    // The timer component and its node are kept separately: one takes the end time, the other
    // switches the whole tag.
    section.rvTimerObject = reroll.GetNode();

    Node& grid = Kit::Grid(content, "Deals", Kit::Sized(Theme::pageWidth, 0), dealCell, 3, Theme::gap);
    // Entries are stored in grid order, so an index in deals is also a position in the grid.
    for (int position = 0; position < dealCount; ++position) section.deals.emplace_back(AddDealEntry(grid, position));
    return section;
}
