// The saved record of one card that the player owns: level, copies, skins, and what the screens still mark as news.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/records/record.h"
#include "game/cards/card_id.h"

struct CardSettings;

struct CardCollectionData {
    CardID cardID = CardID::INVALID;
    int level = 0;
    std::uint64_t available = 0; // copies not yet spent on levels
    std::uint64_t total = 0;     // copies ever kept
    bool isNewToCollection = true;
    bool seenAsSlottable = false;
    bool canUpgrade = false;
    bool seenCanUpgrade = false;
    int highestStarVariantCreated = 1;
    bool seenStarVariant2Reward = false;
    bool claimedStarVariant2Reward = false;
    bool seenStarVariant3Reward = false;
    bool claimedStarVariant3Reward = false;
    bool hasSeenUnlock = false;
    int skinIndex = 0;
    std::vector<int> purchasedSkins;

    RECORD(CardCollectionData, AsAttribute(cardID), AsAttribute(level), AsAttribute(available), AsAttribute(total),
           AsAttribute(isNewToCollection), AsAttribute(seenAsSlottable), canUpgrade, seenCanUpgrade,
           highestStarVariantCreated, seenStarVariant2Reward, claimedStarVariant2Reward, seenStarVariant3Reward,
           claimedStarVariant3Reward, hasSeenUnlock, skinIndex, purchasedSkins);

    bool IsNew() const { return available == 0 && total == 0; }
    bool IsMaxLevel(const CardSettings& rules) const;

    // The copies that the card can still take.
    std::uint64_t CalculateAmountBeforeMax(const CardSettings& rules) const;
    bool IsMaxed(const CardSettings& rules) const { return IsMaxLevel(rules) || CalculateAmountBeforeMax(rules) == 0; }

    // Whether level and copies allow the next level. The price is the caller's to check.
    bool HasCopiesToLevelUp(const CardSettings& rules) const;

    // Throws std::overflow_error, changing nothing, when a count would wrap.
    void Add(std::uint64_t amount);
    bool Consume(std::uint64_t amount);

    void MarkAsLeveledUp() { canUpgrade = seenCanUpgrade = false; }
    void MarkAsCanUpgrade() { canUpgrade = true; }
    void MarkAsCanUpgradeSeen() { seenCanUpgrade = seenCanUpgrade || canUpgrade; }
    void SetSeenAsSlottable() { seenAsSlottable = true; }
    void SetUnlockSeen() { hasSeenUnlock = true; }

    // The first time a hero reaches two or three stars in a run, a reward waits in the collection.
    bool HasSeenStarVariant(int star) const { return highestStarVariantCreated >= star; }
    bool HasSeenStarVariantReward(int star) const;
    bool HasClaimedStarVariantReward(int star) const;
    bool HasClaimableVariant() const;

    // Answers whether that is more stars than ever before.
    bool SetStarVariantSeen(int star);
    void SetStarVariantRewardSeen(int star);
    void SetStarVariantRewardClaimed(int star);
};
