/*
 * Checks the campaign's rules on hand-made data, without playing a run: the power of a round, the
 * choice and level of its enemies, the merging of remote stages and the rewards of chests. Most
 * expectations are worked out from the defaults of StageData, so a changed default shows up here
 * as a wrong number. Rounds count from zero and the messages count battles from one, while chest
 * rewards number their worlds from one.
 */
#include <set>

#include "modes/campaign/campaign_settings.h"
#include "modes/campaign/treasure_chest_settings.h"
#include "support/engine_test.h"
#include "support/logged_errors.h"

using testing::ElementsAre;
using testing::HasSubstr;

using CampaignDataTest = EngineTest;

TEST_F(CampaignDataTest, ThePowerFollowsTheCurveAndLossesLowerItsEnd) {
    const AnimationCurve straight = AnimationCurve::Linear(0, 0, 1, 1);
    StageData stage;
    const struct {
        int length, round, adjustment, power;
    } cases[] = {
        {20, 2, 0, 0},    {20, 3, 0, 50},    {20, 18, 0, 500}, {20, 19, 0, 500},
        {20, 18, 1, 475}, {20, 18, 99, 200}, {5, 3, 0, 50},    {5, 4, 0, 500}, // no rounds to spread the curve over
        {4, 3, 0, 50},
    };
    // Rounds before the third index have no power. In a stage of 20 the curve runs from 50 at
    // round 3 to 500 at round 18, and round 19, the last, stays at its end. One adjustment takes 5
    // percent off that end, 500 to 475, and 99 of them stop at the floor of 200.
    for (const auto& [length, round, adjustment, power] : cases) {
        stage.stageLength = length;
        EXPECT_EQ(CampaignWorldData::GetRoundPower(round, adjustment, straight, stage), power)
            << length << ' ' << round;
    }
    // The first argument counts adjustments, not rounds. At 5 percent each, 500 falls to about 209
    // after 17, still above the floor of 200, and to about 199 after 18.
    EXPECT_TRUE(CampaignWorldData::CanLowerDynamicPower(17, stage));
    EXPECT_FALSE(CampaignWorldData::CanLowerDynamicPower(18, stage));
}

TEST_F(CampaignDataTest, TheAuthorsAidsNumberTheStagesAndLogTheirPowerAndEasings) {
    CampaignWorldData world;
    world.worldName = "Meadows";
    EXPECT_EQ(world.difficultyRating, 1);
    world.stageOrder = {{5, {"a"}}, {2, {"b"}}, {9, {"c"}}};
    // The orders 5, 2 and 9 become 1, 2 and 3, so neither gaps nor a wrong order survive.
    world.UpdateList();
    std::vector<int> orders;
    for (const StageOrder& entry : world.stageOrder) orders.push_back(entry.order);
    EXPECT_THAT(orders, ElementsAre(1, 2, 3));

    DynamicDifficultyData& difficulty = world.stageOrder[1].stage.difficultyData;
    world.stageOrder[1].stage.stageLength = 6;
    world.stageOrder[1].stage.gruntBattles = 1;
    difficulty.initialPower = 100;
    difficulty.finalPower = {100, 200};
    difficulty.powerOffset = Percentage(25);
    LoggedMessages logged(LogType::Log);
    // One grunt battle and the closing battle leave rounds 1 to 4 for the curve, so each round
    // moves a third of the way from 100 to 200. The 133.33 of round 2 is cut to 133, and 25
    // percent of that, 33.25, gives the band from 99.75 to 166.25.
    world.TestPowerCalculation(1, 0, AnimationCurve::Linear(0, 0, 1, 1));
    EXPECT_THAT(logged.messages,
                ElementsAre("Testing Dynamic Power for World: Meadows and adjustment: 0", "Battle 1: 0 [0; 0]",
                            "Battle 2: 100 [75; 125]", "Battle 3: 133 [99.75; 166.25]", "Battle 4: 166 [124.5; 207.5]",
                            "Battle 5: 200 [150; 250]"));

    // Steps compound, and count while the result stays above the minimum of 100. At 25 percent 200
    // goes to 150, 112.5 and 84.4, so two fit; at 50 percent the first step lands on 100 itself,
    // so none does.
    for (const auto& [variation, count] : {std::pair(25, 2), {50, 0}, {10, 6}}) {
        logged.messages.clear();
        difficulty.dynamicVariation = Percentage(variation);
        world.CalculateMaxDynamicAdjustments(1);
        EXPECT_THAT(
            logged.messages,
            ElementsAre(Format("Max amounts of adjustments that can be done before hitting the minimum: {0}", count)))
            << variation;
    }
    // Without a step down the count would never end.
    LoggedMessages warned(LogType::Warning);
    logged.messages.clear();
    difficulty.dynamicVariation = Percentage(0);
    world.CalculateMaxDynamicAdjustments(1);
    EXPECT_THAT(logged.messages, testing::IsEmpty());
    EXPECT_THAT(warned.messages, ElementsAre(HasSubstr("dynamic variation above 0")));
}

TEST_F(CampaignDataTest, ALockedEnemyWaitsForItsRound) {
    const StageData stage{.possibleEnemiesToSpawn = {CardID::E_Orc}, .lockedEnemies = {{5, {CardID::E_Orc}}}};
    // The lock names battles counted from one: battle 5 is round 4. A round earlier nothing is
    // left to choose from, so a grunt stands in and an error is logged.
    EXPECT_EQ(CampaignWorldData::GetEnemyID(4, stage), CardID::E_Orc);
    EXPECT_EQ(CampaignWorldData::GetEnemyID(3, stage), CardID::U_Grunt);
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("so you got Grunts")));
}

TEST_F(CampaignDataTest, RemoteStagesTrimOverwriteAndAppendButNeverEmptyAWorld) {
    CampaignWorldData world;
    const auto apply = [&](std::vector<StageOrder> stages) {
        world.CopyFrom({.stageOrder = std::move(stages)});
        std::string names;
        for (const StageOrder& entry : world.stageOrder) names += entry.stage.stageName;
        return names;
    };
    EXPECT_EQ(apply({{1, {"a"}}, {2, {"b"}}, {9, {"c"}}}), "abc");
    EXPECT_EQ(apply({{1, {"a"}}, {2, {"b"}}, {9, {"d"}}}), "abd"); // again: the stage past the gap is found, not added
    // The stages arrive out of order and are put back by their number, and the third, no longer
    // sent, is dropped. The grunt list of y is cut to its one grunt battle, and the index -3 is
    // held to the first stage.
    EXPECT_EQ(apply({{2, {"x"}}, {1, {"y", 20, 1, {4, 5, 6}}}}), "yx");
    EXPECT_THAT(world.GetStageData(-3).gruntsPerBattle, ElementsAre(4));
    EXPECT_EQ(apply({}), "yx");
}

TEST_F(CampaignDataTest, ChestRoundsPayTheirListedRewardOrTheFallback) {
    const auto coins = [](int amount) {
        RewardDefinition reward;
        reward.amount = amount;
        return reward;
    };
    TreasureChestSettings chests;
    chests.remotableSettings.worldRewards = {{.stages = {{{coins(10), coins(20)}}}, .fallbackReward = coins(7)}};
    const struct {
        int stage, round, amount;
    } cases[] = {{0, 2, 10}, {0, 3, 0}, {0, 5, 20}, {0, 8, 0}, {1, 8, 7}, {1, 9, 0}};
    // Chests stand in every third round, 2, 5 and 8. Stage 0 lists two rewards, so its third chest
    // pays nothing; stage 1 has no list, so its chest in round 8 pays the fallback of 7.
    for (const auto& [stage, round, amount] : cases) {
        EXPECT_EQ(chests.GetReward(1, stage, round, false).value_or(coins(0)).amount, amount) << stage << ' ' << round;
    }
    EXPECT_FALSE(chests.CanReceiveReward(2, 0, 2, false));
}

TEST_F(CampaignDataTest, AnEnemysLevelFollowsItsRarityAndAnExtraLevelOnlyFromTheFirst) {
    StageData stage;
    stage.enemyDifficulty.rareDifficulty.startingLevel = 4;
    const auto levels = [&](int round, CardID id) {
        std::set<int> seen;
        // The rarest result is level 3 at round 13, with a chance of 1.05 - 2 + 1 = 0.05. All 300
        // draws miss it about twice in ten million runs, so the sets are stable although the draws
        // are random.
        for (int draw = 0; draw < 300; ++draw) seen.insert(CampaignWorldData::GetEnemyLevel(round, id, stage));
        return seen;
    };
    EXPECT_THAT(levels(6, CardID::C_Knight), ElementsAre(1)) << "before the level-up round";
    EXPECT_THAT(levels(6, CardID::R_Witch), ElementsAre(4));
    EXPECT_THAT(levels(7, CardID::C_Knight), ElementsAre(1, 2));
    EXPECT_THAT(levels(12, CardID::C_Knight), ElementsAre(1, 2));
    EXPECT_THAT(levels(13, CardID::C_Knight), ElementsAre(2, 3)) << "from x = 1.05 on";
    EXPECT_THAT(levels(12, CardID::R_Witch), ElementsAre(4)) << "a chance of x - level + 1 is never above 0 from 2 on";
}
