/*
 * Decides whether a round has a chest, whether that chest pays, and what it gives. Two questions
 * are kept apart: a reward can exist for a round, which lets the chest stand, and it can be
 * claimable, which is stricter. Spawning keeps the chest in the level record, and claiming asks
 * both questions again before it pays.
 */
#include "battle/world/world_controller.h"
#include "economy/rewards/reward_helper.h"
#include "game/cards/cards_controller.h"
#include "game/settings/game_settings.h"
#include "modes/campaign/campaign_game_mode.h"
#include "modes/campaign/campaign_world_data.h"
#include "modes/campaign/treasure_chest.h"
#include "modes/campaign/treasure_chest_settings.h"

namespace {

// Rounds count from 0, so the first chest can stand in the third round.
constexpr int firstChestRound = 2;

} // namespace

bool CampaignGameMode::CanGetTreasureChestReward(int round, bool isBoss) const {
    const TreasureChestSettings& chests = *GameSettings().treasureChest;
    // The chest settings take the world counted from 1, but the stage and round as they are, from
    // 0.
    return round >= firstChestRound && (IsHighestWorld() || chests.AppearEachRun()) &&
           CurrentStageIndex() < CampaignData().StageCount() &&
           chests.CanReceiveReward(CurrentWorldIndex() + 1, CurrentStageIndex(), round, isBoss);
}

bool CampaignGameMode::CanClaimTreasureChestReward(int round, bool isBoss) const {
    if (!CanGetTreasureChestReward(round, isBoss)) return false;
    if (GameSettings().treasureChest->AppearEachRun()) return round >= Round();
    // Outside the each-run mode, a chest pays at the edge of the player's progress. With a highest
    // battle of 6, round 5 still pays and round 4 does not.
    return CurrentWorldIndex() >= UnlockedWorldIndex() && CurrentStageIndex() >= UnlockedStageIndex() &&
           round + 1 >= CampaignLevel().HighestBattle();
}

std::optional<RewardDefinition> CampaignGameMode::GetTreasureChestReward(int round, bool isBoss) const {
    if (!CanGetTreasureChestReward(round, isBoss)) return std::nullopt;
    auto reward = GameSettings().treasureChest->GetReward(CurrentWorldIndex() + 1, CurrentStageIndex(), round, isBoss);
    if (reward && reward->type == RewardType::Invalid) return std::nullopt;
    return reward;
}

void CampaignGameMode::SpawnTreasureChest() const {
    ::CampaignLevel& level = CampaignLevel();
    if (level.IsBossRound(Round(), ActiveStageData().stageLength)) return;

    const bool canClaim = CanClaimTreasureChestReward(Round(), false);
    if (!GetTreasureChestReward(Round(), false)) {
        level.SetTreasureChest(std::nullopt);
    } else if (level.TreasureChest()) {
        // A recorded chest is loaded again instead of being replaced by a new one. It stands even
        // when canClaim is false.
        World().treasureChest->LoadTreasureChest(*level.TreasureChest(), canClaim);
    } else {
        level.SetTreasureChest(World().treasureChest->CreateTreasureChest(canClaim));
    }
}

void CampaignGameMode::TryClaimingTreasureChest() {
    if (IsBossRound(Round()) || !CanClaimTreasureChestReward(Round(), false)) return;
    const std::optional<RewardDefinition> reward = GetTreasureChestReward(Round(), false);
    if (!reward) return;

    RewardHelper::HandlePayload(*reward, GameController(), nullptr, false);
    // The sum is made in double and then cut, so 10 collected and an amount of 2.7 give 12.
    Edit().currentTreasureCollected = Math::TruncateToInt(1.0 * State().currentTreasureCollected + reward->amount);
    Cards().UpdateUpgradeableCards(true);
    World().treasureChest->OpenTreasureChest(*reward);
}
