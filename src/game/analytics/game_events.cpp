#include "game/analytics/game_events.h"

#include <algorithm>
#include <map>

#include "engine/format/format.h"
#include "services/analytics/amplitude_analytics_platform.h"
#include "services/analytics/analytics_service.h"

namespace {

// Numbers the cards of each rarity from 1.
class RarityCounter {
public:
    int Next(CardID id) { return ++counts[Card::GetRarity(id)]; }

private:
    std::map<Card::Rarity, int> counts;
};

void AppendProgression(AnalyticsData& data, const GameEvents::Run& run) {
    data["World"] = run.worldIndex + 1;
    data["Stage"] = run.stageIndex + 1;
}

void AppendTeamSetup(AnalyticsData& data, const std::vector<CardID>& deck) {
    RarityCounter counter;
    for (const CardID id : deck) data[Format("Deck{0}{1}", Card::GetRarityPrefix(id), counter.Next(id))] = id;
}

void AppendStarCounts(AnalyticsData& data, const std::array<int, 3>& counts) {
    for (std::size_t index = 0; index < counts.size(); ++index)
        data[Format("Star_Level_{0}", index + 1)] = counts[index];
}

void AppendPawnRarityCount(AnalyticsData& data, std::vector<GameEvents::Unit> pawns) {
    std::ranges::stable_sort(pawns, std::greater(), &GameEvents::Unit::level);
    RarityCounter counter;
    for (const GameEvents::Unit& pawn : pawns) {
        const std::string place = Format("{0}_{1}", Card::GetRarityPrefix(pawn.unit), counter.Next(pawn.unit));
        data[place + "_Name"] = pawn.unit;
        data[place + "_Level"] = pawn.level;
    }
}

AnalyticsData WithPawns(AnalyticsData data, const GameEvents::Pawns& pawns) {
    AppendStarCounts(data, pawns.starCounts);
    AppendPawnRarityCount(data, pawns.units);
    return data;
}

AnalyticsData WithEndOfRun(AnalyticsData data, const GameEvents::Run& run, const GameEvents::Powers& powers,
                           const GameEvents::Pawns& pawns) {
    AppendProgression(data, run);
    data["Player_Power_Level"] = powers.player;
    data["Enemy_Power_Level"] = powers.enemy;
    data = WithPawns(std::move(data), pawns);
    AppendTeamSetup(data, run.deck);
    return data;
}

AnalyticsData QuestBlock(const GameEvents::Quest& quest) {
    return {{"QuestID", quest.id},
            {"QuestType", quest.type},
            {"QuestAmount1", quest.goal},
            {"QuestAmount2", quest.targetWorld},
            {"QuestAmount3", quest.unitType}};
}

AnalyticsData ArenaBattleBlock(const GameEvents::ArenaBattle& battle) {
    return {{"Player_Rating", battle.playerRating}, {"Enemy_Rating", battle.enemyRating}, {"EventID", battle.eventId}};
}

} // namespace

void GameEvents::SendRunStartedEvent(const Run& run) {
    AnalyticsData data;
    AppendProgression(data, run);
    AppendTeamSetup(data, run.deck);
    service.SendCustomEvent("Run_Started", data);
}

void GameEvents::SendRunCompleted(const Run& run, const Powers& powers, const Pawns& pawns) {
    service.SendCustomEvent("Run_Completed", WithEndOfRun({}, run, powers, pawns));
}

void GameEvents::SendRunLostEvent(const Run& run, const Powers& powers, const Pawns& pawns, int battleRound) {
    service.SendCustomEvent("Run_Lost", WithEndOfRun({{"Total_Battles", battleRound}}, run, powers, pawns));
}

void GameEvents::SendQuestStartedEvent(const Quest& quest) {
    service.SendCustomEvent("Quest_Started", QuestBlock(quest));
}

void GameEvents::SendQuestCompletedEvent(const Quest& quest) {
    service.SendCustomEvent("Quest_Completed", QuestBlock(quest));
}

void GameEvents::SendEventBattleStartedEvent(const ArenaBattle& battle, bool usedEnergy) {
    AnalyticsData data = ArenaBattleBlock(battle);
    data["Event_Cost"] = usedEnergy ? "Energy" : "HC";
    service.SendCustomEvent("EventBattle_Started", data);
}

void GameEvents::SendEventBattleWonEvent(const ArenaBattle& battle, const Pawns& pawns) {
    service.SendCustomEvent("EventBattle_Won", WithPawns(ArenaBattleBlock(battle), pawns));
}

void GameEvents::SendEventBattleLostEvent(const ArenaBattle& battle, const Pawns& pawns) {
    service.SendCustomEvent("EventBattle_Lost", WithPawns(ArenaBattleBlock(battle), pawns));
}

void GameEvents::SendEventCompletedEvent(const ArenaResult& result) {
    service.SendCustomEvent("Event_Completed", {{"Player_Rating", result.playerRating},
                                                {"Characters_Rolled", result.charactersRolled},
                                                {"Quests_Completed", result.questsCompleted},
                                                {"Total_Battles", result.totalBattles},
                                                {"Battles_Won", result.battlesWon},
                                                {"Battles_Lost", result.battlesLost},
                                                {"EventID", result.eventId},
                                                {"Player_Rank", result.playerRank}});
}

void GameEvents::SendNonIapStorePurchaseEvent(std::string_view id, int cost, int value) {
    service.SendCustomEvent("Store_Purchase", {{"ID", id}, {"Cost", cost}, {"Value", value}});
}

void GameEvents::SendDailyDealBoughtEvent(const DailyDeal& deal) {
    AnalyticsData data{{"Type", deal.type}, {"Amount", deal.amount}};
    if (deal.reward == RewardType::Card) {
        data["Card"] = deal.card;
        data["Rarity"] = Card::GetRarity(deal.card);
    }
    data["Reward"] = deal.reward == RewardType::Lootbox ? AnalyticsValue(deal.lootbox) : AnalyticsValue(deal.reward);
    service.SendCustomEventToPlatform<AmplitudeAnalyticsPlatform>("Daily_Deal_Bought", data);
}

void GameEvents::SendHardCurrencySpentEvent(std::string_view placement) {
    service.SendCustomEvent("Hard_Currency_Spent", {{"Placement", placement}});
}

void GameEvents::SendLegendaryUnlockedEvent(CardID cardId) {
    service.SendCustomEvent("Legendary_Unlocked", {{"Legendary", cardId}});
}
