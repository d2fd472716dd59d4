/*
 * Shows the current offer, sells it and delivers what was bought, both as a section of the shop
 * and inside a pop-up page. GenerateContent fills a pack from an offer handle, and HandleUpdate
 * then keeps the buy button and a late price up to date. A purchase starts in BuyOffer and comes
 * back through the offer controller's events: success plays the particles and starts Deliver,
 * failure just takes the waiting screen down. While delayOpening is set, between the purchase and
 * the end of Deliver, the offer can't be bought again and the page can't be closed by a tap.
 */
#include "screens/offers/offer_pack.h"

#include "economy/lootboxes/lootbox_controller.h"
#include "economy/offers/offer.h"
#include "economy/offers/offer_reward_handler.h"
#include "economy/shop/shop_controller.h"
#include "economy/store/iap_manager.h"
#include "engine/animation/animator.h"
#include "engine/format/format.h"
#include "engine/particles/particle_system.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "framework/logging/dev_log.h"
#include "game/cards/card_asset_database.h"
#include "game/root/game_controller.h"
#include "game/settings/game_settings.h"
#include "screens/deals/daily_deals.h"
#include "screens/widgets/text_settings.h"
#include "screens/widgets/ui_character.h"
#include "services/offers/offer_controller.h"
#include "ui/kit/kit.h"
#include "ui/shell/ui_controller.h"
#include "ui/shell/waiting_screen.h"
#include "ui/widgets/countdown_timer.h"

namespace {

// Null for an empty handle, for a handle without a definition, and for a definition of another
// type. Callers use the last case to do without worth, hero and colour scheme.
const Offer* AsOffer(const OfferHandle& pack) {
    return pack ? dynamic_cast<const Offer*>(pack->definition.get()) : nullptr;
}

} // namespace

DateTime SaturatedEndTime(TimeSpan remaining) {
    return GameController::CurrentTimeUtc().ClampedPlus(remaining);
}

// The pack.

void UI_OfferPack::Initialize(UI_Shop& parent) {
    UI_ShopSection::Initialize(parent);
    Setup(parent);
}

// The pop-up page comes in here: it has no UI_Shop to hand over, so the set-up as a shop section
// is left out.
void UI_OfferPack::Initialize(GameBehaviour& parent) {
    GameBehaviour::Initialize(parent);
    Setup(parent);
}

void UI_OfferPack::Setup(GameBehaviour& parent) {
    // Its size is the limit on rewards in GenerateContent, so Setup has to run first: with an
    // empty list even the first reward would count as one too many.
    offerRewardEntries = {entry1, entry2, entry3};
    timer->Initialize(parent, ArtSettings().offerTimeFormat);
    buyButton->onClick.AddLazyListener(this, &UI_OfferPack::BuyOffer);
}

void UI_OfferPack::GenerateContent(bool inShop, const OfferHandle& pack, bool lastChanceOffer) {
    // Leaves whatever the pack showed before as it is.
    if (!pack || !pack->definition) return;
    assignedPack = pack;
    OfferController& offers = Shop().OfferController();
    offers.OnOfferPurchased.AddLazyListener(this, &UI_OfferPack::OnOfferPurchased);
    offers.OnOfferPurchaseFailed.AddLazyListener(this, &UI_OfferPack::OnOfferPurchaseFailed);

    delayOpening = false;
    shopPlacement = inShop;
    lastChance = lastChanceOffer;
    // The shop's pack is built without an animator, hence the check.
    if (animator) animator->SetEnabled(!inShop);
    if (shopBackground) shopBackground->SetActive(inShop);
    if (popUpBackground) popUpBackground->SetActive(!inShop);
    if (closeButton) closeButton->GetNode().SetActive(!inShop);

    const OfferDefinition& definition = *pack->definition;
    packName->SetText(definition.name);
    timer->OnSetEndTime(SaturatedEndTime(pack->RemainingTime()));

    const Offer* offer = AsOffer(pack);
    worthBadge->SetText(offer ? Format("{0}x", offer->offerWorth) : "888");
    worthBadge->GetNode().SetActive(lastChance);

    // No price means that the store hasn't supplied one yet. The pack then shows "Offline", and
    // HandleUpdate keeps asking.
    if (const auto price = pack->price()) {
        buyButton->SetInteractable(true);
        isOffline = false;
        priceTag->SetText(*price);
    } else {
        priceTag->SetText("Offline");
        buyButton->SetInteractable(false);
        isOffline = true;
    }

    // Hides what an earlier offer left behind: when two rewards follow three, the third entry
    // stays off.
    for (const Ref<UI_OfferEntry>& entry : offerRewardEntries) entry->GetNode().SetActive(false);
    const RewardSystem::Rewards rewards = definition.Rewards();
    if (rewards.empty()) DevLog::LogError("", Format("[UI_OfferPack] encountered an empty offer {0}", definition.name));
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        // With four rewards, the entries at 0 to 2 are filled; index 3 equals the list's size, so
        // the error is logged and the loop ends.
        if (i >= offerRewardEntries.size()) {
            // Only the first three show.
            DevLog::LogError("", Format("[UI_OfferPack] currently can't handle {0} offers", rewards.size()));
            break;
        }
        UI_OfferEntry& entry = *offerRewardEntries[i];
        entry.Initialize(*this);
        entry.SetAsOfferPackEntry(true);
        entry.UpdateVisuals(dynamic_cast<const Reward*>(rewards[i].get()));
        entry.GetNode().SetActive(true);
    }

    // The last-chance parts and the countdown exclude each other, and both are set on each call
    // because the same pack is filled again for other offers.
    for (const Ref<Node>& element : lastChanceElements) element->SetActive(lastChance);
    timer->txtTimer->GetNode().SetActive(!lastChance);
    if (offerEnded) offerEnded->SetActive(lastChance);
    if (offerYetToEnd) offerYetToEnd->SetActive(!lastChance);

    SetColors(ArtSettings().offers->GetColorScheme(offer ? offer->colorScheme : OfferColorSchemeID::None));
}

void UI_OfferPack::SetColors(const OfferColorScheme& scheme) {
    const auto paint = [](const std::vector<Ref<Image>>& images, const Color& color) {
        for (const Ref<Image>& image : images) {
            if (image) image->SetColor(color);
        }
    };
    paint(lastChanceBannerElements, scheme.lastChanceBanner);
    paint(bannerPrimaryElements, scheme.bannerPrimary);
    paint(bannerSecondaryElements, scheme.bannerSecondary);
    paint(bannerTertiaryElements, scheme.bannerTertiary);
    paint(backgroundElements, scheme.background);
    for (const Ref<Text>& text : textElements) {
        // Starts from the text's present style, so the scheme changes the colour and leaves the
        // rest of the style alone.
        if (text) text->SetStyle(Theme::Tinted(text->Style(), scheme.text));
    }
}

void UI_OfferPack::BuyOffer() {
    OfferController& offers = Shop().OfferController();
    const OfferHandle current = offers.CurrentOffer();
    // The offer comes from the controller and not from assignedPack, so one that has ended since
    // the pack was filled isn't bought.
    if (!current || delayOpening) return;
    // Kept from the moment of the tap, since the button may have moved or gone by the time the
    // store answers.
    particlePos = buyButton->GetNode().Position();
    Shop().offerRewardHandler->SetSource(particleSource ? particleSource.Get() : &buyButton->GetNode());
    // Shown before the purchase is requested: if the answer came back within that call, a screen
    // shown afterwards would have nothing left to hide it.
    UI().waitingScreen->Show("Contacting store...", 1, "Purchase failed", {});
    offers.PurchaseOffer(current, "shop");
}

void UI_OfferPack::OnOfferPurchased(OfferHandle, const StoreProduct* product) {
    // Set before anything else, so BuyOffer and ClickClose are blocked from here until Deliver
    // ends.
    delayOpening = true;
    const float delay = ArtSettings().offers->openingDelay;
    if (packParticles) {
        packParticles->GetNode().SetPosition(particlePos);
        packParticles->GetNode().SetActive(true);
        packParticles->Play();
    }
    Shop().StartSequence(Deliver(GameController::CurrentTimeUtc(), delay));
    IAP().Consume(product, particleSource ? particleSource.Get() : &buyButton->GetNode());
    UI().waitingScreen->Hide();
}

// On the shop controller, so that it ends even when the page or shop that bought the offer has closed.
Sequence UI_OfferPack::Deliver(DateTime purchased, float delay) {
    // Waits for a point on the game's clock instead of adding up frame times. With a delay of 0
    // the loop ends before its first frame.
    const DateTime ready = purchased + TimeSpan::FromSeconds(delay);
    while (GameController::CurrentTimeUtc() < ready) co_await NextFrame();
    if (packParticles) packParticles->GetNode().SetActive(false);
    UI().Shop().Refresh();
    // Comes after the shop's refresh, so the boxes held for the offer open over a shop that is
    // already up to date.
    Lootboxes().DelayOpening(LootboxHolder::Offer, false);
    delayOpening = false;
}

// delayOpening isn't touched, so the player can try again at once.
void UI_OfferPack::OnOfferPurchaseFailed(StoreResult result) {
    DevLog::LogWarning("", "[Offer] OfferPurchaseFailed: {0}", static_cast<int>(result));
    UI().waitingScreen->Hide("Purchase failed");
}

void UI_OfferPack::HandleUpdate() {
    // The section's own update is for the shop; in the pop-up the page calls this method itself.
    if (shopPlacement) UI_ShopSection::HandleUpdate();
    timer->HandleUpdate();
    const bool canPurchase = CanPurchaseIap();
    buyButton->SetInteractable(canPurchase && !isOffline);
    // Asks for the price until one turns up, then stops. The button was set just above while
    // isOffline still held, so it becomes usable on the next update, one frame after the price
    // appears.
    if (canPurchase && assignedPack && isOffline) {
        if (const auto price = assignedPack->price()) {
            isOffline = false;
            priceTag->SetText(*price);
        }
    }
}

void UI_OfferPack::CleanUp() {
    Shop().OfferController().OnOfferPurchased.RemoveListener(this, &UI_OfferPack::OnOfferPurchased);
}

void UI_OfferPack::Refresh() {
    const OfferHandle current = Shop().OfferController().CurrentOffer();
    // Hides the whole section when no offer is running. This is the shop's path: it always fills
    // the pack as a shop placement without last chance.
    GetNode().SetActive(static_cast<bool>(current));
    if (current) GenerateContent(true, current, false);
}

// The page.

void UIPage_OfferScreen::OnInitialize() {
    UIPage::OnInitialize();
    outsideButton->onClick.AddLazyListener(this, &UIPage_OfferScreen::ClickOutside);
    packVisuals->closeButton->onClick.AddLazyListener(this, &UIPage_OfferScreen::ClickClose);
    packVisuals->Initialize(*this);
    character->Initialize(*this);
    // No hero shows until RequestPage has picked one from the offer's colour scheme.
    character->HideAndUnload();
    Shop().OfferController().OnOfferPurchased.AddLazyListener(this, &UIPage_OfferScreen::OnOfferPurchased);
}

void UIPage_OfferScreen::RequestPage(const OfferHandle& pack, bool lastChanceOffer) {
    UIPage::RequestPage();
    lastChance = lastChanceOffer;
    packVisuals->GenerateContent(false, pack, lastChanceOffer);
    // The page is used again for later offers, and a flag left from the last closing would make
    // ClickClose ignore each tap.
    closing = false;
    const Offer* offer = AsOffer(pack);
    if (speech) speech->SetActive(offer != nullptr);
    if (!offer) return;
    // The scheme's hero presents the pack.
    const OfferColorScheme& scheme = ArtSettings().offers->GetColorScheme(offer->colorScheme);
    if (const UnitAsset* unit = CardDatabase().GetUnit(scheme.character)) {
        // The old character is unloaded before its asset is replaced, and the new one is loaded
        // only when asset, star level and lock are set.
        character->HideAndUnload();
        character->characterAsset = unit;
        character->characterStarLevel = scheme.starLevel;
        character->SetLocked(LockType::None);
        character->ShowAndLoad();
    }
    const OfferSpeechBubbleSettings& lines = GameSettings().textSettings->offerSpeechBubble;
    speechBubble->SetText(lastChanceOffer ? lines.lastChanceText : Format(lines.valueText, offer->offerWorth));
}

void UIPage_OfferScreen::HandleUpdate() {
    UIPage::HandleUpdate();
    if (!isRequested) return;
    packVisuals->HandleUpdate();
    // Closes the page when the offer ends while it is open. If closing isn't possible yet, the
    // next update tries again.
    if (!Shop().OfferController().CurrentOffer() && CanStartClosing()) Close();
}

void UIPage_OfferScreen::ClickClose() {
    // The closing flag lets a second tap during the closing motion do nothing, so the last chance
    // is discarded once.
    if (!AllowedToClose() || packVisuals->DelayOpening() || closing) return;
    closing = true;
    if (lastChance) {
        // Turning down a last chance gives the offer up for good, so the shop is refreshed right
        // after to stop showing it.
        Shop().OfferController().DiscardLastChanceOpportunity();
        UI().Shop().Refresh();
    }
    Close();
}

void UIPage_OfferScreen::ClickOutside() {
    const OfferHandle current = Shop().OfferController().CurrentOffer();
    // While the offer is expiring, a stray tap beside the pack would throw the last chance away;
    // the close button still works.
    if (current && Shop().OfferController().CheckCurrentOfferAvailabilityState() == OfferAvailabilityState::Expiring) {
        return;
    }
    ClickClose();
}

void UIPage_OfferScreen::OnOfferPurchased(OfferHandle, const StoreProduct*) {
    if (CanStartClosing()) Close();
}

// The pack stops listening only once the page is closed: a purchase closes the page while its event is still on the
// way to the pack, which must pay it.
void UIPage_OfferScreen::SetClosed() {
    UIPage::SetClosed();
    packVisuals->CleanUp();
}
