// The game's paid offers: packs of rewards that are made one at a time, along a timeline.
#pragma once

#include "economy/rewards/reward_definition.h"
#include "services/offers/offer_timeline.h"

// clang-format off
NAMED_ENUM(OfferColorSchemeID, None,
    Starter_Pack1, Starter_Pack2, Starter_Pack3, Starter_Pack4, Starter_Pack5,
    Playing_Pack1, Playing_Pack2, Playing_Pack3, Playing_Pack4, Playing_Pack5,
    Whale_Pack1, Whale_Pack2, Whale_Pack3, Whale_Pack4, Whale_Pack5);
// clang-format on

class Offer : public OfferDefinition {
public:
    // Each has the product's id as its placement.
    RewardSystem::Rewards Rewards() const override;

    // None when there is no such reward.
    const RewardDefinition* GetRewardDefinitionOfType(RewardType type) const;

    OfferColorSchemeID colorScheme = OfferColorSchemeID::None;
    std::vector<RewardDefinition> OfferContent;
    int offerWorth = 5; // how many times its price the pack claims to be worth

    DERIVED_RECORD(Offer, OfferDefinition, colorScheme, OfferContent, offerWorth);
};

class OfferTimelineQV27 : public OfferTimeline {
public:
    bool SanityCheck() const override;
    OfferList Offers() const override { return {offers.begin(), offers.end()}; }
    void SetOffers(OfferList /*offers*/) override {}

    TimeSpanSerializable offerInterval; // the pause before the next offer
    std::vector<std::shared_ptr<Offer>> offers;

    DERIVED_RECORD(OfferTimelineQV27, OfferTimeline, offerInterval, offers);
};
