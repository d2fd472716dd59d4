// The game's analytics user properties, and the one count among them that is saved.
#pragma once

#include <cstdint>

#include "framework/storage/save_game_handler.h"

class AnalyticsService;
enum class LevelTypeId;
enum class RewardType;
enum class TeamCardId;

class GameProperties : public SaveGameHandler<int> {
public:
    explicit GameProperties(AnalyticsService& service) : service(service) {}

    void SetStartedRuns(int count);
    void SetNumberOfCompletedQuests(int count);
    void SetHighestCampaignWorldReached(int world); // from 1
    void SetBattlePassMilestone(int completed);
    void SetCurrentTeamCard(TeamCardId teamCardId);

    void SetUnlockedUnits(int count);
    // The fractions are reported as percentages.
    void SetUniqueGachaProgress(float fraction);
    void SetTotalGachaProgress(float fraction);

    void SetEventsEnabled(bool enabled);
    void SetEventQuestsCompleted(int count);
    void SetTotalEventBattles(int count);
    void SetCurrentEventEnergy(int energy);
    void SetEventCharactersRolled(int count);
    void SetCurrentEventID(LevelTypeId levelTypeId);
    void SetPlayerRank(std::optional<int> rank);

    // Does nothing for a type that is no currency.
    void SetCurrency(RewardType rewardType, std::int64_t amount, std::int64_t spent);

    // Counts also while tracking is off.
    void IncrementLootBoxesOpened();

    int SaveVersion() const override { return 1; }
    void OnNewGameData() override { NumLootBoxesOpened = 0; }
    std::optional<std::string> GetSaveGameData() override { return std::to_string(NumLootBoxesOpened); }
    // A text that is no number counts as 0, where no save holds a number.
    void LoadGameData(int version, const std::string& loadedData) override;

    int NumLootBoxesOpened = 0;

private:
    int ReadGameData(int version, const std::string& data) const override;

    AnalyticsService& service;
};
