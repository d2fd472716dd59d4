// The arena's numbers, its world, and the remote record that replaces some of them.
#pragma once

#include "economy/rewards/reward_definition.h"
#include "framework/time/time_span_serializable.h"
#include "game/settings/game_settings.h"
#include "modes/arena/contestant.h"
#include "modes/arena/event_difficulty_settings.h"
#include "modes/framework/stepped_range.h"
#include "modes/framework/world_data.h"
#include "screens/prompts/generic_question.h"
#include "services/remote/remote_config.h"

struct EventGameModeRemoteSettingsData {
    struct RollSettings {
        std::vector<TimeSpanSerializable> characterRollIntervals; // the last one repeats

        RECORD(RollSettings, characterRollIntervals);
    };

    struct RatingSettings {
        SteppedRange rivalRatingRange{-50, 150};

        RECORD(RatingSettings, rivalRatingRange);
        RatingSettings() {} // not defaulted, so that it can be an optional member below
    };

    struct EnergySettings {
        int maxEnergy = 5;
        TimeSpanSerializable rechargeInterval;

        RECORD(EnergySettings, maxEnergy, rechargeInterval);
        EnergySettings() {}
    };

    bool enabled = false; // opens the arena's tab and tutorials; the mode itself runs either way
    std::optional<RollSettings> rolls;
    std::optional<RatingSettings> rating;
    std::optional<EnergySettings> energy;
    int gridSizeX = 8;
    int gridSizeY = 6;

    RECORD(EventGameModeRemoteSettingsData, enabled, rolls, rating, energy, gridSizeX, gridSizeY);
};

struct EventGameModeRemoteConfigData : IRemoteConfig {
    std::optional<EventGameModeRemoteSettingsData> remoteSettings = EventGameModeRemoteSettingsData();

    RECORD(EventGameModeRemoteConfigData, remoteSettings);

    std::string FieldName() const override { return "eventGameMode_settings"; }
    bool SanityCheck() const override;
};

using EventGameModeRemoteSettings = BaseRemoteConfig<EventGameModeRemoteConfigData>;

struct EventWorldData : WorldData {
    EventMode::ContestantAi aiSettings;

    DERIVED_RECORD(EventWorldData, WorldData, aiSettings);
};

struct EventGameModeSettings {
    struct RollSettings {
        int characterRollCount = 0; // picks in one batch

        RECORD(RollSettings, characterRollCount);
    };

    struct EnergyRVSettings {
        int rvPerDay = 3;
        int energyPerRv = 3;

        RECORD(EnergyRVSettings, rvPerDay, energyPerRv);
    };

    struct EnergySettings {
        int rechargeAmount = 1;
        int challengePrice = 1;
        int hardCurrencyCostPerEnergy = 5;
        int maxHardCurrencyRollsPerDay = 5;
        bool shouldConfirmPlayForHardCurrency = false;
        GenericQuestion askToSpendHardCurrency;

        RECORD(EnergySettings, rechargeAmount, challengePrice, hardCurrencyCostPerEnergy, maxHardCurrencyRollsPerDay,
               shouldConfirmPlayForHardCurrency, askToSpendHardCurrency);

        int HardCurrencyPrice() const { return hardCurrencyCostPerEnergy * challengePrice; }
    };

    struct RatingSettings {
        struct BattleRating {
            MinMaxInt difference{-100, 100}; // without its lower end
            int onWin = 500;
            int onLoss = -150;

            RECORD(BattleRating, difference, onWin, onLoss);
        };

        struct RatingRank {
            EventRankType rank = EventRankType::Bronze;
            int minimumRating = 500;
            EventDifficultySettings difficultySettings;
            RewardDefinition reward;

            RECORD(RatingRank, rank, minimumRating, difficultySettings, reward);
        };

        struct LeaderboardRewards {
            MinMaxInt position{51, 100}; // with both ends
            RewardDefinition reward;

            RECORD(LeaderboardRewards, position, reward);
        };

        int startValue = 0;
        int fakedMaxRank = 8000; // for the authors; no rule reads it
        std::vector<BattleRating> battleRates;
        EventDifficultySettings difficultySettingsFallback;
        std::vector<RatingRank> ranks;
        std::vector<LeaderboardRewards> leaderboardRewards;

        RECORD(RatingSettings, startValue, fakedMaxRank, battleRates, difficultySettingsFallback, ranks,
               leaderboardRewards);

        // The difference is the opponent's score minus one's own.
        int GetRatingFromBattle(int difference, bool didWin) const;

        // None only without ranks. A rating below them all has the first, and the top rank is its own next.
        const RatingRank* GetRankData(int rating) const;
        const RatingRank* GetNextRankData(int rating) const;
        EventRankType GetRank(int rating) const;

        // Negative below the first rank, and 0 in the top one.
        float GetRankProgress(int rating) const;

        // None, or -1, for a place that wins nothing.
        const LeaderboardRewards* GetLeaderboardReward(int position) const;
        int GetLeaderboardRankIndex(int position) const;

        // A developer's check: logs the rank of a rating.
        void TestRank(int rating) const;

    private:
        const BattleRating& GetBattleRatingForDifference(int difference) const;
    };

    EventGameModeRemoteSettingsData remotableSettings; // has passed the sanity check, so all its parts are there
    EventWorldData world;
    RollSettings rolls;
    EnergyRVSettings energyRv;
    RatingSettings rating;
    EnergySettings energy;
    int rivalsPerChallenge = 3;
    TimeSpanSerializable startLength;
    float lengthIncrease = 1.5f;
    TimeSpanSerializable maxLength;
    int unlockAtCampaign = 1; // these two count from 1
    int unlockAtStage = 3;
    EventMode::EventContestantDropTable contestantDroptable;
    int unlockAfterRuns = 2;
    float contestantUpdateInterval = 25; // seconds
    int randomOpponentSelectionSize = 10;

    RECORD(EventGameModeSettings, world, rolls, energyRv, rating, energy, rivalsPerChallenge, startLength,
           lengthIncrease, maxLength, unlockAtCampaign, unlockAtStage, contestantDroptable, unlockAfterRuns,
           contestantUpdateInterval, randomOpponentSelectionSize);

    static EventGameModeSettings Authored();
    void CopyFrom(const EventGameModeRemoteConfigData& record);

    TimeSpan GetEventLength(unsigned eventsPlayed) const;
    TimeSpan GetRollInterval(int numRolls) const;
    TimeSpan RechargeInterval() const { return remotableSettings.energy->rechargeInterval; }
    int CalculateRecharges(TimeSpan timePassed) const;

    // Developer's checks, which only write to the log: the lengths of the first twenty events, and the energy that
    // comes back in a span.
    void TestEventLength() const;
    void TestEnergyRecharge(TimeSpan timespan) const;

    // The indices count from 0.
    bool CanUnlockEventMode(int campaign, int stage) const;
};
