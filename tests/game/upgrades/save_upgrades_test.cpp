/*
 * Checks how records written by older versions are carried over to the present ones. Each test
 * first stores records in their old shape, on top of those a first launch has saved. It then
 * either restarts the game under an old version number, which takes the whole startup path, or
 * calls SaveUpgrades::HandleOldSaveGameConversions directly with that number. The results are read
 * back from the save by key or through the running game.
 */
#include "game/upgrades/save_upgrades.h"

#include <ranges>

#include "battle/team/team_setup_controller.h"
#include "economy/ads/game_ad_controller.h"
#include "economy/battle_pass/battle_pass_controller.h"
#include "game/analytics/game_analytics.h"
#include "game/analytics/old_analytics_data.h"
#include "game/cards/card_collection_controller.h"
#include "game/currencies/currency.h"
#include "game/game_test.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/game_settings.h"
#include "modes/arena/event_game_mode.h"
#include "modes/campaign/campaign_game_mode.h"
#include "modes/campaign/campaign_world_data.h"
#include "modes/quests/campaign_quest_controller.h"
#include "modes/quests/event_quest_controller.h"
#include "modes/quests/quest_settings.h"
#include "modes/quests/quest_system.h"
#include "tutorial/tutorial_settings.h"

namespace {

// The one record of both modes' quests before 0.8.0.
struct QuestControllerState {
    std::vector<QuestState> activeCampaignQuests;
    bool tutorialQuestsInProgress = false;
    int completedQuestsCount = 0;

    RECORD(QuestControllerState, activeCampaignQuests, tutorialQuestsInProgress, completedQuestsCount);
};

class SaveUpgradesTest : public GameTest {
protected:
    // Launching and saving first gives the upgrades a full set of stored records, of which a test
    // replaces just those it is about.
    void SetUp() override {
        Launch();
        Root().SaveData();
    }

    static BaseSaveController& Save() { return *Root().SaveGame(); }

    // Starts the game again as if that version had written the stored records.
    void StartFrom(const std::string& version) {
        // The version goes in and is saved before the game is killed, so that the next start finds
        // it. Records that a test stored earlier are written out by the same Save.
        Save().SetString(GameController::SAVE_LastVersion, version);
        Save().Save();
        Kill();
    }
};

} // namespace

// The endless level moves from key "10000" to "99000", and the single deck under "CardDeck"
// becomes the one entry in a list of teams. Starting three times shows that the move happens once:
// a repeat could lose the battle count of 41 or add a second team.
TEST_F(SaveUpgradesTest, AnOldSaveKeepsItsEndlessProgressAndItsDeckHoweverOftenItStarts) {
    CampaignLevelState endless;
    endless.highestBattle = 41;
    Save().SetObject("10000", endless);
    TeamSetupState deck;
    deck.commons = TeamSetupSlots{{CardID::C_Knight, false}};
    Save().SetObject("CardDeck", deck);

    StartFrom("0.14.0");
    for (int start = 0; start < 3; ++start, Kill()) {
        // The upgraded save carries the current version, so this literal has to change along with
        // the game's version.
        EXPECT_EQ(Save().GetString(GameController::SAVE_LastVersion), "1.2.0");
        EXPECT_FALSE(Save().HasKey("10000"));
        EXPECT_EQ(Save().GetObject<CampaignLevelState>("99000").highestBattle, 41);
        const auto& teams = game->TeamSetupController().TeamCards();
        ASSERT_EQ(teams.size(), 1u);
        EXPECT_EQ(teams[0].commons.size(), 1u);
        EXPECT_TRUE(game->TeamSetupController().IsCardInDeck(CardID::C_Knight));
    }

    // The deck is already in its new form here, so a start from this later version must leave one
    // team and not add another.
    StartFrom("0.15.0");
    EXPECT_EQ(game->TeamSetupController().TeamCards().size(), 1u);
}

TEST_F(SaveUpgradesTest, OnlyAVersionKnownToBeTooOldLosesItsSave) {
    // No upgrade step knows this key, so it disappears only when the whole save is cleared.
    Save().SetInt("Mark", 1);
    // None of these counts as too old: not an empty or unreadable version, not one of two parts,
    // and not one later than the current.
    for (const std::string version : {"", "beta", "v1.2.0", "0.9", "1.0.5", "2.0.0"}) {
        StartFrom(version);
        EXPECT_TRUE(Save().HasKey("Mark")) << version;
    }
    // These are kept as well, but each start must log exactly one error that says so. Taking the
    // errors inside the loop keeps one version's message from being counted for the next.
    for (const std::string damaged : {"0", "-1", "0.-4.9", "0.4.9.1", "-10675199.02:48:05.4775808"}) {
        StartFrom(damaged);
        EXPECT_TRUE(Save().HasKey("Mark")) << damaged;
        EXPECT_THAT(TakeLoggedErrors(),
                    testing::ElementsAre(testing::HasSubstr("is no version, and the save is kept as it is")));
    }
    StartFrom("0.4.9");
    EXPECT_FALSE(Save().HasKey("Mark"));
    EXPECT_EQ(TakeLoggedErrors().size(), 1u); // the next step finds no record of the videos
}

TEST_F(SaveUpgradesTest, EachStepRewritesItsRecords) {
    const WorldData& world = game->GameMode().campaignGameMode->CampaignData();
    CampaignLevelState level;
    // Both lists are stored two units over their limits, so the upgrade has to cut them.
    level.activeUnits.resize(world.unitLimit + 2);
    level.benchedUnits.resize(world.benchSize + 2);
    // The first benched unit keeps its default card and the rest are knights. With a bench of 5,
    // that is 7 units stored: the upgrade must leave 5, with a knight in front and the last at
    // position 4.
    for (UnitState& unit : level.benchedUnits | std::views::drop(1)) unit.card = CardID::C_Knight;
    Save().SetObject("0", level);

    CampaignGameModeState campaign;
    campaign.unlockedWorldIndex = 2;
    campaign.unlockedStageIndex = 4;
    Save().SetObject("GameMode_Campaign", campaign);

    GameModeControllerState modes;
    modes.totalRunsCompleted = 7;
    Save().SetObject("GameModeController", modes);

    const DateTime midnight = GameController::CurrentTimeUtc().Date();
    BattlePassState pass;
    // Both times lie five hours past a midnight. The upgrade takes each back to the start of its
    // day, so 5 hours becomes 0 and 29 becomes 24.
    pass.startTime = midnight + TimeSpan::FromHours(5);
    pass.nextUnlock = midnight + TimeSpan::FromHours(29);
    Save().SetObject("BattlePass", pass);

    AnalyticsSaveData analytics;
    analytics.numLootboxesOpened = 12;
    Save().SetObject("AnalyticData", analytics);

    SaveUpgrades::HandleOldSaveGameConversions(Root(), "0.5.0");

    EXPECT_EQ(Save().GetObject<GameAdState>("GameAdController").secondsPlayed, 600);
    level = Save().GetObject<CampaignLevelState>("0");
    EXPECT_EQ(std::ssize(level.activeUnits), world.unitLimit);
    ASSERT_EQ(std::ssize(level.benchedUnits), world.benchSize);
    EXPECT_EQ(level.benchedUnits.front().card, CardID::C_Knight);
    EXPECT_EQ(level.benchedUnits.back().xPosition, world.benchSize - 1);
    EXPECT_EQ(Save().GetObject<CampaignGameModeState>("GameMode_Campaign").unlockedStageIndex, 3);
    // The old count of completed runs is carried over as runs lost.
    EXPECT_EQ(Save().GetObject<GameModeControllerState>("GameModeController").totalRunsLost, 7);
    pass = Save().GetObject<BattlePassState>("BattlePass");
    EXPECT_EQ(pass.startTime, midnight);
    EXPECT_EQ(pass.nextUnlock, midnight + TimeSpan::FromHours(24));
    // The count now lives in the analytics properties, and the old record must be gone once it has
    // been moved.
    EXPECT_EQ(Root().Analytics().Properties().NumLootBoxesOpened, 12);
    EXPECT_FALSE(Save().HasKey("AnalyticData"));
    EXPECT_TRUE(Save().GetObject<CardCollection>("CardCollection").Find(CardID::C_Knight)->hasSeenUnlock);
}

TEST_F(SaveUpgradesTest, TheOldQuestRecordBecomesTheCampaignsWithTheTutorialsOwnQuests) {
    QuestState lesson;
    lesson.questID = QuestID::GatherMC;
    lesson.goal = 5;
    lesson.isTutorial = true;
    // The tutorial's quests come from the settings, so the lesson has to be in place before the
    // upgrade runs.
    game->GameSettings().tutorialSettings->firstQuest.states = {lesson};

    // Stores an old record with one quest the tutorial knows and one it doesn't, upgrades it, and
    // returns the campaign's new record. The upgrade removes the old record, so each call writes
    // it again.
    const auto store = [&](bool tutorialInProgress) {
        QuestState old;
        old.questID = QuestID::GatherMC;
        QuestState unknown;
        unknown.questID = QuestID::Merge3Stars;
        Save().SetObject("QuestController", QuestControllerState{{old, unknown}, tutorialInProgress, 4});
        SaveUpgrades::HandleOldSaveGameConversions(Root(), "0.7.9");
        return Save().GetObject<CampaignQuestControllerState>("CampaignQuestController");
    };

    const CampaignQuestControllerState tutorial = store(true);
    EXPECT_FALSE(Save().HasKey("QuestController"));
    EXPECT_EQ(tutorial.completedQuestsCount, 4);
    ASSERT_EQ(tutorial.activeQuests.size(), 2u);
    // The stored quest had no goal set; the 5 and the tutorial mark come from the lesson with the
    // same ID. The quest without a lesson keeps its place in the list but becomes Invalid.
    EXPECT_EQ(tutorial.activeQuests[0].goal, 5);
    EXPECT_TRUE(tutorial.activeQuests[0].isTutorial);
    EXPECT_EQ(tutorial.activeQuests[1].questID, QuestID::Invalid);

    // Outside the tutorial the old quests are not carried over at all.
    EXPECT_TRUE(store(false).activeQuests.empty());
}

TEST_F(SaveUpgradesTest, TheFirstEventsQuestsMoveToARecordOfTheirOwn) {
    EventGameModeState arena;
    arena.events = {{LevelStateId::Event_Slot0, LevelTypeId::Event_Arena}};
    Save().SetObject("GameMode_Event", arena);

    const auto& settings = *Root().GameSettings().eventGameMode;
    ArenaEventLevelState level;
    // The lowest rating of the rank at index 2 puts the player exactly in that rank, which decides
    // the reward expected for the ReachRating quest below.
    level.currentRating = settings.rating.ranks.at(2).minimumRating;
    level.questsCompleted = 4;
    level.activeEventQuests = {{.questID = QuestID::ReachRating, .goal = 900, .currentProgress = 310},
                               {.questID = QuestID::Arena_WinBattle, .goal = 3, .currentProgress = 2}};
    // One unit over the limit, to show that the same upgrade also trims the arena's team.
    level.activeUnits.resize(settings.world.unitLimit + 1);
    Save().SetObject("100000", level);

    SaveUpgrades::HandleOldSaveGameConversions(Root(), "0.7.5");

    // The key joins the names of the event's slot and type, as listed in the arena record, with
    // "QuestController".
    const auto quests = Save().GetObject<EventQuestControllerState>("Event_Slot0Event_ArenaQuestController");
    EXPECT_EQ(quests.completedQuestsCount, 4);
    ASSERT_EQ(quests.activeQuests.size(), 2u);
    EXPECT_EQ(quests.activeQuests[0].progress, 310);
    EXPECT_EQ(quests.activeQuests[1].progress, 2);
    const EventQuestSettings& rewards = Root().GameSettings().quest->eventQuest;
    EXPECT_EQ(quests.activeQuests[0].reward,
              EventQuestController::GetRewardDefinition(QuestID::ReachRating, rewards, settings.rating.ranks[2].rank));
    // A quest that doesn't depend on rank gets the fixed lootbox from the settings instead.
    EXPECT_EQ(quests.activeQuests[1].reward.LootboxId(), rewards.lootboxForNonRankRewards);
    EXPECT_EQ(std::ssize(Save().GetObject<ArenaEventLevelState>("100000").activeUnits), settings.world.unitLimit);

    // A fresh start must find the new record under that key by itself, which proves that the name
    // matches the one the running game uses.
    Kill();
    EXPECT_EQ(game->Quests().Event().CompleteQuestCount(), 4);
}
