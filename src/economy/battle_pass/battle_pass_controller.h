// Runs the seasons of the battle pass. Milestones unlock as the days go by, fill with experience in order, and each
// pays a free and a premium reward. A season that is over gives way to the next once all it owes has been paid.
#pragma once

#include <optional>
#include <vector>

#include "economy/rewards/reward_definition.h"
#include "engine/time/date_time.h"
#include "framework/time/timer.h"
#include "game/root/persisted_game_behaviour.h"

NAMED_ENUM(BattlePassRewardType, None, Free, Premium, Any);

struct BattlePassSettings;

struct BattlePassReward {
    RewardDefinition reward;
    bool isClaimed = false;

    RECORD(BattlePassReward, reward, isClaimed);
};

struct BattlePassMilestone {
    int requiredExperience = 0;
    int currentExperience = 0;
    BattlePassReward freeReward;
    BattlePassReward premiumReward;

    RECORD(BattlePassMilestone, requiredExperience, currentExperience, freeReward, premiumReward);

    bool IsCompleted() const { return currentExperience == requiredExperience; }
    int ExperienceNeeded() const { return requiredExperience - currentExperience; }

    // Answers what it could not take.
    int AddExperience(int amount);

    // Does not ask whether premium is held. Throws for a type that names no reward.
    bool CanClaimReward(BattlePassRewardType type) const;

    // The premium one for every type but `Free`.
    const BattlePassReward& GetReward(BattlePassRewardType type) const;
    BattlePassReward& GetReward(BattlePassRewardType type);
};

struct BattlePassState {
    // All times are UTC.
    DateTime startTime;
    DateTime nextUnlock;
    int unlockedMilestones = 0;
    int lastAnimatedMilestoneUnlock = 0;
    int milestonesCompleted = 0;
    int lastLootboxGiven = 0; // quests of this season that were given a lootbox
    std::vector<BattlePassMilestone> milestones;
    int totalExperience = 0;
    DateTime purchaseDate = DateTime::MaxValue();
    DateTime validUntil; // of premium

    RECORD(BattlePassState, startTime, nextUnlock, unlockedMilestones, lastAnimatedMilestoneUnlock, milestonesCompleted,
           lastLootboxGiven, milestones, totalExperience, purchaseDate, validUntil);
};

class BattlePassController : public PersistedGameBehaviour<BattlePassState> {
public:
    static constexpr const char* SAVE_BattlePass = "BattlePass";

    static inline const std::string saveKey = RecordKey(SAVE_BattlePass);

    std::string PersistedFieldName() const override { return saveKey; }
    void HandleUpdate() override;

    const BattlePassSettings& Settings() const;

    TimeSpan SeasonLength() const;
    DateTime StartTime() const { return State().startTime; }
    DateTime EndTime() const { return State().startTime.ClampedPlus(SeasonLength()); }
    DateTime NextUnlock() const { return State().nextUnlock; }
    bool IsSeasonActive() const;
    void StartNewSeason();

    bool HasPremium() const;
    bool CanUsePerks() const { return IsSeasonActive() && HasPremium(); }
    DateTime PurchaseDate() const { return State().purchaseDate; }
    DateTime ValidUntil() const { return State().validUntil; }
    void HandlePremiumPurchase(bool isStorePurchase);

    // A new season replaces the milestones, so keep an index and never a reference.
    const std::vector<BattlePassMilestone>& Milestones() const { return State().milestones; }
    const BattlePassMilestone& GetMilestone(int milestoneId) const;
    // None when all are completed.
    const BattlePassMilestone* GetCurrentMilestone() const;

    int MilestoneUnlockCount() const;
    int UnlockedMilestones() const { return State().unlockedMilestones; }
    bool UnlockedAllMilestones() const { return State().unlockedMilestones >= MilestoneCount(); }
    void CheckForMilestoneUnlocks();
    int LastAnimatedMilestoneUnlock() const { return State().lastAnimatedMilestoneUnlock; }
    bool ShouldAnimateMilestoneUnlock() const;
    void UpdateAnimatedUnlockCount() { Edit().lastAnimatedMilestoneUnlock = State().unlockedMilestones; }

    int MilestonesCompleted() const { return State().milestonesCompleted; }
    int MilestonesToComplete() const { return State().unlockedMilestones - State().milestonesCompleted; }
    bool HasMilestoneToComplete() const { return MilestonesToComplete() > 0; }
    int TotalExperience() const { return State().totalExperience; }
    int ExperienceNeeded() const;
    // What the unlocked milestones cannot take is lost.
    void GainExperience(int amount);

    // Quests carry at most one lootbox for each completed milestone.
    int LastLootboxGiven() const { return State().lastLootboxGiven; }
    bool CanGiveLootboxWithQuest() const { return State().lastLootboxGiven < State().milestonesCompleted; }
    void IncrementLootboxGiven() { Edit().lastLootboxGiven = State().lastLootboxGiven + 1; }

    // The first milestone that is incomplete or has such a reward waiting. Without one, the index is -1.
    const BattlePassMilestone* GetLowestUnclaimedMilestone(BattlePassRewardType rewardType, int& index) const;
    bool HasUnclaimedReward(BattlePassRewardType rewardType, int& index) const;
    bool CanClaimReward(int milestoneId, BattlePassRewardType type) const;
    bool ClaimReward(int milestoneId, BattlePassRewardType type, Node* source);

    void TryEndSeason();
    // What holds back the end of the season.
    std::vector<BattlePassReward> UnclaimedRewards() const;
    void ClaimAllUnclaimedRewards();

    Event<> onMilestoneCompleted;
    Event<> onExperienceGained;
    Event<> onMilestoneUnlockChanged;
    Event<> onActivedPremium;
    Event<> onFailedToEndSeason;
    Event<> onSeasonEnd;
    Event<> onSeasonStart;
    Event<> onPerkStateChanged;
    Event<> onClaimedReward;

private:
    struct RewardPlace {
        int milestone = 0;
        BattlePassRewardType type = BattlePassRewardType::None;
    };

    void OnInitialize() override;
    void BringBackFutureTimes();
    void InitializeData() override { StartNewSeason(); }

    int MilestoneCount() const { return static_cast<int>(State().milestones.size()); }
    std::vector<RewardPlace> FindUnclaimedRewards() const;
    bool Pay(RewardPlace place, Node* source);
    Sequence HoldBackLootboxes();

    Timer milestoneCheckTimer{1, true};
    bool lastPerksState = false;
    SequenceHandle claimSequence;
    // Set from the attempt to end the season until its rewards have been paid.
    std::optional<std::vector<RewardPlace>> owedAtSeasonEnd;
};
