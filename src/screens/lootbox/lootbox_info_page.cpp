/*
 * Fills the page that describes one lootbox and runs its action. Both SetInfo overloads request
 * the page, set the action and go on to SetLootboxInfo, which finds the definition, applies the
 * art and writes the contents. It ends in RefreshTypeSpecific, which picks the timer, video, claim
 * or price parts for the kind of box. That step runs again when the countdown completes or when
 * UpdateRVInfo sees the video box's readiness change, and it relies on the stored definition, id
 * and type.
 */
#include "screens/lootbox/lootbox_info_page.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "economy/lootboxes/lootbox_controller.h"
#include "economy/lootboxes/lootbox_settings.h"
#include "economy/shop/shop_controller.h"
#include "economy/shop/shop_settings.h"
#include "engine/format/format.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "framework/text/set_text_core.h"
#include "framework/time/time_formatter.h"
#include "game/cards/card_asset_database.h"
#include "game/root/game_controller.h"
#include "game/settings/art/icon_sets.h"
#include "game/settings/art/lootbox_art.h"
#include "screens/shop/shop_items.h"
#include "screens/shop/shop_screen.h"
#include "ui/kit/controls.h"
#include "ui/shell/ui_controller.h"
#include "ui/widgets/countdown_timer.h"

namespace {

std::string SpriteTag(Card::ItemType type) {
    switch (type) {
        case Card::ItemType::None:
            return "";
        case Card::ItemType::MediumCurrency:
            return "<sprite=0>";
        // Every type other than None and MediumCurrency gets the second sprite.
        default:
            return "<sprite=1>";
    }
}

// Six hexadecimal digits, for a colour tag.
std::string HexRgb(const Color& color) {
    // Clamping keeps each channel within two digits: 0.5 becomes 128, written 80, and anything
    // above 1 becomes FF.
    const auto channel = [](float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); };
    // Six digits and the terminator need seven characters.
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", channel(color.r), channel(color.g), channel(color.b));
    return hex;
}

void SetShown(const Ref<Node>& node, bool shown) {
    node->SetActive(shown);
}

} // namespace

void UIPage_LootboxInfo::OnInitialize() {
    UIPage::OnInitialize();
    outsideButton->onClick.AddLazyListener(this, &UIPage_LootboxInfo::OnCloseButton);
    closeButton->onClick.AddLazyListener(this, &UIPage_LootboxInfo::OnCloseButton);
    // The normal and the video button share one handler, so what either does depends only on the
    // stored action.
    actionButton.button->onClick.AddLazyListener(this, &UIPage_LootboxInfo::OnClickButton);
    actionVideoButton->onClick.AddLazyListener(this, &UIPage_LootboxInfo::OnClickButton);
    countdownTimer->Initialize(*this, std::nullopt);
    countdownTimer->onTimerCompleted.AddLazyListener(this, &UIPage_LootboxInfo::RefreshTypeSpecific);
}

void UIPage_LootboxInfo::SetInfo(LootboxID lootbox) {
    RequestPage();
    // Clears an action left by an earlier purchase, which the button would otherwise still run.
    buttonAction = {};
    SetLootboxInfo(lootbox, LootboxInteractionType::Info);
}

void UIPage_LootboxInfo::SetInfo(const ShopLootboxItem& shopItem, ButtonAction action) {
    RequestPage();
    buttonAction = std::move(action);
    SetPriceTag(shopItem);
    SetLootboxInfo(shopItem.lootboxID, LootboxInteractionType::Purchase);
}

void UIPage_LootboxInfo::OnClickButton() {
    if (!CanStartClosing()) return;
    // The action is copied before the page closes, and the copy is what runs. It may therefore
    // open this page for another box, which replaces buttonAction, without destroying itself
    // during the call.
    ButtonAction action = buttonAction;
    Close();
    if (action) action();
}

void UIPage_LootboxInfo::SetPriceTag(const ShopLootboxItem& item) {
    lootboxId = item.lootboxID;
    // The text's own format is applied here, so the result is set without formatting it again.
    priceTagText->SetTextNoFormat(Format(priceTagText->stringFormat, SpriteTag(item.currencyType), item.price));
    priceTagText->SetColor(ArtSettings().iconSets->currencies.GetCurrencyColors(item.currencyType).dark);
}

void UIPage_LootboxInfo::SetLootboxInfo(LootboxID id, LootboxInteractionType type) {
    lootboxId = id;
    interactionType = type;
    definition = GameSettings().lootbox->FindBox(id);
    // Every caller passes a box that exists; an unknown one leaves the page as it was.
    if (!definition) return Log::Error("[LootboxInfo] There is no lootbox " + EnumName(id));

    const ChestRarityArtSettings& art = ArtSettings().lootbox->GetRaritySettings(definition->boxType);
    background->SetColor(art.backgroundColor);
    backgroundTiling->SetColor(art.backgroundTilingColor);
    boxTop->SetSprite(art.chestTop);
    boxBottom->SetSprite(art.chestBottom);
    actionButton.buttonBack->SetColor(art.buttonColorBackground);
    actionButton.buttonFront->SetColor(art.buttonColor);

    boxNameText->SetText(definition->visualName);
    cardAmountText->SetText(definition->GetCardCount());
    ShowCurrencyRange(*mediumCurrencyText, Card::ItemType::MediumCurrency);
    ShowCurrencyRange(*hardCurrencyText, Card::ItemType::HardCurrency);
    ShowGuaranteedCards();
    // A row of amounts goes when it has none to show.
    Node& amounts = *mediumCurrencyText->GetNode().Parent()->Parent();
    // Each row's own flag is read, so the result does not depend on whether the amounts node is
    // itself hidden at the moment. The code expects each text to sit in a row, and both rows in
    // that node.
    amounts.SetActive(mediumCurrencyText->GetNode().Parent()->IsActiveSelf() ||
                      hardCurrencyText->GetNode().Parent()->IsActiveSelf());

    // The type has to be stored before the refresh, which branches on it.
    lootboxType = definition->boxType;
    RefreshTypeSpecific();
}

void UIPage_LootboxInfo::ShowCurrencyRange(SetTextCore& text, Card::ItemType type) const {
    // Only the first slot with this currency counts; further ones would not add to the range
    // shown.
    const auto slot = std::ranges::find_if(definition->regularCards, [type](const LootboxCardDefinition& card) {
        return Card::GetCardType(card.id) == Card::CardType::Item && Card::GetItemType(card.id) == type;
    });
    // The range is null when the box has no such slot or when its card is not a min-max setup. In
    // both cases the row is hidden.
    const auto* range = slot == definition->regularCards.end()
                            ? nullptr
                            : dynamic_cast<const ItemRandomMinMaxCardSetup*>(CardDatabase().Get(slot->id));
    Node& row = *text.GetNode().Parent();
    row.SetActive(range && range->MaxValue() > 0);
    if (!row.IsActiveSelf()) return;
    const int min = range->MinValue();
    const int max = range->MaxValue();
    // Equal ends are written once: 5 and 5 give "5", while 5 and 10 give "5-10".
    text.SetText(min == max ? Format("{0}", min) : Format("{0}-{1}", min, max));
}

bool UIPage_LootboxInfo::LootboxCardIsRarity(const LootboxCardDefinition& slot, Card::Rarity rarity) {
    using Type = LootboxCardDefinition::Type;
    // A slot names either a fixed card, whose own rarity counts, or a rarity directly. Slots of
    // any other drop type match no rarity.
    return (slot.dropType == Type::ID && Card::GetRarity(slot.id) == rarity) ||
           (slot.dropType == Type::Rarity && slot.rarity == rarity);
}

int UIPage_LootboxInfo::GetAmountOfCardsOfRarity(const LootboxDefinition& box, Card::Rarity rarity) {
    int cards = 0;
    for (const LootboxCardDefinition& slot : box.regularCards) {
        if (Card::GetCardType(slot.id) == Card::CardType::Item || !LootboxCardIsRarity(slot, rarity)) continue;
        // A limit takes precedence over the amount: a slot of 10 cards with a limit of 2 counts as
        // 2, and without a limit as 10.
        cards += slot.Limit().value_or(slot.amount);
    }
    return cards;
}

void UIPage_LootboxInfo::ShowGuaranteedCards() {
    const int rare = GetAmountOfCardsOfRarity(*definition, Card::Rarity::Rare);
    const int epic = GetAmountOfCardsOfRarity(*definition, Card::Rarity::Epic);
    const int legendary = GetAmountOfCardsOfRarity(*definition, Card::Rarity::Legendary);
    // Common cards are not counted, so a box with nothing else shows no guarantee at all.
    const bool any = rare + epic + legendary > 0;
    SetShown(guaranteedTag, any);
    SetShown(guaranteedCounts, any);
    if (!any) return;
    SetShown(rareRow, rare > 0);
    if (rare > 0) rareCountText->SetText(rare);
    SetShown(epicRow, epic > 0);
    if (epic > 0) epicCountText->SetText(epic);
    legendaryCountText->GetNode().Parent()->SetActive(legendary > 0);
    if (legendary > 0) legendaryCountText->SetText(legendary);
}

// Each case hides what it does not show, so that nothing of the box shown before stays.
void UIPage_LootboxInfo::RefreshTypeSpecific() {
    const ShopController& shop = Shop();
    const bool isPurchase = interactionType == LootboxInteractionType::Purchase;
    SetShown(worldInfo, false);
    SetShown(claimText, false);
    actionButton.Hide();
    SetShown(actionVideoButton->GetNode(), false);
    SetShown(actionOfflineButton, false);
    SetShown(countdownTimer->GetNode(), false);
    priceTagText->GetNode().Parent()->SetActive(false);

    // The rotating world type is tested before the ids, so such a box gets the world text whatever
    // its id.
    if (LootboxTypeExtensions::IsRotatingWorldLootbox(lootboxType)) {
        const auto& slots = definition->regularCards;
        std::string world = definition->visualName;
        if (slots.empty()) {
            // Without slots the world's name comes from the box's name, so "Forest Box" becomes
            // "Forest World". A name without "Box" is used unchanged.
            if (const auto box = world.find("Box"); box != std::string::npos) world.replace(box, 3, "World");
        } else {
            world = EnumName(slots.front().world) + " World";
        }
        const Color tiling = ArtSettings().lootbox->GetRaritySettings(lootboxType).backgroundTilingColor;
        worldInfoText->SetTextNoFormat(Format(worldInfoText->stringFormat, HexRgb(tiling), world));
        SetShown(worldInfo, true);
    } else if (lootboxId == LootboxID::RV_Box) {
        // Remembers which state is on screen, so that UpdateRVInfo and IsTimerRunning can compare
        // with it later.
        shownReady = shop.IsRVBoxReady();
        if (shownReady) {
            ShowVideoAvailability();
        } else {
            ShowTimerTo(shop.NextRvBoxTime());
        }
    } else if (lootboxId == LootboxID::Gift_Box) {
        SetShown(claimText, true);
        shownReady = shop.IsGiftBoxReady();
        // A gift box of another type shows the claim text but gets neither button nor timer.
        if (lootboxType == LootboxType::Shop_Gift) {
            if (shownReady) {
                actionButton.SetText("CLAIM");
            } else {
                ShowTimerTo(shop.NextShopGiftBoxTime());
            }
        }
    } else {
        priceTagText->GetNode().Parent()->SetActive(isPurchase);
        // A purchase without an action still shows its price, but gets no button text.
        if (isPurchase && buttonAction) actionButton.SetText("BUY");
    }
    Node& buttons = *actionButton.button->GetNode().Parent();
    // The holder is hidden when none of its three buttons is on.
    buttons.SetActive(actionButton.button->GetNode().IsActiveSelf() || actionVideoButton->GetNode().IsActiveSelf() ||
                      actionOfflineButton->IsActiveSelf());
    // Started last, after every part has been switched on or off, so the layout works with the
    // final set.
    StartSequence(_UpdateLayout(verticalLayoutGroup));
}

void UIPage_LootboxInfo::ShowTimerTo(DateTime end) {
    SetShown(countdownTimer->GetNode(), true);
    countdownTimer->OnSetEndTime(end);
    // Updates the countdown at once, so the new time does not have to wait for the page's next
    // update.
    countdownTimer->HandleUpdate();
}

// The shop's own video-box widget knows; before the shop has first opened there is none, and the connection decides.
void UIPage_LootboxInfo::ShowVideoAvailability() {
    // Both the section and its video-box widget may be absent, and each is checked before use.
    const UI_ShopLootboxes* lootboxes = UI().Shop().lootboxes.Get();
    const ShopLootboxRVUI* widget = lootboxes ? lootboxes->RVLootbox.Get() : nullptr;
    const bool adAvailable = widget ? widget->IsAdAvailable() : HasInternet();
    SetShown(actionVideoButton->GetNode(), adAvailable);
    SetShown(actionOfflineButton, !adAvailable);
}

void UIPage_LootboxInfo::UpdateRVInfo() {
    if (lootboxId != LootboxID::RV_Box) return;
    // A change in readiness swaps the timer for the buttons or back, which needs the full refresh.
    // While the box stays ready, only the choice between video and offline has to be kept current.
    if (Shop().IsRVBoxReady() != shownReady) return RefreshTypeSpecific();
    if (shownReady) ShowVideoAvailability();
}

bool UIPage_LootboxInfo::IsTimerRunning() const {
    // Type and id are both checked because shownReady is written only for the video and gift
    // boxes. For any other box it still holds the value from an earlier one.
    if (lootboxType == LootboxType::Shop_Gift && lootboxId == LootboxID::Gift_Box) return !shownReady;
    return lootboxType == LootboxType::Shop_RV && lootboxId == LootboxID::RV_Box && !shownReady;
}

void UIPage_LootboxInfo::HandleUpdate() {
    UIPage::HandleUpdate();
    // The countdown advances only for a box that is waiting, so a hidden timer cannot complete and
    // cause a refresh.
    if (IsTimerRunning()) countdownTimer->HandleUpdate();
}
