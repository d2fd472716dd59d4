#include "game/analytics/game_properties.h"

#include "battle/team/team_bonus.h"
#include "economy/rewards/reward_type.h"
#include "engine/format/strings.h"
#include "game/run/level_ids.h"
#include "services/analytics/analytics_service.h"

void GameProperties::SetStartedRuns(int count) {
    service.SetProperty("Run_Count", count);
}

void GameProperties::SetNumberOfCompletedQuests(int count) {
    service.SetProperty("Quests_Completed", count);
}

void GameProperties::SetHighestCampaignWorldReached(int world) {
    service.SetProperty("Highest_World", world);
}

void GameProperties::SetBattlePassMilestone(int completed) {
    service.SetProperty("Battle_Pass_Milestone", completed);
}

void GameProperties::SetCurrentTeamCard(TeamCardId teamCardId) {
    service.SetProperty("Current_Team_Card", EnumName(teamCardId));
}

void GameProperties::SetUnlockedUnits(int count) {
    service.SetProperty("Units_Unlocked", count);
}

void GameProperties::SetUniqueGachaProgress(float fraction) {
    service.SetProperty("Unique_Gacha_Unlocked", fraction * 100);
}

void GameProperties::SetTotalGachaProgress(float fraction) {
    service.SetProperty("Total_Gacha_Unlocked", fraction * 100);
}

void GameProperties::SetEventsEnabled(bool enabled) {
    service.SetProperty("Events_Enabled", enabled);
}

void GameProperties::SetEventQuestsCompleted(int count) {
    service.SetProperty("Event_Quests_Completed", count);
}

void GameProperties::SetTotalEventBattles(int count) {
    service.SetProperty("Total_Event_Battles", count);
}

void GameProperties::SetCurrentEventEnergy(int energy) {
    service.SetProperty("Current_Event_Energy", energy);
}

void GameProperties::SetEventCharactersRolled(int count) {
    service.SetProperty("Event_Characters_Rolled", count);
}

void GameProperties::SetCurrentEventID(LevelTypeId levelTypeId) {
    service.SetProperty("Current_Event", EnumName(levelTypeId));
}

void GameProperties::SetPlayerRank(std::optional<int> rank) {
    service.SetProperty("Rank", rank ? std::to_string(*rank) : "None");
}

void GameProperties::IncrementLootBoxesOpened() {
    service.SetProperty("Lootboxes_Opened", ++NumLootBoxesOpened);
}

void GameProperties::SetCurrency(RewardType rewardType, std::int64_t amount, std::int64_t spent) {
    if (rewardType != RewardType::Currency_Medium && rewardType != RewardType::Currency_Hard) return;
    const std::string currency = rewardType == RewardType::Currency_Medium ? "MediumCurrency" : "HardCurrency";
    service.SetProperty("Current_" + currency, amount);
    service.SetProperty("Spent_" + currency, spent);
}

int GameProperties::ReadGameData(int, const std::string& data) const {
    if (const std::optional<int> count = Strings::Parse<int>(data)) return *count;
    throw RecordError("The count of lootboxes opened is no number");
}

void GameProperties::LoadGameData(int version, const std::string& loadedData) {
    try {
        NumLootBoxesOpened = ReadGameData(version, loadedData);
    } catch (const RecordError&) {
        NumLootBoxesOpened = 0;
    }
}
