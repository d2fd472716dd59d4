/*
 * Steps through a list of offers and keeps the place in the save. The active timeline holds its
 * own index, so saving it also saves the progress. Activating picks the entry at the index, moves
 * the index on and hands the offer to the offer controller, which decides whether it becomes
 * current. Saves of version 1 are first converted into a timeline that just holds its offers.
 */
#include "services/offers/offer_timeline.h"

#include "engine/records/json.h"
#include "framework/logging/dev_log.h"
#include "services/offers/offer_controller.h"

namespace {

// Version 1 did not say which kind each offer was, so it becomes one that just holds what was stored.
struct OfferV1Definition : OfferDefinition {
    RewardSystem::Rewards Rewards() const override { return rewards; }

    RewardSystem::Rewards rewards;
    DERIVED_RECORD(OfferV1Definition, OfferDefinition, StoredAs("Rewards", rewards));
};

struct TimelineV1 {
    std::string timelineID;
    int currentIndex = 0;
    std::vector<std::shared_ptr<OfferV1Definition>> Offers;
    RECORD(TimelineV1, timelineID, currentIndex, Offers);
};

// Gives null when the stored value is null, which the loader takes as nothing to restore.
std::shared_ptr<OfferTimeline> ReadVersion1(const std::string& text) {
    const auto stored = FromJson<std::optional<TimelineV1>>(text);
    if (!stored) return nullptr;
    auto timeline = std::make_shared<OfferV1ConversionTimeline>();
    timeline->timelineID = stored->timelineID;
    timeline->currentIndex = stored->currentIndex;
    timeline->SetOffers({stored->Offers.begin(), stored->Offers.end()});
    return timeline;
}

} // namespace

OfferTimelineController::OfferTimelineController(OfferController& offerController) : offerController(offerController) {
    RegisterToSavegameHandler("Timeline");
}

void OfferTimelineController::SetupNewOfferTimeline(std::shared_ptr<OfferTimeline> timeline) {
    if (!timeline) return DevLog::LogError("", "There was no offer timeline given.");
    activeTimeline = std::move(timeline);
}

bool OfferTimelineController::ActivateNextOfferInTimeline() {
    const OfferTimeline::OfferList offers = activeTimeline ? activeTimeline->Offers() : OfferTimeline::OfferList();
    if (offers.empty()) {
        DevLog::Log("", "[Offer Timeline] There is no active timeline.");
        return false;
    }
    // A reference, so moving it on changes the timeline that gets saved.
    int& index = activeTimeline->currentIndex;
    // This is also how the list wraps. With three offers, the third leaves the index at 3, and the
    // next call resets it to 0.
    if (index < 0 || index >= std::ssize(offers)) {
        DevLog::Log("", "[Offer Timeline] Offer could not be found in the timeline. Starting from the beginning.");
        index = 0;
    }
    // The increment comes first, so index 0 picks the first offer and passes step 1 below. It also
    // means that a null entry is passed over by the next call.
    const std::shared_ptr<OfferDefinition>& offer = offers[index++];
    if (!offer) {
        DevLog::Log("", "[Offer Timeline] No offer could be found in the timeline. Aborting");
        return false;
    }
    return offerController.CreateTimelineOffer(offer, activeTimeline->timelineID, index);
}

std::optional<std::string> OfferTimelineController::GetSaveGameData() {
    return ToJson(activeTimeline);
}

std::shared_ptr<OfferTimeline> OfferTimelineController::ReadGameData(int version, const std::string& data) const {
    return version == 1 ? ReadVersion1(data) : FromJson<std::shared_ptr<OfferTimeline>>(data);
}

void OfferTimelineController::LoadGameData(int version, const std::string& loadedData) {
    try {
        auto timeline = ReadGameData(version, loadedData);
        // A null result or a record that can't be read leaves the active timeline as it was.
        if (timeline) activeTimeline = std::move(timeline);
    } catch (const RecordError&) {
        DevLog::LogException(OfferController::Name());
    }
}
