/*
 * Keeps at most one current offer, matches it with its store product and sells it through the
 * store service. MakeOffer and LoadGameData put an offer into currentOffer and then call
 * FetchStoreProduct, which waits for the store if need be and announces the product through
 * OnOfferInfoUpdated. A purchase comes back in OnPurchaseResult, which clears canMakeOffer, so
 * MakeOffer refuses until that flag is set again. The offer and the flag are saved together.
 */
#include "services/offers/offer_controller.h"

#include "engine/records/data_file.h"
#include "engine/records/json.h"
#include "framework/core/core.h"
#include "framework/logging/dev_log.h"
#include "framework/time/stored_time.h"
#include "services/store/iap_controller.h"

namespace {

int WholeMinutes(TimeSpan span) {
    using Limits = std::numeric_limits<int>;
    // The division drops the part of a minute, so 90 seconds count as 1. The clamp comes before
    // the cast, since a very long span has more minutes than an int can hold.
    return static_cast<int>(
        std::clamp<std::int64_t>(span.Ticks() / TimeSpan::ticksPerMinute, Limits::min(), Limits::max()));
}

} // namespace

void OfferController::Initialize() {
    if (initialized) return;
    Initialize(Core::GetService<IAPController>(), std::make_unique<::OfferTimelineController>(*this),
               Core::GetService<IRewardManager>());
    autoConsume = settings.autoConsume;
    RegisterToSavegameHandler(std::string(Name()));
}

void OfferController::Initialize(IAPController* store, std::unique_ptr<::OfferTimelineController> timelines,
                                 IRewardManager* rewards) {
    // A second call changes nothing, and the timeline controller handed to it is destroyed on
    // return.
    if (std::exchange(initialized, true)) return;
    iapService = store;
    timelineController = std::move(timelines);
    rewardManager = rewards;
}

void OfferController::Disable() {
    initialized = false;
    OnOfferPurchaseFailed.RemoveAllListeners();
    OnOfferPurchased.RemoveAllListeners();
    OnOfferInfoUpdated.RemoveAllListeners();
    OnOfferDiscarded.RemoveAllListeners();
}

OfferAvailabilityState OfferController::CheckCurrentOfferAvailabilityState() const {
    // An offer past its time is still the current one and is reported as Expiring; None means that
    // there is no offer.
    if (!currentOffer) return OfferAvailabilityState::None;
    return currentOffer->Expired() ? OfferAvailabilityState::Expiring : OfferAvailabilityState::Available;
}

bool OfferController::CreateOffer(std::shared_ptr<OfferDefinition> definition) {
    // Null is an error only while offers can be made; otherwise the answer is false whatever the
    // definition.
    if (canMakeOffer && !definition) throw std::invalid_argument("definition should never be null");
    return MakeOffer({.definition = std::move(definition)});
}

bool OfferController::CreateTimelineOffer(std::shared_ptr<OfferDefinition> definition, std::string timelineID,
                                          int step) {
    return MakeOffer({.definition = std::move(definition), .timelineId = std::move(timelineID), .indexId = step});
}

bool OfferController::ActivateNextOfferInTimeline() {
    return canMakeOffer && timelineController->ActivateNextOfferInTimeline();
}

void OfferController::SetupNewOfferTimeline(std::shared_ptr<OfferTimeline> timeline) {
    EnableOffer();
    timelineController->SetupNewOfferTimeline(std::move(timeline));
}

void OfferController::PurchaseOffer(OfferHandle offer, std::string placement) {
    if (!offer || !offer->definition) throw std::invalid_argument("there is no offer to purchase");
    if (!iapService) return OnOfferPurchaseFailed.Invoke(StoreResult::StoreUnavailable);
    // The callback holds its own handle to the offer, so the offer outlives the purchase even if
    // it is consumed or discarded meanwhile. An offer outside a timeline is reported with
    // NoTimeline and step -1.
    iapService->Purchase(offer->definition->productId, std::move(placement),
                         {this, std::bind_front(&OfferController::OnPurchaseResult, this, offer)},
                         {{"Tier", offer->timelineId.value_or("NoTimeline")},
                          {"Tier_Step", offer->indexId.value_or(-1)},
                          {"Time_Remaining", WholeMinutes(offer->RemainingTime())}});
}

void OfferController::ConsumeCurrentOffer() {
    // The exchange happens before the listeners run, so they find no current offer, and one that
    // makes a new offer does not have it wiped afterwards. They receive null if there was none.
    // Discarding works the same way.
    OnOfferConsumed.Invoke(std::exchange(currentOffer, nullptr));
}

void OfferController::DiscardCurrentOffer() {
    OnOfferDiscarded.Invoke(std::exchange(currentOffer, nullptr));
}

std::optional<std::string> OfferController::GetSaveGameData() {
    return ToJson(OfferSaveData{currentOffer, canMakeOffer});
}

// A save version that the service does not know loads nothing and leaves the offer as it is, so any text of it counts
// as read.
std::optional<OfferSaveData> OfferController::ReadGameData(int version, const std::string& data) const {
    if (version == 2) return FromJson<OfferSaveData>(data);
    // Version 1 held the offer alone, and new offers were always allowed.
    if (version == 1) return OfferSaveData{FromJson<OfferHandle>(data), true};
    return std::nullopt;
}

void OfferController::LoadGameData(int version, const std::string& loadedData) {
    try {
        // Reading is complete before either field is assigned, so a RecordError leaves both the
        // offer and the flag as they were.
        if (const std::optional<OfferSaveData> stored = ReadGameData(version, loadedData)) {
            currentOffer = stored->offer;
            canMakeOffer = stored->canMakeNewOffer;
        }
    } catch (const RecordError&) {
        DevLog::LogException(Name());
    }
    // An offer is made at once, so one that was made after now is taken as made now, and runs its whole length.
    if (currentOffer)
        StoredTime::BringBack(currentOffer->startTime, Core::Current().CurrentTimeUtc(), StoredTime::BackTo::Now);
    // Runs after a failed load too, for whatever offer is still there. It follows the correction
    // of the start time, because it may show the offer to listeners.
    FetchStoreProduct();
}

bool OfferController::MakeOffer(OfferState offer) {
    if (!canMakeOffer) return false;
    offer.startTime = Core::Current().CurrentTimeUtc();
    // Replaces an offer that is still current without raising OnOfferDiscarded for it.
    currentOffer = std::make_shared<OfferState>(std::move(offer));
    FetchStoreProduct();
    // The offer is tested again because FetchStoreProduct discards one without a definition. If
    // the store is not ready yet, this is the first notice of the new offer, and its product
    // follows with a later one.
    if (currentOffer) OnOfferInfoUpdated.Invoke(currentOffer);
    return true;
}

void OfferController::FetchStoreProduct() {
    if (!currentOffer) return;
    if (!currentOffer->definition) {
        DevLog::LogWarning("",
                           "[Offer] - Offer definition is Null, will discard this offer. OnOfferDiscarded event will "
                           "have more information");
        return DiscardCurrentOffer();
    }
    if (!iapService) return;
    if (!iapService->IsInitialized()) {
        // The work is taken up again in OnStoreInitialized; until then the offer stands without a
        // fresh store product.
        return iapService->onInitialized.AddLazyListener(this, &OfferController::OnStoreInitialized);
    }
    currentOffer->storeProduct = iapService->GetEnabledProduct(currentOffer->definition->productId);
    OnOfferInfoUpdated.Invoke(currentOffer);
}

void OfferController::OnStoreInitialized(StoreResult result) {
    if (result == StoreResult::Success || result == StoreResult::AlreadyInitialized) {
        // The listener is removed only on success. After a failure it stays, so a later successful
        // initialisation still fetches the product.
        iapService->onInitialized.RemoveListener(this, &OfferController::OnStoreInitialized);
        return FetchStoreProduct();
    }
    // Being out of the store's reach is no fault of the game's.
    DevLog::Log(result == StoreResult::StoreUnavailable ? LogType::Warning : LogType::Error, "",
                "IAP system failed to initialize with error {0}, offer system will not function properly.",
                static_cast<int>(result));
}

void OfferController::OnPurchaseResult(const OfferHandle& requested, StoreResult result, const StoreProduct* product) {
    // A duplicate transaction counts as a purchase, so its offer is delivered and not reported as
    // failed.
    if (result != StoreResult::Success && result != StoreResult::DuplicateTransaction) {
        return OnOfferPurchaseFailed.Invoke(result);
    }
    // The offer that is current now is taken; the requested one serves only if that has been
    // consumed or discarded since.
    const OfferHandle offer = currentOffer ? currentOffer : requested;
    // Cleared before the event, so a listener that allows new offers again has the last word. The
    // offer itself stays current until it is consumed, discarded or replaced.
    canMakeOffer = false;
    if (autoConsume && rewardManager) rewardManager->DistributeReward(offer->definition->Rewards());
    OnOfferPurchased.Invoke(offer, product);
}

OfferServiceCreator::OfferServiceCreator() : settings(LoadDataFile<OfferServiceSettings>("services/offers.json")) {}
