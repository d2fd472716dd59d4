// The run in progress in one world of the campaign, and that world's difficulty counters.
#pragma once

#include <array>
#include <optional>

#include "modes/framework/base_level.h"

class CampaignGameMode;

struct CampaignLevelState : BaseLevelState {
    int battleRound = 0;   // counted from 0
    int highestBattle = 0; // of the stage at the frontier, counted from 1
    int dynamicRound = 0;  // the round from which wins count towards forgiving losses
    int dynamicLossCounter = 0;
    int dynamicBossLossCounter = 0;
    int dynamicAdjustment = 0; // steps by which the stage has been made easier
    float accumulatedDuplicatesChance = 0;
    std::optional<GridObjectState> treasureChest;

    DERIVED_RECORD(CampaignLevelState, BaseLevelState, battleRound, highestBattle, dynamicRound, dynamicLossCounter,
                   dynamicBossLossCounter, dynamicAdjustment, accumulatedDuplicatesChance, treasureChest);
};

class CampaignLevel : public BaseLevel<CampaignLevelState> {
public:
    virtual bool IsBossRound(int round, int worldLength) const = 0;

    // Whether the round lies past the end of the stage.
    virtual bool IsLastRound(int round, int worldLength) const = 0;

    int BattleRound() const { return State().battleRound; }
    void SetBattleRound(int value);

    int HighestBattle() const { return State().highestBattle; }
    void SetHighestBattle(int value) { Edit().highestBattle = value; }
    int DynamicRound() const { return State().dynamicRound; }
    void SetDynamicRound(int value) { Edit().dynamicRound = value; }
    int DynamicLossCounter() const { return State().dynamicLossCounter; }
    void SetDynamicLossCounter(int value) { Edit().dynamicLossCounter = value; }
    int DynamicBossLossCounter() const { return State().dynamicBossLossCounter; }
    void SetDynamicBossLossCounter(int value) { Edit().dynamicBossLossCounter = value; }
    int DynamicAdjustment() const { return State().dynamicAdjustment; }
    void SetDynamicAdjustment(int value) { Edit().dynamicAdjustment = value; }
    float AccumulatedDuplicatesChance() const { return State().accumulatedDuplicatesChance; }
    void SetAccumulatedDuplicatesChance(float value) { Edit().accumulatedDuplicatesChance = value; }
    const std::optional<GridObjectState>& TreasureChest() const { return State().treasureChest; }
    void SetTreasureChest(std::optional<GridObjectState> value) { Edit().treasureChest = value; }

    Ref<CampaignGameMode> campaignGameMode;

private:
    static constexpr std::array worlds = {LevelStateId::Campaign_Medieval,  LevelStateId::Campaign_Modern,
                                          LevelStateId::Campaign_Future,    LevelStateId::Campaign_SuperHero,
                                          LevelStateId::Campaign_GamerGirl, LevelStateId::Campaign_Endless};
    static inline const bool areKeysRegistered = RecordKeys(worlds);
};

// Serves the five themed worlds, whose stages end after their last round.
class NormalCampaignLevel : public CampaignLevel {
public:
    bool IsBossRound(int round, int worldLength) const override { return worldLength == round + 1; }
    bool IsLastRound(int round, int worldLength) const override { return round >= worldLength; }
};

// Never ends, and meets the boss again after each length of the stage.
class EndlessCampaignLevel : public CampaignLevel {
public:
    bool IsBossRound(int round, int worldLength) const override {
        return worldLength != 0 && (round + 1) % worldLength == 0;
    }
    bool IsLastRound(int, int) const override { return false; }
};
