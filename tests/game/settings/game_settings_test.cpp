/*
 * Pins the default enemy settings at the points where number, stars and level begin to grow,
 * sampling the random ones.
 */
#include "game/settings/game_settings.h"

#include "support/engine_test.h"

using EnemySettingsTest = EngineTest;

TEST_F(EnemySettingsTest, TheFirstRunGrowsInNumberThenStarsThenLevel) {
    const GameSettings::EnemySettings enemy;
    EXPECT_EQ(enemy.GetEnemyNumber(2), 3);
    EXPECT_EQ(enemy.GetEnemyNumber(3), 4);
    EXPECT_EQ(enemy.GetEnemyNumber(10), 6);

    // Gives the fraction of 4000 draws that equal the value. For a chance of 0.1 the standard
    // deviation is about 0.005, so a tolerance of 0.02 rarely fails by luck.
    const auto share = [](const std::function<int()>& draw, int value) {
        int count = 0;
        for (int i = 0; i < 4000; ++i) count += draw() == value;
        return count / 4000.0;
    };
    EXPECT_EQ(share([&] { return enemy.GetEnemyStars(4); }, 1), 1);
    EXPECT_NEAR(share([&] { return enemy.GetEnemyStars(5); }, 3), 0.1, 0.02);
    EXPECT_NEAR(share([&] { return enemy.GetEnemyStars(17); }, 2), 0.3, 0.03);
    EXPECT_EQ(share([&] { return enemy.GetEnemyLevel(10); }, 1), 1);
    EXPECT_NEAR(share([&] { return enemy.GetEnemyLevel(11); }, 2), 0.2, 0.03);
}
