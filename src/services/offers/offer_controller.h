// The offer service. It holds at most one offer, buys it through the store, and makes no other after a purchase until
// it is allowed to again. An expired or bought offer stays current until it is discarded or consumed.
#pragma once

#include "engine/events/event.h"
#include "platform/store_front.h"
#include "services/offers/offer_timeline.h"

class IAPController;

NAMED_ENUM(OfferAvailabilityState, None, Available, Expiring);

struct OfferServiceSettings {
    // Pays the rewards at the purchase. The game pays them when it consumes the product, so its settings turn this off.
    bool autoConsume = true;
    RECORD(OfferServiceSettings, autoConsume);
};

struct OfferSaveData {
    OfferHandle offer;
    bool canMakeNewOffer = false;
    RECORD(OfferSaveData, offer, canMakeNewOffer);
};

class OfferController : public ITallowService, public SaveGameHandler<std::optional<OfferSaveData>>, public Object {
public:
    static constexpr std::string_view Name() { return "Offer"; }

    explicit OfferController(OfferServiceSettings settings) : settings(settings) {}

    void Initialize() override;
    // With the given collaborators, and without registering with the save.
    void Initialize(IAPController* store, std::unique_ptr<::OfferTimelineController> timelines,
                    IRewardManager* rewards);
    // Drops the listeners of all events but `OnOfferConsumed`.
    void Disable() override;
    bool IsInitialized() const override { return initialized; }

    // Null when there is none.
    OfferHandle CurrentOffer() const { return currentOffer; }
    OfferAvailabilityState CheckCurrentOfferAvailabilityState() const;
    ::OfferTimelineController& OfferTimelineController() const { return *timelineController; }

    // These three replace the current offer without an event. They answer false while new offers are not allowed.
    bool CreateOffer(std::shared_ptr<OfferDefinition> definition);
    bool CreateTimelineOffer(std::shared_ptr<OfferDefinition> definition, std::string timelineID, int step);
    bool ActivateNextOfferInTimeline();

    // Both allow new offers.
    void EnableOffer() { canMakeOffer = true; }
    void SetupNewOfferTimeline(std::shared_ptr<OfferTimeline> timeline);

    void PurchaseOffer(OfferHandle offer, std::string placement);
    void ConsumeCurrentOffer();
    void DiscardCurrentOffer();
    void DiscardLastChanceOpportunity() { DiscardCurrentOffer(); }

    int SaveVersion() const override { return 2; }
    void OnNewGameData() override {}
    std::optional<std::string> GetSaveGameData() override;
    void LoadGameData(int version, const std::string& loadedData) override;

    Event<StoreResult> OnOfferPurchaseFailed;
    Event<OfferHandle, const StoreProduct*> OnOfferPurchased;
    Event<OfferHandle> OnOfferInfoUpdated;
    // These two may be given null.
    Event<OfferHandle> OnOfferDiscarded;
    Event<OfferHandle> OnOfferConsumed;

private:
    std::optional<OfferSaveData> ReadGameData(int version, const std::string& data) const override;
    bool MakeOffer(OfferState offer);
    void FetchStoreProduct();
    void OnStoreInitialized(StoreResult result);
    void OnPurchaseResult(const OfferHandle& requested, StoreResult result, const StoreProduct* product);

    IAPController* iapService = nullptr;
    IRewardManager* rewardManager = nullptr;
    std::unique_ptr<::OfferTimelineController> timelineController;
    OfferHandle currentOffer;
    bool autoConsume = true;
    bool canMakeOffer = true;
    OfferServiceSettings settings;
    bool initialized = false;
};

class OfferServiceCreator : public ServiceCreator {
public:
    // Reads services/offers.json.
    OfferServiceCreator();

    std::shared_ptr<ITallowService> CreateService() override { return std::make_shared<OfferController>(settings); }

    OfferServiceSettings settings;
};
