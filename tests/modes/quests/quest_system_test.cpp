/*
 * Runs the quest system inside a whole game and checks how quests are drawn, counted, claimed and
 * saved. Most tests put a known list in place with OverrideActiveQuests, report events through the
 * game's own signals or controllers, and then read one field of every active quest. The campaign
 * and arena controllers hold separate lists, and QuestSystem passes claims and the shown list on
 * to them. Relaunch stands for a restart, so what is read after it has come through the save.
 */
#include "modes/quests/quest_system.h"

#include <gmock/gmock.h>

#include "battle/units/pawns_controller.h"
#include "battle/world/world_controller.h"
#include "economy/battle_pass/battle_pass_controller.h"
#include "economy/battle_pass/battle_pass_settings.h"
#include "game/cards/unit_card.h"
#include "game/currencies/currency.h"
#include "game/game_test.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/game_settings.h"
#include "modes/campaign/campaign_game_mode.h"
#include "modes/quests/campaign_quest_controller.h"
#include "modes/quests/event_quest_controller.h"
#include "modes/quests/quest_settings.h"
#include "tutorial/tutorial_controller.h"

namespace {

using testing::ElementsAre;

class QuestsTest : public GameTest {
protected:
    QuestSystem& Quests() { return game->Quests(); }
    CampaignQuestController& Campaign() { return Quests().Campaign(); }
    EventQuestController& Arena() { return Quests().Event(); }
    BattlePassController& Pass() { return game->BattlePass(); }

    static QuestState Quest(QuestID id, int goal, RewardDefinition reward = {}) {
        return {.questID = id, .goal = goal, .reward = std::move(reward)};
    }

    // Picks one field out of every active quest, in list order, so that a single matcher checks
    // both the values and how many quests there are.
    template <class Field>
    static std::vector<Field> Each(const QuestControllerBase& controller, Field QuestState::*field) {
        std::vector<Field> values;
        for (const QuestState& quest : controller.ActiveQuests()) values.push_back(quest.*field);
        return values;
    }

    // Runs more updates than there are places to fill in these tests, which expect three quests at
    // most. What is missing afterwards was held back by a rule, not by a lack of frames.
    void FillPlaces() {
        for (int frame = 0; frame < 5; ++frame) Quests().HandleUpdate();
    }
};

// The expected progress follows the order of the list. Three wins stop at the goal of 2, and the
// merges of 2, 3 and 2 stars split into two and one.
TEST_F(QuestsTest, EachCampaignQuestCountsOnlyItsOwnReportsAndSurvivesARestart) {
    QuestState ranged = Quest(QuestID::DefeatSpecificEnemies, 9);
    ranged.unitType = UnitType::Ranged;
    QuestState elsewhere = Quest(QuestID::ReachRoundInWorld, 9);
    elsewhere.targetWorld = 1;
    Campaign().OverrideActiveQuests({Quest(QuestID::WinBattles, 2), Quest(QuestID::GatherMC, 99),
                                     Quest(QuestID::Merge2Stars, 9), Quest(QuestID::Merge3Stars, 9),
                                     Quest(QuestID::DefeatEnemies, 9), ranged, Quest(QuestID::ReachRoundInWorld, 9),
                                     elsewhere});
    // This save comes before any report, so the progress found after the relaunch cannot stem from
    // it.
    Root().SaveData();

    for (int win = 0; win < 3; ++win) game->World().onRoundWon.Invoke();
    game->MediumCurrency().Gain(30, "Test");
    for (int stars : {2, 3, 2}) game->World().pawns->onPawnMerged.Invoke(stars);
    for (UnitType type : {UnitType::Melee, UnitType::Ranged}) {
        UnitAsset asset;
        // The first type decides: the Melee enemy also lists Ranged, yet the quest for Ranged
        // enemies ends at 1 while the general one reaches 2.
        asset.types = {type, UnitType::Ranged};
        UnitCard card(CardID::C_Ranger, asset);
        game->World().pawns->onEnemyDefeated.Invoke(card);
    }
    // Rounds are reported from zero, so round 3 counts as 4, and the later, lower round 1 does not
    // take progress back. The quest for world 1 stays at 0.
    for (int round : {3, 1}) game->GameMode().campaignGameMode->OnBattleRoundChanged.Invoke(round);

    Relaunch();
    EXPECT_THAT(Each(Campaign(), &QuestState::progress), ElementsAre(2, 30, 2, 1, 2, 1, 4, 0));
}

// The first claim fails because the goal is not reached, the last because the claimed quest has
// left the list. The 40 coins paid out go through the ordinary currency gain, which is why the
// remaining GatherMC quest shows 40.
TEST_F(QuestsTest, AClaimPaysOnceAndItsCoinsCountForAnotherQuest) {
    Campaign().OverrideActiveQuests(
        {Quest(QuestID::WinBattles, 1, {RewardType::Currency_Medium, 40}), Quest(QuestID::GatherMC, 99)});
    const std::int64_t coins = game->MediumCurrency().Current();
    EXPECT_FALSE(Quests().TryCompleteQuest(QuestID::WinBattles, nullptr));

    Campaign().UpdateQuests({.type = QuestProgressType::BattleWon});
    EXPECT_TRUE(Quests().TryCompleteQuest(QuestID::WinBattles, nullptr));
    EXPECT_FALSE(Quests().TryCompleteQuest(QuestID::WinBattles, nullptr));
    EXPECT_EQ(game->MediumCurrency().Current(), coins + 40);
    EXPECT_EQ(Campaign().CompleteQuestCount(), 1);
    EXPECT_THAT(Each(Campaign(), &QuestState::progress), ElementsAre(40));

    // A quest just claimed must not be drawn again. The list is emptied and refilled many times,
    // since one draw that happens to miss it would prove little.
    for (int draw = 0; draw < 40; ++draw) {
        Campaign().OverrideActiveQuests({});
        FillPlaces();
        ASSERT_FALSE(Campaign().IsQuestActive(QuestID::WinBattles));
    }
}

TEST_F(QuestsTest, ThePerksOpenAPlace) {
    FillPlaces();
    EXPECT_EQ(Campaign().ActiveQuests().size(), 2u);

    // Neither an invalid ID nor a perk signal without a new perk may push the list past its two
    // places; only the purchase below opens the third.
    Campaign().GenerateQuest(QuestID::Invalid);
    Pass().onPerkStateChanged.Invoke();
    EXPECT_EQ(Campaign().ActiveQuests().size(), 2u);

    Pass().HandlePremiumPurchase(false);
    FillPlaces();
    EXPECT_EQ(Campaign().ActiveQuests().size(), 3u);
}

// The lootbox goes to the first quest drawn after the milestone and is then used up, so the second
// quest falls back to battle pass experience.
TEST_F(QuestsTest, ACompletedMilestoneGivesOneQuestALootbox) {
    Campaign().OverrideActiveQuests({});
    Pass().GainExperience(Pass().Settings().requiredExperiencePerMilestone);
    FillPlaces();
    EXPECT_THAT(Each(Campaign(), &QuestState::reward),
                ElementsAre(RewardDefinition(LootboxID::W1_Quest, 1),
                            RewardDefinition(RewardType::BattlePassExperience, Pass().Settings().experiencePerQuest)));
}

// Rewards still to be claimed count as promised. One quest here covers all the experience needed,
// so no other is added although a second place is free.
TEST_F(QuestsTest, NoQuestIsDrawnOnceTheNeededExperienceIsPromised) {
    Campaign().OverrideActiveQuests(
        {Quest(QuestID::WinBattles, 1, {RewardType::BattlePassExperience, Pass().ExperienceNeeded()})});
    EXPECT_FALSE(Campaign().CanAddQuest());
}

TEST_F(QuestsTest, TheFirstQuestsFollowTheTutorials) {
    game->Tutorial().SetFTUE_LaunchFirstQuest(TutorialState::Completed);
    // A goal of 0 is met from the start, so the lesson can be claimed without any report. While it
    // is active, isTutorial keeps other quests out.
    QuestState lesson = Quest(QuestID::GatherMC, 0, {RewardType::Currency_Medium, 1});
    lesson.isTutorial = true;
    Campaign().OverrideActiveQuests({lesson});
    EXPECT_FALSE(Campaign().CanAddQuest());

    // The claim itself brings in the two follow-up quests, in this order; no update runs in
    // between.
    Quests().TryCompleteQuest(QuestID::GatherMC, nullptr);
    EXPECT_THAT(Each(Campaign(), &QuestState::questID), ElementsAre(QuestID::WinBattles, QuestID::Merge2Stars));
}

TEST_F(QuestsTest, ARemovedQuestIsDroppedWhenItsListIsShown) {
    Campaign().OverrideActiveQuests({Quest(QuestID::WinBattles, 1), Quest(QuestID::GatherMC, 1)});
    // The ID is removed only after the quest became active, as when settings change under a
    // running quest. Showing the list is what drops it.
    game->GameSettings().quest->removedQuestIDs = {QuestID::WinBattles};
    Quests().ShowQuests(QuestType::Campaign);
    EXPECT_THAT(Each(Campaign(), &QuestState::questID), ElementsAre(QuestID::GatherMC));
}

TEST_F(QuestsTest, ARemoteRowTunesOnlyTheCatalogueOfItsType) {
    const std::int64_t authored = Campaign().GetAvailableQuestData(QuestID::GatherMC)->questAmount;
    // The GatherMC row is of type Event, so the campaign quest of the same ID must keep its
    // authored amount. That amount is read before the relaunch that takes in these settings.
    platform.RemoteConfig().served["questController_settings"] = R"({"remoteSettings": {
        "timeSpan": {"ticks": 1}, "everyCampaignQuestShouldGiveLootbox": true, "difficulty": [
        {"quest": "WinBattles", "type": "Campaign", "baseAmount": 77},
        {"quest": "GatherMC", "type": "Event", "baseAmount": 78},
        {"quest": "ReachRating", "type": "Event", "baseAmount": 79}]}})";
    Relaunch();
    EXPECT_EQ(Campaign().GetAvailableQuestData(QuestID::WinBattles)->questAmount, 77);
    EXPECT_EQ(Campaign().GetAvailableQuestData(QuestID::GatherMC)->questAmount, authored);
    EXPECT_EQ(Arena().GetAvailableQuestData(QuestID::ReachRating)->questAmount, 79);

    const std::int64_t gems = game->HardCurrency().Current();
    // The goal of 0 makes the quest claimable at once. Its 5 gems must not arrive, because the
    // settings above make every campaign quest give a lootbox.
    Campaign().OverrideActiveQuests({Quest(QuestID::WinBattles, 0, {RewardType::Currency_Hard, 5})});
    EXPECT_TRUE(Quests().TryCompleteQuest(QuestID::WinBattles, nullptr));
    EXPECT_EQ(game->HardCurrency().Current(), gems) << "a lootbox takes the reward's place";
}

// The game starts in the campaign, so the first arena win counts for nothing and no arena quest is
// added. After the switch it is the other way round: the 30 coins leave the campaign quest at 0,
// while the arena counts its win and fills up to three quests.
TEST_F(QuestsTest, OnlyTheCurrentModesQuestsAreDrawnAndCounted) {
    Campaign().OverrideActiveQuests({Quest(QuestID::GatherMC, 99)});
    Arena().GenerateQuest(QuestID::Arena_WinBattle);
    Arena().OnBattleWon();
    FillPlaces();
    EXPECT_THAT(Each(Arena(), &QuestState::progress), ElementsAre(0));

    game->GameMode().SetCurrentGameMode(GameModeType::MultiplayerEvent);
    game->MediumCurrency().Gain(30, "Test");
    Arena().OnBattleWon();
    FillPlaces();
    EXPECT_EQ(Campaign().GetQuestState(QuestID::GatherMC)->progress, 0);
    EXPECT_THAT(Each(Arena(), &QuestState::progress), ElementsAre(1, 0, 0));
}

TEST_F(QuestsTest, ARatingQuestFollowsTheRatingUntilItIsReached) {
    Arena().GenerateQuest(QuestID::ReachRating);
    const int goal = Arena().ActiveQuests().front().goal;
    // Progress is the rating itself, not a sum: it falls from 50 to 20, and -5 is raised to 0.
    // Once the goal is reached it stays there, so a later rating of 1 cannot take back a quest
    // waiting to be claimed.
    for (const auto& [rating, progress] : {std::pair(50, 50), {20, 20}, {-5, 0}, {goal, goal}, {1, goal}}) {
        Arena().UpdateQuests({.type = QuestProgressType::EventRatingModified, .progressAmount = rating});
        EXPECT_EQ(Arena().ActiveQuests().front().progress, progress);
        EXPECT_EQ(Arena().HasQuestsToClaim(), progress == goal);
    }
}

// The rank matters only for quests that the settings list for it. ReachRating gives the league box
// at Silver, but the small one without a rank, as Arena_WinBattle does even at Silver.
TEST_F(QuestsTest, OnlyListedArenaQuestsPayByRank) {
    const auto box = [&](QuestID id, EventRankType rank) {
        return EventQuestController::GetRewardDefinition(id, Arena().Settings(), rank).LootboxId();
    };
    EXPECT_EQ(box(QuestID::ReachRating, EventRankType::Silver), LootboxID::Event_League_2);
    EXPECT_EQ(box(QuestID::ReachRating, EventRankType::None), LootboxID::Event_small);
    EXPECT_EQ(box(QuestID::Arena_WinBattle, EventRankType::Silver), LootboxID::Event_small);
}

TEST_F(QuestsTest, ANewEventEmptiesTheShownListAndTheSave) {
    // The save is found by this name, so a change to it would lose the arena quests players
    // already have.
    EXPECT_EQ(Arena().PersistedFieldName(), "Event_Slot0Event_ArenaQuestController");
    Arena().GenerateQuest(QuestID::Arena_WinBattle);
    Relaunch();
    // Which list is shown is not saved: after a relaunch there is none until ShowQuests picks one.
    EXPECT_EQ(Quests().ActiveQuests(), nullptr);
    Quests().ShowQuests(QuestType::Event);
    EXPECT_EQ(Quests().ActiveQuests()->size(), 1u);

    int changes = 0;
    Quests().onActiveQuestsChanged.AddListener(game.Get(), [&changes] { ++changes; });
    Campaign().OverrideActiveQuests({});
    Arena().OnEventStateChanged();
    // Two lists are changed but one announcement is expected, since only the arena's list is on
    // show.
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(Quests().ActiveQuests()->empty());

    Relaunch();
    EXPECT_TRUE(Arena().ActiveQuests().empty());
}

} // namespace
