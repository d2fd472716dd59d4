// The game's analytics events. A sender describes what happened in one of the summaries, so this knows no controller.
#pragma once

#include <array>
#include <vector>

#include "battle/units/unit_type.h"
#include "economy/lootboxes/lootbox_id.h"
#include "economy/rewards/reward_type.h"
#include "game/cards/card_id.h"
#include "game/run/level_ids.h"
#include "services/analytics/analytics_value.h"

class AnalyticsService;

class GameEvents {
public:
    struct Run {
        int worldIndex = 0;       // from 0
        int stageIndex = 0;       // from 0
        std::vector<CardID> deck; // the active team's cards, commons first
    };

    struct Unit {
        int level = 0;
        CardID unit = CardID::INVALID;
    };

    // The player's units on the field.
    struct Pawns {
        std::array<int, 3> starCounts{}; // of one, two and three stars
        std::vector<Unit> units;
    };

    struct Powers {
        float player = 0;
        float enemy = 0;
    };

    struct Quest {
        AnalyticsValue id;   // a QuestID
        AnalyticsValue type; // a QuestType
        int goal = 0;
        int targetWorld = 0;
        UnitType unitType{};
    };

    struct ArenaBattle {
        int playerRating = 0;
        int enemyRating = 0;
        LevelTypeId eventId = LevelTypeId::INVALID;
    };

    struct ArenaResult {
        int playerRating = 0;
        int charactersRolled = 0;
        int questsCompleted = 0;
        int totalBattles = 0;
        int battlesWon = 0;
        int battlesLost = 0;
        LevelTypeId eventId = LevelTypeId::INVALID;
        int playerRank = 0;
    };

    struct DailyDeal {
        AnalyticsValue type; // a DailyDealType
        RewardType reward = RewardType::Invalid;
        int amount = 0;
        CardID card = CardID::INVALID;          // of a card reward
        LootboxID lootbox = LootboxID::Invalid; // of a lootbox reward
    };

    explicit GameEvents(AnalyticsService& service) : service(service) {}

    void SendRunStartedEvent(const Run& run);
    void SendRunCompleted(const Run& run, const Powers& powers, const Pawns& pawns);
    void SendRunLostEvent(const Run& run, const Powers& powers, const Pawns& pawns, int battleRound);

    void SendQuestStartedEvent(const Quest& quest);
    void SendQuestCompletedEvent(const Quest& quest);

    void SendEventBattleStartedEvent(const ArenaBattle& battle, bool usedEnergy);
    void SendEventBattleWonEvent(const ArenaBattle& battle, const Pawns& pawns);
    void SendEventBattleLostEvent(const ArenaBattle& battle, const Pawns& pawns);
    void SendEventCompletedEvent(const ArenaResult& result);

    // A purchase with the game's own currency.
    void SendNonIapStorePurchaseEvent(std::string_view id, int cost, int value);
    void SendDailyDealBoughtEvent(const DailyDeal& deal);
    void SendHardCurrencySpentEvent(std::string_view placement);
    void SendLegendaryUnlockedEvent(CardID cardId);

private:
    AnalyticsService& service;
};
