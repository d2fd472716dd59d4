// A list of offers that are made one after the other, starting again when it runs out.
#pragma once

#include "framework/storage/save_game_handler.h"
#include "services/offers/offer_definition.h"

class OfferController;

class OfferTimeline : public IRemoteConfig {
public:
    using OfferList = std::vector<std::shared_ptr<OfferDefinition>>;

    std::string FieldName() const override { return "OfferTimeline"; }

    virtual OfferList Offers() const = 0;
    virtual void SetOffers(OfferList offers) = 0;

    int CurrentOfferIndex() const { return currentIndex; }

    std::string timelineID;
    int currentIndex = 0; // of the next offer to make
    RECORD(OfferTimeline, timelineID, currentIndex);
};

// A timeline from a version-1 save.
class OfferV1ConversionTimeline : public OfferTimeline {
public:
    bool SanityCheck() const override { return true; }
    OfferList Offers() const override { return offers; }
    void SetOffers(OfferList value) override { offers = std::move(value); }

    OfferList offers;
    DERIVED_RECORD(OfferV1ConversionTimeline, OfferTimeline, StoredAs("Offers", offers));
};

class OfferTimelineController : public SaveGameHandler<std::shared_ptr<OfferTimeline>>, public Object {
public:
    // Registers with the save.
    explicit OfferTimelineController(OfferController& offerController);

    const std::shared_ptr<OfferTimeline>& ActiveTimeline() const { return activeTimeline; }
    // The timeline itself is advanced, so give it the one that is to remember its place, and not a copy.
    void SetupNewOfferTimeline(std::shared_ptr<OfferTimeline> timeline);
    bool ActivateNextOfferInTimeline();

    int SaveVersion() const override { return 2; }
    void OnNewGameData() override {}
    std::optional<std::string> GetSaveGameData() override;
    void LoadGameData(int version, const std::string& loadedData) override;

private:
    // Null where the save holds no timeline.
    std::shared_ptr<OfferTimeline> ReadGameData(int version, const std::string& data) const override;

    OfferController& offerController;
    std::shared_ptr<OfferTimeline> activeTimeline;
};
