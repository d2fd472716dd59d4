/*
 * Converts the records of an old save one version step at a time, by key. The steps of a chain run
 * from oldest to newest, so each sees what the earlier ones left: a 0.10.0 save starts at
 * SaveUpgrade_v0110 and goes on from there. Records are read as copies, changed and written back,
 * and Flush then saves them. The caller writes the new version only after the chains have
 * finished, so a game that ends midway starts them again, and a step must bear a second run over
 * records it has already changed.
 */
#include "game/upgrades/upgrade_steps.h"

#include <algorithm>

#include "battle/team/team_setup_state.h"
#include "economy/ads/game_ad_controller.h"
#include "economy/battle_pass/battle_pass_controller.h"
#include "economy/shop/shop_controller.h"
#include "framework/logging/dev_log.h"
#include "game/analytics/game_analytics.h"
#include "game/analytics/old_analytics_data.h"
#include "game/cards/card_collection_controller.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "modes/arena/arena_event_level.h"
#include "modes/arena/event_game_mode.h"
#include "modes/arena/event_settings.h"
#include "modes/campaign/campaign_game_mode.h"
#include "modes/campaign/campaign_settings.h"
#include "modes/quests/campaign_quest_controller.h"
#include "modes/quests/event_quest_controller.h"
#include "modes/quests/quest_settings.h"
#include "tutorial/tutorial_settings.h"

namespace SaveUpgrades {

namespace {

// The keys as the older versions wrote them, whatever their owners call them today.
constexpr std::string_view campaignKey = "GameMode_Campaign";
constexpr std::string_view shopKey = "Shop";
// Levels are stored under their id as a number, as LevelKey writes it. This is the endless world's
// earlier one, which SaveUpgrade_v0150 replaces.
constexpr std::string_view oldEndlessKey = "10000";
constexpr std::string_view oldQuestsKey = "QuestController";

// Before 0.8.0 one record held the quests of both modes.
struct QuestControllerState {
    std::vector<QuestState> activeCampaignQuests;
    bool tutorialQuestsInProgress = false;
    int completedQuestsCount = 0;

    RECORD(QuestControllerState, activeCampaignQuests, tutorialQuestsInProgress, completedQuestsCount);
};

template <class State>
std::optional<State> Stored(GameController& root, std::string_view key) {
    // An absent record comes back as an empty optional, not as a default record. The result is a
    // copy, so changes to it count only after SetObject.
    return root.SaveGame()->GetObject<std::optional<State>>(key);
}

// Answers whether there was such a record.
template <class State, class Change>
bool Rewrite(GameController& root, std::string_view key, Change change) {
    std::optional<State> state = Stored<State>(root, key);
    if (!state) return false;
    // The whole record is written back even when the change returns early without touching it.
    change(*state);
    root.SaveGame()->SetObject(key, *state);
    return true;
}

void Flush(GameController& root) {
    root.SaveGame()->Save();
}

template <class Id>
std::string LevelKey(Id id) {
    return std::to_string(static_cast<int>(id));
}

const GameSettings::CampaignSettings::CampaignWorldDefinition* StoredCampaignWorld(GameController& root) {
    // Without a campaign record the answer is null, so callers test it. The world is today's
    // definition, found by the saved index.
    const auto campaign = Stored<CampaignGameModeState>(root, campaignKey);
    return campaign ? root.GameSettings().campaign->GetCampaignWorldDefinition(campaign->currentWorldIndex) : nullptr;
}

void CutTo(int limit, std::vector<UnitState>& units) {
    // Units are dropped from the end: a limit of 4 keeps the first four of six. A negative limit
    // has to become 0, since resize would take it for a huge size.
    if (std::ssize(units) > limit) units.resize(std::max(limit, 0));
}

void FixBench(int size, std::vector<UnitState>& bench) {
    // A size of 0 changes nothing here, and a bench that already fits keeps its gaps and
    // positions.
    if (size == 0 || std::ssize(bench) <= size) return;
    // Empty places go before the cut, so that they do not push out real units. With size 3, a
    // bench of A, empty, B, C becomes A, B, C at positions 0, 1, 2; cutting first would have lost
    // C.
    std::erase_if(bench, [](const UnitState& unit) { return unit.card == CardID::INVALID; });
    CutTo(size, bench);
    for (int x = 0; UnitState & unit : bench) unit.xPosition = x++;
}

// Tutorial quests are taken afresh from the tutorial's settings; a quest that they lack leaves an empty entry.
void MoveCampaignQuests(GameController& root) {
    const auto old = Stored<QuestControllerState>(root, oldQuestsKey);
    if (!old) return;
    CampaignQuestControllerState quests;
    quests.completedQuestsCount = old->completedQuestsCount;
    // Outside the tutorial only the completed count is carried over, and the active list starts
    // empty.
    if (old->tutorialQuestsInProgress) {
        const std::vector<QuestState>& lessons = root.GameSettings().tutorialSettings->firstQuest.states;
        for (const QuestState& quest : old->activeCampaignQuests) {
            const auto lesson = std::ranges::find(lessons, quest.questID, &QuestState::questID);
            // One entry is added for each old quest, found or not, so the list keeps its length
            // and order.
            quests.activeQuests.push_back(lesson == lessons.end() ? QuestState() : DeepCopy(*lesson));
        }
    }
    root.SaveGame()->SetObject("CampaignQuestController", quests);
    // With the old record gone, a second run returns at the top and leaves the new record as it is
    // by then.
    root.SaveGame()->DeleteKey(oldQuestsKey);
}

void MoveAnalytics(GameController& root) {
    const auto old = Stored<AnalyticsSaveData>(root, OldAnalyticsData::SAVE_Analytics);
    if (!old) return;
    // These values go into the live analytics objects, not through SetObject as in the other
    // moves.
    PropertiesSaveData& properties = root.Analytics().StandardProperties();
    properties.LaunchCount = old->launchCount;
    properties.SecondsPlayed = old->secondsPlayed;
    properties.FirstSeen = old->firstSeen;
    properties.SessionStart = old->sessionStart;
    properties.LastSeen = old->lastSeen;
    properties.NextLoggedMinute = old->nextLoggedMinute;
    root.Analytics().Properties().NumLootBoxesOpened = old->numLootboxesOpened;
    root.SaveGame()->DeleteKey(OldAnalyticsData::SAVE_Analytics);
}

// The first event kept its quests in its level record; they move to a record of their own, paying what the level's
// rank pays today.
void MoveEventQuests(GameController& root) {
    const auto arena = Stored<EventGameModeState>(root, "GameMode_Event");
    if (!arena || arena->events.empty()) return;
    const ActiveEvent event = arena->events.front();
    const std::string levelKey = LevelKey(event.id);
    std::optional<ArenaEventLevelState> level = Stored<ArenaEventLevelState>(root, levelKey);
    if (!level) return;

    const EventGameModeSettings& arenaSettings = *root.GameSettings().eventGameMode;
    const EventRankType rank = arenaSettings.rating.GetRank(level->currentRating);
    EventQuestControllerState quests;
    quests.worldLoadParameter = {event.type, event.id};
    // Copied, so the level's record still holds the old list, and a second run would build the
    // quests from it again.
    quests.activeQuests = level->activeEventQuests;
    quests.completedQuestsCount = level->questsCompleted;
    for (QuestState& quest : quests.activeQuests) {
        quest.progress = quest.currentProgress;
        quest.reward =
            EventQuestController::GetRewardDefinition(quest.questID, root.GameSettings().quest->eventQuest, rank);
    }

    // The new unit limit is applied to the level copy already in hand; the campaign's level gets
    // its own in SaveUpgrade_v0080.
    CutTo(arenaSettings.world.unitLimit, level->activeUnits);
    root.SaveGame()->SetObject(levelKey, *level);
    root.SaveGame()->SetObject(EventQuestController::GetSaveName(quests.worldLoadParameter), quests);
}

} // namespace

void SaveUpgrade_v0050(GameController& gameController) {
    DevLog::LogWarning("", "Save game detected older than 0.5.0, deleting...");
    // The later steps of the chain still run after this, and find no records to convert.
    gameController.SaveGame()->DeleteAll();
    Flush(gameController);
}

void SaveUpgrade_v0071(GameController& gameController) {
    if (!gameController.SaveGame()) {
        Log::Error("[SaveUpgrade_v0071] Unable to upgrade, saveGame is null!");
    } else if (!Rewrite<GameAdState>(gameController, "GameAdController", [](auto& ads) { ads.secondsPlayed = 600; })) {
        // Also reached when SaveUpgrade_v0050 has just emptied the save. This step has no Flush of
        // its own: a save older than 0.7.1 is older than 0.8.0 too, and that step flushes.
        Log::Error("[SaveUpgrade_v0071] Unable to upgrade, adState is null!");
    }
}

void SaveUpgrade_v0080(GameController& gameController) {
    MoveCampaignQuests(gameController);

    MoveEventQuests(gameController);

    // Only these worlds existed.
    constexpr std::array oldWorlds = {LevelTypeId::Campaign_Medieval, LevelTypeId::Campaign_Modern,
                                      LevelTypeId::Campaign_Future, LevelTypeId::Campaign_Endless};
    const auto* world = StoredCampaignWorld(gameController);
    // The saved index is looked up in today's settings and may lead to a world outside the list,
    // whose level is then left alone. Only the current world's level is cut.
    if (world && std::ranges::count(oldWorlds, world->typeId) > 0) {
        Rewrite<CampaignLevelState>(gameController, LevelKey(world->typeId),
                                    [&](auto& level) { CutTo(world->data.unitLimit, level.activeUnits); });
    }
    Flush(gameController);
}

void SaveUpgrade_v0090(GameController& gameController) {
    Rewrite<ShopSaveState>(gameController, shopKey, [](auto& shop) {
        shop.dailyDeals = {};
        shop.dailyDealsStartTimestamp = DateTime::MinValue();
    });
    Flush(gameController);
}

void SaveUpgrade_v0110(GameController& gameController) {
    MoveAnalytics(gameController);
    Rewrite<ShopSaveState>(gameController, shopKey,
                           [](auto& shop) { shop.dailyDealsStartTimestamp = shop.dailyDealsStartTimestamp.Date(); });
    Rewrite<BattlePassState>(gameController, "BattlePass", [](auto& pass) {
        // The next unlock moves back by the time of day that the start is about to lose, so the
        // gap between them stays. A start at 10:30 with an unlock at 10:30 the next day become two
        // midnights, still one day apart. The smaller value keeps the result from falling before
        // the earliest date. This must come first, since the next statement wipes the start's time
        // of day.
        pass.nextUnlock =
            pass.nextUnlock - std::min(pass.startTime.TimeOfDay(), pass.nextUnlock - DateTime::MinValue());
        pass.startTime = pass.startTime.Date();
    });
    if (const auto* world = StoredCampaignWorld(gameController)) {
        Rewrite<CampaignLevelState>(gameController, LevelKey(world->typeId),
                                    [&](auto& level) { FixBench(world->data.benchSize, level.benchedUnits); });
    }
    if (gameController.SaveGame()->HasKey("GameMode_Event")) {
        const int benchSize = gameController.GameSettings().eventGameMode->world.benchSize;
        Rewrite<ArenaEventLevelState>(gameController, LevelKey(LevelStateId::Event_Slot0),
                                      [&](auto& level) { FixBench(benchSize, level.benchedUnits); });
    }
    Flush(gameController);
}

void SaveUpgrade_v0120(GameController& gameController) {
    Rewrite<GameModeControllerState>(gameController, "GameModeController",
                                     [](auto& modes) { modes.totalRunsLost = modes.totalRunsCompleted; });
    Flush(gameController);
}

void SaveUpgrade_v0141(GameController& gameController) {
    Rewrite<CampaignGameModeState>(gameController, campaignKey, [](auto& campaign) {
        // Only this exact pair is moved, from stage index 4 to 3. Afterwards it no longer matches,
        // so a second run changes nothing.
        if (campaign.unlockedWorldIndex != 2 || campaign.unlockedStageIndex != 4) return;
        campaign.currentStageIndex = campaign.unlockedStageIndex = 3;
    });
    Flush(gameController);
}

void SaveUpgrade_v0150(GameController& gameController) {
    if (const auto endless = Stored<CampaignLevelState>(gameController, oldEndlessKey)) {
        // Stored under the new key before the old one is deleted, replacing any record already
        // there.
        gameController.SaveGame()->SetObject(LevelKey(LevelStateId::Campaign_Endless), *endless);
        gameController.SaveGame()->DeleteKey(oldEndlessKey);
    }
    Flush(gameController);
}

void SaveUpgrade_v1010_Collection(GameController& gameController) {
    Rewrite<CardCollection>(gameController, "CardCollection", [](auto& collection) {
        // Cards already in the collection count as seen, so that they are not announced as new.
        for (auto& [id, card] : collection) card.SetUnlockSeen();
    });
    Flush(gameController);
}

void SaveUpgrade_v1020(GameController& gameController) {
    Rewrite<TeamSetupState>(gameController, "CardDeck", [](TeamSetupState& deck) {
        // A deck converted before has its old slots emptied; without this test a second run would
        // add another common team with nothing in it.
        if (std::ranges::count(deck.teamCards, TeamCardId::CommonTeam, &TeamCardEntry::teamCardId) > 0) return;
        // Hands over the old slots and leaves the field empty, so the cards are held in one place
        // only. A field that was never stored gives empty slots.
        const auto take = [](auto& slots) { return std::exchange(slots, std::nullopt).value_or(TeamSetupSlots()); };
        deck.teamCards.push_back(
            {TeamCardId::CommonTeam, take(deck.commons), take(deck.rares), take(deck.epics), take(deck.legendaries)});
    });
    Flush(gameController);
}

} // namespace SaveUpgrades
