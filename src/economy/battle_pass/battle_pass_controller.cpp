/*
 * Keeps the state of one season and moves it on from `HandleUpdate`, which corrects the start
 * time, reports changes of the perks, unlocks milestones and ends a season that is over.
 * Experience fills the unlocked milestones in order, and a completed one can then be claimed.
 * Claims during the season and the payments after it both go through `Pay`, which marks what has
 * been paid. While `owedAtSeasonEnd` is set, the season waits for `ClaimAllUnclaimedRewards`.
 */
#include "economy/battle_pass/battle_pass_controller.h"

#include <algorithm>
#include <stdexcept>

#include "economy/battle_pass/battle_pass_settings.h"
#include "economy/economy_gates.h"
#include "economy/lootboxes/lootbox_controller.h"
#include "economy/rewards/reward_helper.h"
#include "engine/math/scalar.h"
#include "engine/time/device_time.h"
#include "framework/logging/dev_log.h"
#include "framework/time/stored_time.h"
#include "game/analytics/game_analytics.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "ui/pages/ui_page_controller.h"

namespace {

// Finds the first match and writes its index. Without a match, the answer is null and the index
// -1.
template <class Matches>
const BattlePassMilestone* FindMilestone(const std::vector<BattlePassMilestone>& milestones, int& index,
                                         Matches matches) {
    const auto found = std::ranges::find_if(milestones, matches);
    index = found == milestones.end() ? -1 : static_cast<int>(found - milestones.begin());
    return index < 0 ? nullptr : &*found;
}

} // namespace

int BattlePassMilestone::AddExperience(int amount) {
    if (amount < 0) throw std::invalid_argument("Unable to add negative experience to milestone");
    // Never fills past the requirement, as `IsCompleted` tests for equality. At 30 of 100, an
    // amount of 80 gives 70 to the milestone and hands 10 back.
    const int taken = std::min(amount, ExperienceNeeded());
    currentExperience += taken;
    return amount - taken;
}

bool BattlePassMilestone::CanClaimReward(BattlePassRewardType type) const {
    // Comes before the type is looked at, so `None` throws only for a completed milestone.
    if (!IsCompleted()) return false;
    switch (type) {
        case BattlePassRewardType::Free:
            return !freeReward.isClaimed;
        case BattlePassRewardType::Premium:
            return !premiumReward.isClaimed;
        case BattlePassRewardType::Any:
            return !freeReward.isClaimed || !premiumReward.isClaimed;
        default:
            throw std::out_of_range("type " + EnumName(type) + " names no reward");
    }
}

const BattlePassReward& BattlePassMilestone::GetReward(BattlePassRewardType type) const {
    return type == BattlePassRewardType::Free ? freeReward : premiumReward;
}

BattlePassReward& BattlePassMilestone::GetReward(BattlePassRewardType type) {
    // The cast is sound because this overload runs only on a milestone that is not const.
    return const_cast<BattlePassReward&>(std::as_const(*this).GetReward(type));
}

const BattlePassSettings& BattlePassController::Settings() const {
    return *GameSettings().battlePass;
}

void BattlePassController::OnInitialize() {
    LoadData();
    // Comes before the unlock check, which does nothing while the start lies in the future.
    BringBackFutureTimes();
    CheckForMilestoneUnlocks();
}

void BattlePassController::BringBackFutureTimes() {
    // A season that began after now would be taken for one that is over, and ended with all its progress. Its
    // milestones keep their unlocks, and the next one comes as long after the new start as it did after the old.
    DateTime start = State().startTime;
    const TimeSpan back =
        StoredTime::BringBack(start, GameController::CurrentTimeUtc(), StoredTime::BackTo::LocalMidnight);
    if (back == TimeSpan::Zero()) return;
    Edit().startTime = start;
    // Moves by as much as the start did. If the start went back three days, an unlock due tomorrow
    // was due two days ago, and the next check catches up on it.
    Edit().nextUnlock = State().nextUnlock.ClampedPlus(-back);
}

void BattlePassController::HandleUpdate() {
    // The trusted clock can step back while the game runs, too.
    BringBackFutureTimes();
    const bool hasPerks = CanUsePerks();
    // Stores the new value and compares the old one in a single step, so the event is raised only
    // on a change. The stored value begins as false, so premium that is already held is reported
    // on the first update.
    if (std::exchange(lastPerksState, hasPerks) != hasPerks) onPerkStateChanged.Invoke();

    if (!IsSeasonActive() && GameMode().IsInMenu()) {
        // Without this test, each update in the menu would open the end of season page again while
        // rewards are owed.
        if (!owedAtSeasonEnd) TryEndSeason();
    } else if (milestoneCheckTimer.IsDone()) {
        CheckForMilestoneUnlocks();
        milestoneCheckTimer.Start();
    }
}

TimeSpan BattlePassController::SeasonLength() const {
    return Settings().SeasonLength(MilestoneCount());
}

bool BattlePassController::IsSeasonActive() const {
    const DateTime now = GameController::CurrentTimeUtc();
    return StartTime() <= now && now <= EndTime();
}

void BattlePassController::StartNewSeason() {
    DevLog::Log("", "[Battle Pass] Starting new season.");
    const BattlePassSettings& settings = Settings();
    // Begins from an empty state, so the experience, the lootbox count and the premium term of the
    // season before are all dropped.
    BattlePassState season;
    for (const MilestoneRewardsDefinition& rewards : settings.milestones) {
        season.milestones.push_back({.requiredExperience = settings.requiredExperiencePerMilestone,
                                     .freeReward = {rewards.freeReward},
                                     .premiumReward = {rewards.premiumReward}});
    }
    // Both counts start equal, so the milestones that are open from the start are not animated as
    // new unlocks.
    season.unlockedMilestones = season.lastAnimatedMilestoneUnlock = settings.defaultUnlockedMilestones;
    // The season counts from the midnight before, so its first unlock is due one interval after
    // midnight, not one interval after this call.
    season.startTime = DeviceTime::ToUtc(GameController::LocalMidnight());
    season.nextUnlock = season.startTime + settings.milestoneUnlockInterval;
    SetState(std::move(season));
    // The list holds indices into the milestones that were just replaced.
    owedAtSeasonEnd.reset();
    onSeasonStart.Invoke();
}

bool BattlePassController::HasPremium() const {
    return State().validUntil >= GameController::CurrentTimeUtc();
}

void BattlePassController::HandlePremiumPurchase(bool isStorePurchase) {
    if (!IsSeasonActive()) return DevLog::LogError("", "[Battle Pass] Premium cannot be activated outside a season.");
    Edit().purchaseDate = GameController::CurrentTimeUtc();
    // Premium has no date of its own to run out. It ends when the next season replaces the state.
    Edit().validUntil = DateTime::MaxValue();
    onActivedPremium.Invoke();
    DevLog::Log("", "Activating battle pass premium, was from store: {0}", isStorePurchase);
}

const BattlePassMilestone& BattlePassController::GetMilestone(int milestoneId) const {
    if (milestoneId < 0 || milestoneId >= MilestoneCount()) {
        throw std::out_of_range(Format("Cannot get milestone {0}", milestoneId));
    }
    return State().milestones[milestoneId];
}

const BattlePassMilestone* BattlePassController::GetCurrentMilestone() const {
    return State().milestonesCompleted < MilestoneCount() ? &GetMilestone(State().milestonesCompleted) : nullptr;
}

int BattlePassController::MilestoneUnlockCount() const {
    return MilestoneCount() - Settings().defaultUnlockedMilestones;
}

void BattlePassController::CheckForMilestoneUnlocks() {
    if (!IsSeasonActive()) return;
    const int unlockedBefore = State().unlockedMilestones;
    // Catches up on all the intervals that passed while the game was closed. With an interval of
    // one day and an unlock due two and a half days ago, three milestones open and the next is due
    // in half a day. The event below is raised once for all of them.
    while (State().nextUnlock < GameController::CurrentTimeUtc() && !UnlockedAllMilestones()) {
        ++Edit().unlockedMilestones;
        Edit().nextUnlock = State().nextUnlock + Settings().milestoneUnlockInterval;
    }
    if (State().unlockedMilestones != unlockedBefore) onMilestoneUnlockChanged.Invoke();
}

bool BattlePassController::ShouldAnimateMilestoneUnlock() const {
    return EconomyGates::IsCompleted(*this, EconomyGates::Lesson::BattlePass) &&
           State().lastAnimatedMilestoneUnlock < State().unlockedMilestones;
}

int BattlePassController::ExperienceNeeded() const {
    if (MilestonesToComplete() > 1) return Settings().requiredExperiencePerMilestone;
    const BattlePassMilestone* current = GetCurrentMilestone();
    return current ? current->ExperienceNeeded() : 0;
}

void BattlePassController::GainExperience(int amount) {
    if (amount <= 0 || !IsSeasonActive()) return;
    DevLog::Log("", "[Battle Pass] Gaining {0} experience.", amount);

    int rest = amount;
    // The first test after `rest` stops at the unlocked milestones, the second at the end of the
    // list, which the unlocked count could exceed. With two milestones of 100 unlocked and the
    // first at 80, an amount of 150 gives 20 and then 100, and 30 is left over.
    while (rest > 0 && HasMilestoneToComplete() && GetCurrentMilestone()) {
        BattlePassMilestone& milestone = Edit().milestones[State().milestonesCompleted];
        rest = milestone.AddExperience(rest);
        if (!milestone.IsCompleted()) break;
        // Counted before the event, so listeners already see the next milestone as the current
        // one.
        GameAnalytics().Properties().SetBattlePassMilestone(++Edit().milestonesCompleted);
        onMilestoneCompleted.Invoke();
    }
    if (rest > 0) DevLog::Log("", "[Battle Pass] {0} experience goes up in smoke.", rest);
    // Only what the milestones took is counted, 120 in the example above.
    Edit().totalExperience = Math::SaturatingAdd(State().totalExperience, amount - rest);
    onExperienceGained.Invoke();
}

const BattlePassMilestone* BattlePassController::GetLowestUnclaimedMilestone(BattlePassRewardType rewardType,
                                                                             int& index) const {
    return FindMilestone(State().milestones, index, [&](const BattlePassMilestone& milestone) {
        // Milestones fill in order, so nothing after the first incomplete one can be waiting to be
        // claimed. `None` throws here once a completed milestone is met.
        return !milestone.IsCompleted() || milestone.CanClaimReward(rewardType);
    });
}

bool BattlePassController::HasUnclaimedReward(BattlePassRewardType rewardType, int& index) const {
    const auto isWaiting = [&](const BattlePassMilestone& milestone) {
        // `None` is answered here because the milestone would throw for it. Whether premium is
        // held is not asked.
        return rewardType != BattlePassRewardType::None && milestone.CanClaimReward(rewardType);
    };
    return FindMilestone(State().milestones, index, isWaiting) != nullptr;
}

bool BattlePassController::CanClaimReward(int milestoneId, BattlePassRewardType type) const {
    // Only `Premium` is tested against the purchase, so `Any` can be true for a premium reward the
    // player does not hold.
    if (!IsSeasonActive() || (type == BattlePassRewardType::Premium && !HasPremium())) return false;
    return GetMilestone(milestoneId).CanClaimReward(type);
}

bool BattlePassController::ClaimReward(int milestoneId, BattlePassRewardType type, Node* source) {
    if (claimSequence.IsRunning()) {
        DevLog::Log("", "[Battle Pass] Currently opening a reward");
        return false;
    }
    // `Any` may be asked about but not claimed, since a payment needs one definite reward.
    if (type == BattlePassRewardType::Any || !CanClaimReward(milestoneId, type)) {
        DevLog::Log("",
                    "[Battle Pass] Unable to claim {0} reward for milestone {1}, player is not allowed to claim it.",
                    type, milestoneId);
        return false;
    }

    // Started ahead of the payment, which may bring in the lootbox. While the sequence runs,
    // further claims of whatever kind are refused above.
    if (GetMilestone(milestoneId).GetReward(type).reward.IsLootbox())
        claimSequence = StartSequence(HoldBackLootboxes());
    if (!Pay({milestoneId, type}, source)) {
        DevLog::LogWarning(
            "", "[Battle Pass] Unable to claim {0} reward for milestone {1}, the payload was not handled correctly.",
            type, milestoneId);
        return false;
    }
    DevLog::Log("", "[Battle Pass] Successfully claimed {0} reward for milestone {1}!", type, milestoneId);
    onClaimedReward.Invoke();
    return true;
}

// Asks neither for an active season nor for premium, so it can also pay after the end. Callers
// must have checked the claim. The reward is marked only once its payload was handled, so a failed
// payment stays open and a paid one is not paid twice.
bool BattlePassController::Pay(RewardPlace place, Node* source) {
    BattlePassReward& owed = Edit().milestones[place.milestone].GetReward(place.type);
    if (owed.isClaimed || !RewardHelper::HandlePayload(owed.reward, GameController(), source, false)) return false;
    owed.isClaimed = true;
    return true;
}

Sequence BattlePassController::HoldBackLootboxes() {
    Lootboxes().DelayOpening(LootboxHolder::BattlePass, true);
    co_await Seconds(ArtSettings().battlePass->claimParticleLength);
    Lootboxes().DelayOpening(LootboxHolder::BattlePass, false);
}

std::vector<BattlePassController::RewardPlace> BattlePassController::FindUnclaimedRewards() const {
    std::vector<RewardPlace> places;
    for (int index = 0; index < std::min(State().unlockedMilestones, MilestoneCount()); ++index) {
        for (const auto type : {BattlePassRewardType::Free, BattlePassRewardType::Premium}) {
            const bool isEarned = type == BattlePassRewardType::Free || HasPremium();
            // Asks the milestone and not the controller's own `CanClaimReward`, which refuses
            // everything once the season is over.
            if (isEarned && State().milestones[index].CanClaimReward(type)) places.push_back({index, type});
        }
    }
    return places;
}

void BattlePassController::TryEndSeason() {
    owedAtSeasonEnd = FindUnclaimedRewards();
    if (owedAtSeasonEnd->empty()) {
        DevLog::Log("", "[Battle Pass] Ending current season.");
        // Raised while the old state is still in place, so listeners can read the season that
        // ends.
        onSeasonEnd.Invoke();
        return StartNewSeason();
    }
    DevLog::Log("", "[Battle Pass] Player did not claim all the rewards yet.");
    onFailedToEndSeason.Invoke();
    UIPages().OpenEndOfSeason();
}

std::vector<BattlePassReward> BattlePassController::UnclaimedRewards() const {
    std::vector<BattlePassReward> rewards;
    if (!owedAtSeasonEnd) return rewards;
    for (const RewardPlace place : *owedAtSeasonEnd)
        rewards.push_back(GetMilestone(place.milestone).GetReward(place.type));
    return rewards;
}

void BattlePassController::ClaimAllUnclaimedRewards() {
    if (!owedAtSeasonEnd) {
        throw std::logic_error(
            "Unclaimed Rewards is null! It should not be holding the player from ending the season.");
    }
    // A payment that fails leaves its reward unclaimed. Once the list is dropped, the next update
    // in the menu searches again and either finds that reward or starts the new season.
    for (const RewardPlace place : *owedAtSeasonEnd) Pay(place, nullptr);
    DevLog::Log("", "[Battle Pass] Claimed all unclaimed rewards.");
    owedAtSeasonEnd.reset();
}
