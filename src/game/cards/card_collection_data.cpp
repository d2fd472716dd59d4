/*
 * Answers questions about one card's record and changes its copy counters and star flags. Level
 * and copy checks look up the passed rules by the rarity that the id encodes, so the record stores
 * no limits. A reward flag counts only once highestStarVariantCreated has reached its star.
 */
#include "game/cards/card_collection_data.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "game/cards/card_settings.h"

namespace {

// One star has no reward, so there is nothing left to see or claim.
bool RewardFlag(int star, bool twoStars, bool threeStars) {
    return star == 1 || (star == 2 && twoStars) || (star == 3 && threeStars);
}

} // namespace

bool CardCollectionData::IsMaxLevel(const CardSettings& rules) const {
    return level >= rules.GetMaxCardLevel(Card::GetRarity(cardID));
}

std::uint64_t CardCollectionData::CalculateAmountBeforeMax(const CardSettings& rules) const {
    const std::uint64_t toMax = rules.CalculateCardsNeededToMax(Card::GetRarity(cardID));
    // The clamp keeps the unsigned subtraction from wrapping: with 10 needed and 12 kept, it gives
    // 10 - 10 = 0.
    return toMax - std::min(total, toMax);
}

bool CardCollectionData::HasCopiesToLevelUp(const CardSettings& rules) const {
    return !IsMaxLevel(rules) && available >= rules.GetUpgradeCost(Card::GetRarity(cardID), level).cardsNeeded;
}

void CardCollectionData::Add(std::uint64_t amount) {
    // Testing the larger counter covers both sums at once.
    if (amount > std::numeric_limits<std::uint64_t>::max() - std::max(available, total)) {
        throw std::overflow_error("Too many copies of " + EnumName(cardID));
    }
    available += amount;
    total += amount;
}

bool CardCollectionData::Consume(std::uint64_t amount) {
    if (available < amount) return false;
    // Spending leaves total alone, because CalculateAmountBeforeMax measures against the copies
    // ever kept.
    available -= amount;
    return true;
}

bool CardCollectionData::HasSeenStarVariantReward(int star) const {
    return HasSeenStarVariant(star) && RewardFlag(star, seenStarVariant2Reward, seenStarVariant3Reward);
}

bool CardCollectionData::HasClaimedStarVariantReward(int star) const {
    return HasSeenStarVariant(star) && RewardFlag(star, claimedStarVariant2Reward, claimedStarVariant3Reward);
}

bool CardCollectionData::HasClaimableVariant() const {
    if (highestStarVariantCreated == 1) return false;
    // At two stars the third reward's flag is ignored; at three, either unclaimed reward is
    // enough.
    return !claimedStarVariant2Reward || (highestStarVariantCreated != 2 && !claimedStarVariant3Reward);
}

bool CardCollectionData::SetStarVariantSeen(int star) {
    if (HasSeenStarVariant(star)) return false;
    // Going straight from one star to three also makes two count as seen.
    highestStarVariantCreated = star;
    return true;
}

void CardCollectionData::SetStarVariantRewardSeen(int star) {
    if (star == 2) seenStarVariant2Reward = true;
    if (star == 3) seenStarVariant3Reward = true;
}

void CardCollectionData::SetStarVariantRewardClaimed(int star) {
    if (star == 2) claimedStarVariant2Reward = true;
    if (star == 3) claimedStarVariant3Reward = true;
}
