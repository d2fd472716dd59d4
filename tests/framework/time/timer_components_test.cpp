#include "framework/time/timed_combo_counter.h"
#include "framework/time/ui_timer.h"
#include "support/engine_test.h"

namespace {

using TimerComponentsTest = EngineTest;
using testing::ElementsAre;

TEST_F(TimerComponentsTest, ATimerPublishesAClampedFraction) {
    UITimer& timer = Node::Create("Timer").Add<UITimer>();
    std::vector<float> fractions;
    timer.onLerpChange.AddListener([&](float fraction) { fractions.push_back(fraction); });
    timer.SetCurrent(2);
    timer.SetMax(8);
    timer.SetCurrent(9);
    EXPECT_THAT(fractions, ElementsAre(0, 0.25f, 1));
}

TEST_F(TimerComponentsTest, AComboStartsAtItsStartAndFallsToItsMinimumWhenTimeRunsOut) {
    auto& combo = Node::Create("Combo").Add<TimedComboCounter>();
    std::vector<int> scores;
    std::vector<bool> running;
    combo.onComboCounterChange.AddListener([&](int score) { scores.push_back(score); });
    combo.onIsRunning.AddListener([&](bool value) { running.push_back(value); });
    combo.Initialize({1, 0, 2}, {2, 1, 6});

    combo.AddComboScore(3);
    combo.AddComboScore(30);
    combo.AddTime(5);
    Run(1.9f);
    EXPECT_THAT(scores, ElementsAre(2, 6));
    Run(1);
    EXPECT_THAT(scores, ElementsAre(2, 6, 1));

    combo.AddTime(0.5f);
    EXPECT_EQ(combo.ComboTimer(), 1.5f);
    EXPECT_EQ(combo.ComboScore(), 2);
    EXPECT_THAT(running, ElementsAre(false, true, false, true));
}

} // namespace
