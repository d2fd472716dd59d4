#include "modes/quests/quest_data.h"

#include <gtest/gtest.h>

TEST(QuestGoals, GrowWithTheWorldInFivesAndRoundAHalfUp) {
    struct Case {
        int base;
        float multiplier;
        int world;
        int goal;
    };
    for (const Case& row : {Case{10, 0.25f, 0, 10}, Case{10, 0.25f, 1, 15}, Case{10, 0.25f, 2, 20},
                            Case{10, 0.25f, 3, 20}, Case{10, 0.25f, 4, 25}, Case{2, 0, 1, 2}}) {
        const QuestData data{
            .questID = QuestID::WinBattles, .difficultyMultiplier = row.multiplier, .questAmount = row.base};
        EXPECT_EQ(data.GetInitialCampaignQuestState(row.world, {}).goal, row.goal) << row.base << " in " << row.world;
    }
}

TEST(QuestGoals, ARatingGoalIsTheFirstStepAboveTheRating) {
    QuestData data{.questID = QuestID::ReachRating, .questAmount = 100};
    for (const auto& [rating, goal] : {std::pair(99, 100), {100, 125}, {260, 275}, {275, 300}}) {
        const QuestState quest = data.GetInitialEventQuestState(rating, {});
        EXPECT_EQ(std::pair(quest.progress, quest.goal), std::pair(rating, goal));
    }

    data.difficultyMultiplier = 0;
    EXPECT_EQ(data.GetInitialEventQuestState(260, {}).goal, 261);
}
