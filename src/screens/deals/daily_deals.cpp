/*
 * Draws the row of deal cards and carries a tap on one of them to the shop, which holds the set.
 * The section hands each card the deal at its position, the card settles on a state, and the item
 * that matches the reward's kind draws it. Wallet changes and newly gained cards lead back into
 * the same choice of state. A purchase climbs from card to section to shop, and success redraws
 * the whole row. Initialize has to come first, because it sets the parent links and the listeners;
 * after that, HandleUpdate keeps the timers and the video button current.
 */
#include "screens/deals/daily_deals.h"

#include <stdexcept>

#include "economy/ads/game_ad_controller.h"
#include "economy/lootboxes/lootbox_settings.h"
#include "economy/offers/offer_art.h"
#include "economy/shop/shop_settings.h"
#include "engine/animation/animator.h"
#include "engine/format/format.h"
#include "engine/records/data_file.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "framework/animation/animator_extension.h"
#include "framework/animation/animator_parameter.h"
#include "framework/logging/dev_log.h"
#include "game/cards/card_collection_controller.h"
#include "game/cards/cards_controller.h"
#include "game/currencies/currency.h"
#include "game/root/game_controller.h"
#include "game/settings/art/lootbox_art.h"
#include "screens/cards/card_ui.h"
#include "screens/deals/daily_deal_art.h"
#include "ui/kit/kit.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/widgets/countdown_timer.h"

namespace {

const AnimatorParameter hideAnimatorParameter = "Hide";
const AnimatorParameter refreshAnimatorParameter = "Refresh";
const AnimatorParameter boughtAnimatorParameter = "Bought";

// A template, because images, texts and buttons are different types that each reach their node
// through GetNode. An unset reference is skipped, which makes such widgets optional; plain nodes
// go through ShowNode.
void Show(const auto& ref, bool shown) {
    if (ref) ref->GetNode().SetActive(shown);
}

// The coin is sprite 0, the gem sprite 1.
std::string PriceText(int sprite, std::int64_t price) {
    // Sprite 1 and price 250 give "<sprite=1> 250"; the tag puts the icon inside the text.
    return Format("<sprite={0}> {1}", sprite, price);
}

void ShowNode(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

} // namespace

ArtSettings::DailyDealSettings ArtSettings::DailyDealSettings::Authored() {
    return LoadDataFile<DailyDealSettings>("economy/daily_deal_art.json");
}

// Reward entries.

void UI_BaseOfferEntryItem::Initialize(UI_OfferEntry& parent) {
    controller = parent;
    GameBehaviour::Initialize(parent);
}

void UI_BaseOfferEntryItem::Handle(const Reward& reward) {
    // Every item is asked on each update, so the one that drew the previous reward switches itself
    // off when the kind changes.
    const bool mine = IsRewardType(reward.rewardType);
    GetNode().SetActive(mine);
    if (mine) UpdateVisuals(reward);
}

// A reward from a remote record may name no card: it is reported, and the entry stays as it was.
void UI_OfferEntryCard::UpdateVisuals(const Reward& reward) {
    const CardID id = reward.CardID();
    if (id == CardID::INVALID) return DevLog::LogError("", "Reward could not be cast to CardReward.");
    // Glow and image belong to the entry and are shared by all its items. The card draws its own
    // picture, so it hides what a currency or a lootbox may have left showing.
    Show(controller->entryGlow, false);
    Show(controller->entryImage, false);
    card->SetData(Cards().GetCard(id), nullptr, reward.amount, 0);
}

void UI_OfferEntryCurrency::UpdateVisuals(const Reward& reward) {
    Show(controller->entryGlow, true);
    Show(controller->entryImage, true);
    const ::RewardDefinition definition = reward.ToGameDefinition();
    const RewardIconData visuals = GetRewardIconVisuals(GameController(), &definition, isFromOfferPack);
    currencyAmount->SetText(Format("{0}", reward.amount));
    currencyAmount->SetStyle(Theme::Tinted(currencyAmount->Style(), visuals.textColor));
    if (controller->entryImage) controller->entryImage->SetSprite(visuals.icon);
    if (controller->entryGlow) controller->entryGlow->SetColor(visuals.glowColor);
}

void UI_OfferEntryLootbox::Initialize(UI_OfferEntry& parent) {
    UI_BaseOfferEntryItem::Initialize(parent);
    if (infoButton) infoButton->onClick.AddLazyListener(this, &UI_OfferEntryLootbox::OnInfoClick);
}

void UI_OfferEntryLootbox::OnInfoClick() {
    // Until a lootbox reward has been drawn the ID is Invalid, and a tap does nothing.
    if (lootboxID != LootboxID::Invalid) UIPages().OpenLootboxInfo(lootboxID, true);
}

void UI_OfferEntryLootbox::UpdateVisuals(const Reward& reward) {
    lootboxID = reward.LootboxID();
    const LootboxDefinition* box = GameSettings().lootbox->FindBox(lootboxID);
    if (!box) {
        DevLog::LogError("", Format("[UI_OfferEntry] Could parse Lootbox definition from: {0}", reward.additionalData));
        return;
    }
    Show(controller->entryGlow, true);
    Show(controller->entryImage, true);
    cardAmount->SetText(Format("x{0} cards", box->GetCardCount()));
    const auto& art = ArtSettings().lootbox->GetRaritySettings(box->boxType);
    // The box's rarity colour is the fallback. Inside an offer pack the lootbox offer colour
    // replaces it, but only if the art settings have one.
    Color glow = art.buttonColor;
    if (isFromOfferPack) {
        if (const auto* visuals = ArtSettings().offers->GetOfferVisuals(RewardType::Lootbox)) glow = visuals->glowColor;
    }
    if (controller->entryImage) controller->entryImage->SetSprite(art.chestIcon);
    if (controller->entryGlow) controller->entryGlow->SetColor(glow);
    if (infoIcon) infoIcon->SetColor(glow);
    if (infoExclamationMark) infoExclamationMark->SetColor(glow);
    entryAmount->SetText(Format("x{0}", reward.amount));
    // A single box goes without a count: 1 hides the text, 2 shows "x2".
    entryAmount->GetNode().SetActive(reward.amount > 1);
    Show(infoButton, true);
}

void UI_OfferEntry::Initialize(GameBehaviour& parent) {
    GameBehaviour::Initialize(parent);
    for (const Ref<UI_BaseOfferEntryItem>& item : entryItems) item->Initialize(*this);
}

// The flag is only read while drawing, so set it before UpdateVisuals; a later change repaints
// nothing until the next draw.
void UI_OfferEntry::SetAsOfferPackEntry(bool fromOfferPack) {
    for (const Ref<UI_BaseOfferEntryItem>& item : entryItems) item->isFromOfferPack = fromOfferPack;
}

void UI_OfferEntry::UpdateVisuals(const Reward* reward) {
    if (!reward) throw std::invalid_argument("[UI_OfferEntry] RewardDefinition could not be cast to Reward (reward)");
    for (const Ref<UI_BaseOfferEntryItem>& item : entryItems) item->Handle(*reward);
}

// A deal card.

void UI_DailyDealEntry::Initialize(UI_ShopDailyDeals& parent, int position) {
    // The position is also the deal's index in the shop, the card's turn in the refresh and its
    // place in the unlock list, so the order of the section's `deals` matters.
    index = position;
    controller = parent;
    GameBehaviour::Initialize(parent);
    entry->Initialize(*this);
    buyButton->onClick.AddLazyListener(this, &UI_DailyDealEntry::Buy);
    buyButtonUnavailable->onClick.AddLazyListener(this, &UI_DailyDealEntry::OnCannotAfford);
    // Both wallets are watched, whatever the present deal costs, since the next set may use the
    // other currency. The casts give the list one common type.
    for (LongCurrency* wallet :
         {static_cast<LongCurrency*>(&MediumCurrency()), static_cast<LongCurrency*>(&HardCurrency())}) {
        wallet->onCurrencyGained.AddLazyListener(this, &UI_DailyDealEntry::OnWalletChanged);
        wallet->onCurrencySpent.AddLazyListener(this, &UI_DailyDealEntry::OnWalletChanged);
    }
    // A chest opened over the shop adds copies that the hero's card would otherwise show only at the next opening.
    CardCollection().onNewCardAdded.AddLazyListener(this, &UI_DailyDealEntry::OnCardAdded);
    CardCollection().onCardObtained.AddLazyListener(this, &UI_DailyDealEntry::OnCardAdded);
}

void UI_DailyDealEntry::OnWalletChanged(std::int64_t) {
    EvaluateForSale();
}

void UI_DailyDealEntry::OnCardAdded(CardID id) {
    // During a refresh `deal` is still the old one, and drawing it would be wasted: the sequence
    // ends by drawing the new deal itself.
    if (!deal || refreshing.IsRunning()) return;
    const Reward& reward = deal->definition.reward;
    // A full UpdateData, not just a new count, because the added copies may have changed whether
    // the card is at its maximum level.
    if (reward.rewardType == RewardType::Card && reward.CardID() == id) UpdateData(deal);
}

void UI_DailyDealEntry::RefreshDeal(const std::optional<DailyDealData>& data) {
    if (!data && !ArtSettings().dailyDeals->showLockedDeals) {
        GetNode().SetActive(false);
        return;
    }
    GetNode().SetActive(true);
    // The card shows its old deal until its turn comes, while a purchase goes by position in the
    // shop's current set. A tap in between could buy something other than what is shown.
    buyButton->SetInteractable(false);
    // Without this, an earlier refresh could wake up later, put its older deal back and enable the
    // button too soon.
    refreshing.Stop();
    refreshing = StartSequence(Refreshing(data));
}

// Takes the deal by value because the sequence outlives the call: RefreshDeals passes a temporary,
// and a reference to it would dangle after the wait.
Sequence UI_DailyDealEntry::Refreshing(std::optional<DailyDealData> data) {
    AnimatorExtension::SetTrigger(animator, hideAnimatorParameter);
    const ArtSettings::DailyDealSettings& settings = *ArtSettings().dailyDeals;
    // With the struct's defaults of 1 and 1, position 0 waits 1 second and position 3 waits 1 + 1
    // * 3 = 4.
    co_await Seconds(settings.prepareRefreshDelay + settings.refreshDelay * static_cast<float>(index));
    AnimatorExtension::SetTrigger(animator, refreshAnimatorParameter);
    UpdateData(data);
    buyButton->SetInteractable(true);
}

// The order of the checks decides the state: a missing deal comes first, then a purchase, then the
// maximum level. A bought card that has reached its maximum therefore shows as sold, not as maxed
// out.
void UI_DailyDealEntry::UpdateData(const std::optional<DailyDealData>& data) {
    deal = data;
    if (!deal) return UpdateVisuals(DealState::Unavailable);
    GetNode().SetActive(true);
    entry->GetNode().SetActive(true);
    entry->UpdateVisuals(&deal->definition.reward);
    // Set before any state is drawn, since UpdateVisuals chooses between the sold and claimed
    // texts by the price.
    totalPrice = deal->definition.price;
    if (deal->purchased) return UpdateVisuals(DealState::Sold);
    const Reward& reward = deal->definition.reward;
    if (reward.rewardType == RewardType::Card && Cards().IsMaxLevel(reward.CardID())) {
        return UpdateVisuals(DealState::MaxedOut);
    }
    // EvaluateForSale leaves every other state alone, so a card that was sold in the last set
    // would stay sold without this reset.
    currentState = DealState::ForSale;
    EvaluateForSale();
}

void UI_DailyDealEntry::EvaluateForSale() {
    // Wallet changes reach all cards. This keeps a sold, maxed-out or missing deal from turning
    // buyable when money comes in.
    if (!deal || (currentState != DealState::ForSale && currentState != DealState::CannotAfford)) return;
    const CurrencyUsed currency = deal->definition.currency;
    const bool medium = currency == CurrencyUsed::MediumCurrency;
    const bool hard = currency == CurrencyUsed::HardCurrency;
    ShowNode(freeText, totalPrice == 0);
    // The two currencies' prices may share a text: hide all, then show the one wanted.
    for (const Ref<Text>* price : {&priceMedium, &priceUnavailableMedium, &priceHard, &priceUnavailableHard}) {
        Show(*price, false);
    }
    if (totalPrice > 0 && medium) {
        Show(priceMedium, true);
        Show(priceUnavailableMedium, true);
    }
    if (totalPrice > 0 && hard) {
        Show(priceHard, true);
        Show(priceUnavailableHard, true);
    }
    DealState state = DealState::ForSale;
    if (hard) {
        if (!HardCurrency().CanAfford(totalPrice)) state = DealState::CannotAfford;
        priceHard->SetText(PriceText(1, totalPrice));
        priceUnavailableHard->SetText(PriceText(1, totalPrice));
    } else if (medium) {
        if (!MediumCurrency().CanAfford(totalPrice)) state = DealState::CannotAfford;
        priceMedium->SetText(PriceText(0, totalPrice));
        priceUnavailableMedium->SetText(PriceText(0, totalPrice));
    }
    UpdateVisuals(state);
}

void UI_DailyDealEntry::UpdateVisuals(DealState state) {
    const ArtSettings::DailyDealSettings& settings = *ArtSettings().dailyDeals;
    if (state != DealState::Unavailable) {
        GetNode().SetActive(true);
        // A price of 0 reads as claimed, any price above it as sold.
        soldButton->SetText(totalPrice > 0 ? settings.textSold : settings.textClaimed);
    } else {
        GetNode().SetActive(settings.showLockedDeals);
    }
    // At most one of the two buttons shows; sold, maxed-out and unavailable deals have neither.
    Show(buyButton, state == DealState::ForSale);
    Show(buyButtonUnavailable, state == DealState::CannotAfford);
    // For the two buyable states EvaluateForSale has just set the free text, so it is cleared only
    // in the others.
    if (state != DealState::ForSale && state != DealState::CannotAfford) ShowNode(freeText, false);
    ShowNode(soldSign, state == DealState::Sold);
    ShowNode(unavailableSign, state == DealState::Unavailable);
    entry->GetNode().SetActive(state != DealState::Unavailable);
    ShowNode(maxedButton, state == DealState::MaxedOut);
    priceUnavailableMedium->SetText(PriceText(0, totalPrice));
    if (state == DealState::Unavailable) {
        const auto& unlock = Shop().Settings().dailyDeals.slotsUnlock;
        // With unlock values {1, 3, 5}, index 2 reads "World 5". An index outside the list falls
        // back to 0.
        const int world = index >= 0 && index < static_cast<int>(unlock.size()) ? unlock[index] : 0;
        unlockText->SetText(Format("World {0}", world));
    }
    // EvaluateForSale reads this on the next wallet change, which is how a card moves between
    // affordable and not.
    currentState = state;
}

void UI_DailyDealEntry::Buy() {
    // On success the section has already redrawn the row, so the animation plays over the card's
    // new state.
    if (!controller || !controller->TryBuyingDailyDeal(index)) return;
    AnimatorExtension::SetTrigger(animator, boughtAnimatorParameter);
    Cards().UpdateUpgradeableCards(true);
}

void UI_DailyDealEntry::OnCannotAfford() {
    if (!deal || !controller || !controller->controller) return;
    UI_Shop& shop = *controller->controller;
    // Any currency other than the hard one leads to the medium section.
    if (deal->definition.currency == CurrencyUsed::HardCurrency) {
        shop.OpenShopToSection(ShopSection::HardCurrency, true);
    } else {
        shop.OpenShopToSection(ShopSection::MediumCurrency, true);
    }
}

// The section.

void UI_ShopDailyDeals::Initialize(UI_Shop& parent) {
    UI_ShopSection::Initialize(parent);
    timer->Initialize(*this, ArtSettings().timeFormat);
    rerollTimer->Initialize(*this, ArtSettings().timeFormat);
    rerollTimer->OnSetEndTime(Shop().NextRvRerollDailyDeals());
    rerollTimer->onTimerCompleted.AddLazyListener(this, &UI_ShopDailyDeals::UpdateRVButton);
    rvButton->onClick.AddLazyListener(this, &UI_ShopDailyDeals::OnRerollClick);
    UpdateRVButton();
    for (int position = 0; position < static_cast<int>(deals.size()); ++position) {
        deals[position]->Initialize(*this, position);
    }
    Shop().onRefreshTimer.AddLazyListener(this, &UI_ShopDailyDeals::OnWindowStarted);
}

void UI_ShopDailyDeals::OnWindowStarted() {
    // Only the clock moves here; the cards change through UpdateDeals or RefreshDeals.
    timer->OnSetEndTime(Shop().DailyDealsEndTime());
}

void UI_ShopDailyDeals::UpdateRVButton() {
    const bool online = HasInternet();
    // Exactly one of the three widgets shows: the timer while waiting, then the button when online
    // or its offline twin when not. At the very moment the wait ends the timer still shows, as the
    // comparison is strict.
    const bool ready = Shop().NextRvRerollDailyDeals() < GameController::CurrentTimeUtc();
    Show(rvButton, online && ready);
    ShowNode(rvTimerObject, !ready);
    Show(rvButtonOffline, ready && !online);
}

void UI_ShopDailyDeals::OnRerollClick() {
    GameAds().StartDailyDealsRerollRV({this, [this](AdPlacement, bool rewarded) { OnRerollVideoEnded(rewarded); }});
}

void UI_ShopDailyDeals::OnRerollVideoEnded(bool rewarded) {
    if (!rewarded) return;
    // The reroll comes first, because the button and the timer both read the next reroll time from
    // the shop and would otherwise get the value from before it.
    Shop().RerollDailyDeals();
    UpdateRVButton();
    rerollTimer->OnSetEndTime(Shop().NextRvRerollDailyDeals());
}

void UI_ShopDailyDeals::GenerateContent() {
    timer->OnSetEndTime(Shop().DailyDealsEndTime());
    UpdateDeals();
}

void UI_ShopDailyDeals::UpdateDeals() {
    const auto& current = Shop().DailyDeals();
    for (int position = 0; position < static_cast<int>(deals.size()); ++position) {
        // The set may be shorter than the row: with six cards and four deals, positions 4 and 5
        // get no deal. Deals beyond the last card are not shown.
        const bool has = position < static_cast<int>(current.size());
        deals[position]->UpdateData(has ? current[position] : std::nullopt);
    }
}

void UI_ShopDailyDeals::RefreshDeals() {
    const auto& current = Shop().DailyDeals();
    // With no deals at all there is nothing to stagger, so the row is updated at once without the
    // animation.
    if (current.empty()) return UpdateDeals();
    for (int position = 0; position < static_cast<int>(deals.size()); ++position) {
        const bool has = position < static_cast<int>(current.size());
        deals[position]->RefreshDeal(has ? current[position] : std::nullopt);
    }
}

bool UI_ShopDailyDeals::TryBuyingDailyDeal(int position) {
    if (position < 0 || position >= static_cast<int>(deals.size())) return false;
    // A sold deal is not sold again, whatever a late tap asks.
    const auto& current = Shop().DailyDeals();
    if (position >= static_cast<int>(current.size()) || !current[position] || current[position]->purchased) {
        return false;
    }
    if (!Shop().TryPurchasingDailyDeal(position, &deals[position]->GetNode())) return false;
    // The whole row is redrawn, since a purchase can affect other cards too, such as a second deal
    // for the same hero.
    UpdateDeals();
    return true;
}

void UI_ShopDailyDeals::HandleUpdate() {
    UI_ShopSection::HandleUpdate();
    // Asked on each update because both the connection and the clock can change without a tap.
    UpdateRVButton();
    timer->HandleUpdate();
    rerollTimer->HandleUpdate();
}
