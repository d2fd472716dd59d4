/*
 * Makes one paid offer at a time from the current timeline and pays its rewards when its product
 * is consumed. HandleOffers waits for the gate, the run count and the pause, then activates an
 * offer, whose rewards are recorded and saved before its screen opens. That record blocks further
 * offers until TryConsumeOffer pays it or OnOfferDiscarded drops it. Either way a new pause
 * begins, but only a purchase moves on to the next timeline.
 */
#include "economy/economy_gates.h"
#include "economy/lootboxes/lootbox_controller.h"
#include "economy/offers/offer_reward_handler.h"
#include "economy/shop/shop_controller.h"
#include "economy/shop/shop_settings.h"
#include "framework/core/core.h"
#include "framework/logging/dev_log.h"
#include "framework/time/stored_time.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "screens/shop/shop_screen.h"
#include "services/offers/offer_controller.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/shell/ui_controller.h"

void ShopController::SetUpOffers() {
    offerRewardHandler->Initialize(*this);
    // Set before the correction below, which asks it for the live offer.
    offerController = Core::GetService<::OfferController>();
    offerController->OnOfferDiscarded.AddLazyListener(this, &ShopController::OnOfferDiscarded);
    BringBackNextOfferTime();
}

void ShopController::BringBackNextOfferTime() {
    // CurrentTimeline needs at least one timeline; with none, its lookup would throw.
    if (Settings().timelines.empty()) return;
    // The pause was set after the live offer's whole length, if one was made.
    TimeSpan pause = CurrentTimeline()->offerInterval;
    if (const OfferHandle offer = offerController->CurrentOffer(); offer && offer->definition) {
        // This mirrors SetNextOfferTime: a 24-hour interval and a 48-hour offer make a pause of 72
        // hours.
        pause += offer->definition->Duration();
    }
    DateTime next = State().nextOfferTime;
    if (StoredTime::BringBackDeadline(next, pause, GameController::CurrentTimeUtc()) != TimeSpan::Zero()) {
        Edit().nextOfferTime = next;
    }
}

const std::shared_ptr<OfferTimelineQV27>& ShopController::CurrentTimeline() {
    const auto& timelines = Settings().timelines;
    if (State().curTimelineIndex < 0 || State().curTimelineIndex >= std::ssize(timelines)) {
        DevLog::LogError("Offer", "Current timeline index is out of range, setting to the last timeline in settings");
        Edit().curTimelineIndex = static_cast<int>(timelines.size()) - 1;
    }
    return timelines.at(State().curTimelineIndex);
}

void ShopController::SetNextOfferTime(TimeSpan extra) {
    Edit().nextOfferTime = GameController::CurrentTimeUtc() + CurrentTimeline()->offerInterval + extra;
}

void ShopController::HandleOffers() {
    const int runs = GameMode().TotalRunsCompleted();
    // A negative value means not yet set. It becomes a total to reach, not a countdown: 7 runs
    // completed and a setting of 1 give 8.
    if (State().runsToUnlockOfferPack < 0) Edit().runsToUnlockOfferPack = runs + Settings().runsToUnlockOffer;
    if (!EconomyGates::CanShowOffer(*this)) return;

    if (offerController->CheckCurrentOfferAvailabilityState() == OfferAvailabilityState::Expiring) {
        UI().uiPages->OpenOfferScreen(offerController->CurrentOffer(), true);
    }
    // An offer that is still recorded must be settled first, because activating another would
    // overwrite the rewards it owes.
    if (runs >= State().runsToUnlockOfferPack && !offerController->CurrentOffer() && !State().lastPurchasedOffer &&
        GameController::CurrentTimeUtc() >= State().nextOfferTime) {
        ActivateNextOfferInTimeline();
    }
}

void ShopController::ActivateNextOfferInTimeline() {
    const auto& timeline = CurrentTimeline();
    offerController->SetupNewOfferTimeline(timeline);
    // On failure nothing has been recorded and the time is unchanged, so a later update tries
    // again.
    if (!offerController->ActivateNextOfferInTimeline()) {
        return DevLog::Log("", "[Offer] Could not active next offer in timeline");
    }
    const OfferHandle offer = offerController->CurrentOffer();
    if (!offer) return DevLog::Log("", "[Offer] Activated next offer in timeline, but the current offer is null.");

    const OfferDefinition& definition = *offer->definition;
    SetNextOfferTime(definition.Duration());
    // Despite its name, this is filled when the offer is made, before any purchase.
    Edit().lastPurchasedOffer = OfferRewardsProductID{definition.name, definition.Rewards(), definition.productId};
    // The store remembers a purchase at once, so what the product pays must be on disk before it can be bought.
    GameController().SaveData();
    DevLog::Log("", "[Offer] Activating offer {0} from {1} Timeline", timeline->currentIndex, timeline->timelineID);
    UI().uiPages->OpenOfferScreen(offer, false);
    UI().Shop().Refresh();
}

void ShopController::TryConsumeOffer(std::string_view productID, Node* source) {
    // The record is cleared once paid, so a second call for the same product pays nothing.
    if (!State().lastPurchasedOffer || State().lastPurchasedOffer->productId != productID) return;
    offerRewardHandler->SetSource(source);
    Core::GetService<RewardManager>()->DistributeReward(State().lastPurchasedOffer->rewards);
    Edit().lastPurchasedOffer = std::nullopt;
    offerController->ConsumeCurrentOffer();
    UI().Shop().Refresh();
    Lootboxes().DelayOpening(LootboxHolder::Offer, false);

    // The index moves before the pause is set, so the new timeline's interval counts. With three
    // timelines it goes 0, 1, 2 and then stays at 2.
    if (State().curTimelineIndex < std::ssize(Settings().timelines) - 1) ++Edit().curTimelineIndex;
    SetNextOfferTime();
}

void ShopController::OnOfferDiscarded(OfferHandle /*offer*/) {
    Edit().lastPurchasedOffer = std::nullopt;
    // The pause now starts from the discard and replaces the one that included the offer's length.
    SetNextOfferTime();
    // The offer service has already forgotten the offer.
    GameController().SaveData();
}
