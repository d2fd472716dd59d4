/*
 * Turns an offer's contents into rewards for the reward service, finds a content by its type, and
 * checks that a timeline and its offers are filled in.
 */
#include "economy/offers/offer.h"

#include <algorithm>

#include "economy/rewards/reward.h"

RewardSystem::Rewards Offer::Rewards() const {
    RewardSystem::Rewards rewards;
    // Taken by value, so that setting the placement leaves the authored content unchanged.
    for (RewardDefinition content : OfferContent) {
        content.placement = productId;
        rewards.push_back(std::make_shared<Reward>(content));
    }
    return rewards;
}

const RewardDefinition* Offer::GetRewardDefinitionOfType(RewardType type) const {
    const auto found = std::ranges::find(OfferContent, type, &RewardDefinition::type);
    return found == OfferContent.end() ? nullptr : &*found;
}

bool OfferTimelineQV27::SanityCheck() const {
    // The pointer is tested first, since the list may hold an empty one.
    const auto isSound = [](const auto& offer) {
        return offer && !offer->productId.empty() && !offer->OfferContent.empty();
    };
    return !timelineID.empty() && !offers.empty() && std::ranges::all_of(offers, isSound);
}
