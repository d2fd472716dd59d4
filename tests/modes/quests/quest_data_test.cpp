/*
 * Checks the goals that QuestData works out for new quests. Campaign goals depend on the world and
 * arena goals on the current rating, so each table pairs one of these inputs with the goal
 * expected. Small hand-made rows show the rounding, extreme rows show where the goal stops, and
 * the last table pins the goals of the authored rows.
 */
#include "modes/quests/quest_data.h"

#include <climits>
#include <vector>

#include <gtest/gtest.h>

#include "support/engine_test.h"

// The rows fit base x (1 + multiplier x (world + 1)), rounded to the nearest five. For base 10 and
// 0.25, world 2 gives 17.5 and so 20, and world 4 gives 22.5 and so 25. World 0 keeps the base as
// it is.
TEST(QuestGoals, GrowWithTheWorldInFivesAndRoundAHalfUp) {
    struct Case {
        int base;
        float multiplier;
        int world;
        int goal;
    };
    // In the last row a multiplier of 0 leaves the base of 2 unrounded; the nearest five would be
    // 0, a goal met from the start.
    for (const Case& row : {Case{10, 0.25f, 0, 10}, Case{10, 0.25f, 1, 15}, Case{10, 0.25f, 2, 20},
                            Case{10, 0.25f, 3, 20}, Case{10, 0.25f, 4, 25}, Case{2, 0, 1, 2}}) {
        const QuestData data{
            .questID = QuestID::WinBattles, .difficultyMultiplier = row.multiplier, .questAmount = row.base};
        EXPECT_EQ(data.GetInitialCampaignQuestState(row.world, {}).goal, row.goal) << row.base << " in " << row.world;
    }
}

TEST(QuestGoals, ARatingGoalIsTheFirstStepAboveTheRating) {
    QuestData data{.questID = QuestID::ReachRating, .questAmount = 100};
    // With these numbers the steps above the base of 100 are 25 apart. A rating that sits on a
    // step gets the next one, 275 to 300, so a new quest is never complete at once.
    for (const auto& [rating, goal] : {std::pair(99, 100), {100, 125}, {260, 275}, {275, 300}}) {
        const QuestState quest = data.GetInitialEventQuestState(rating, {});
        EXPECT_EQ(std::pair(quest.progress, quest.goal), std::pair(rating, goal));
    }

    // Without a multiplier there is no step to climb by, so the goal is the rating plus one.
    data.difficultyMultiplier = 0;
    EXPECT_EQ(data.GetInitialEventQuestState(260, {}).goal, 261);
}

// A remote row may hold any amount or multiplier: the goal then stops at the most an int holds.
TEST(QuestGoals, ADamagedRemoteRowGivesTheLargestGoalInsteadOfOverflowing) {
    struct Case {
        QuestID quest;
        int base;
        float multiplier;
        int worldOrRating;
        int goal;
    };
    // The first row would come to 2,000,000,000 x 2.5, far above an int. A hugely negative
    // multiplier falls back to the base, and a negative base for a rating still gives a goal one
    // above the rating.
    const Case cases[] = {
        {QuestID::WinBattles, 2'000'000'000, 0.25f, 5, INT_MAX},
        {QuestID::WinBattles, 10, 1e30f, 1, INT_MAX},
        {QuestID::WinBattles, 2'000'000'000, 1e30f, 1, INT_MAX},
        {QuestID::WinBattles, 10, -1e30f, 1, 10},
        {QuestID::ReachRating, 2'000'000'000, 0.5f, 2'100'000'000, INT_MAX},
        {QuestID::ReachRating, 200, 1e30f, 300, INT_MAX},
        {QuestID::ReachRating, INT_MIN, 0.5f, 1000, 1001},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message() << row.base << " x " << row.multiplier << " at " << row.worldOrRating);
        const QuestData data{.questID = row.quest, .difficultyMultiplier = row.multiplier, .questAmount = row.base};
        const QuestState quest = row.quest == QuestID::ReachRating
                                     ? data.GetInitialEventQuestState(row.worldOrRating, {})
                                     : data.GetInitialCampaignQuestState(row.worldOrRating, {});
        EXPECT_EQ(quest.goal, row.goal);
    }
}

class AuthoredQuestGoals : public EngineTest {};

// The goals of the rows as authored when the goal's computation was made safe, as players have had them; a safer
// computation must not move one of them.
TEST_F(AuthoredQuestGoals, StayAsTheyWere) {
    const struct {
        QuestID quest;
        bool inTheArena;
        std::int64_t base;
        float multiplier;
        std::vector<int> goals; // in the worlds from 0 to 10, or at the ratings below
    } rows[] = {
        {QuestID::WinBattles, false, 5, 0.25f, {5, 10, 10, 10, 10, 15, 15, 15, 15, 20, 20}},
        {QuestID::ReachRoundInWorld, false, 5, 0.2f, {5, 5, 10, 10, 10, 10, 10, 15, 15, 15, 15}},
        {QuestID::DefeatEnemies, false, 25, 0.4f, {25, 45, 55, 65, 75, 85, 95, 105, 115, 125, 135}},
        {QuestID::GatherMC, false, 100, 0.5f, {100, 200, 250, 300, 350, 400, 450, 500, 550, 600, 650}},
        {QuestID::DefeatSpecificEnemies, false, 10, 0.25f, {10, 15, 20, 20, 25, 25, 30, 30, 35, 35, 40}},
        {QuestID::Merge2Stars, false, 5, 0.25f, {5, 10, 10, 10, 10, 15, 15, 15, 15, 20, 20}},
        {QuestID::Merge3Stars, false, 2, 0.25f, {2, 5, 5, 5, 5, 5, 5, 5, 5, 5, 10}},
        {QuestID::Arena_ChallengePlayer, true, 5, 0, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5}},
        {QuestID::Arena_WinBattle, true, 3, 0, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3}},
        {QuestID::ReachRating, true, 200, 0.5f, {200, 200, 300, 300, 300, 400, 400, 1100, 4400, 100100}},
    };
    // The values lie on both sides of the base of 200 and of the step at 300, where an off-by-one
    // would show: 199 gives 200, 200 gives 300, and 299 still gives 300.
    const int ratings[] = {0, 199, 200, 201, 299, 300, 350, 1000, 4321, 100000};
    for (const auto& row : rows) {
        SCOPED_TRACE(EnumName(row.quest));
        const QuestData data{.questID = row.quest,
                             .difficultyMultiplier = row.multiplier,
                             .questAmount = row.base,
                             .possibleTypes = {UnitType::Melee}};
        std::vector<int> found;
        if (row.inTheArena) {
            for (const int rating : ratings) found.push_back(data.GetInitialEventQuestState(rating, {}).goal);
        } else {
            for (int world = 0; world <= 10; ++world)
                found.push_back(data.GetInitialCampaignQuestState(world, {}).goal);
        }
        EXPECT_EQ(found, row.goals);
    }
}
