#include "support/engine_test.h"

using LifecycleTest = EngineTest;

TEST_F(LifecycleTest, TheSystemsRequestsPauseResumeAndQuitTheApplication) {
    platform.Input().Push(LifecycleEvent::FocusLost);
    platform.Input().Push(LifecycleEvent::Paused);
    Step();
    EXPECT_TRUE(app->IsPaused());
    EXPECT_FALSE(app->IsFocused());

    platform.Input().Push(LifecycleEvent::Resumed);
    platform.Input().Push(LifecycleEvent::FocusGained);
    Step();
    EXPECT_FALSE(app->IsPaused());
    EXPECT_TRUE(app->IsFocused());

    app->SetPaused(true);
    platform.Input().Push(LifecycleEvent::QuitRequested);
    Step();
    EXPECT_TRUE(app->HasQuit());
}

TEST_F(LifecycleTest, PausingAndQuittingFlushThePreferencesAndLogAFailure) {
    platform.Preferences().SetInt("volume", 1);
    app->SetPaused(true);
    platform.Relaunch();
    EXPECT_EQ(platform.Preferences().GetInt("volume"), 1);

    platform.Preferences().SetInt("volume", 2);
    platform.FailPreferenceFlushes(true);
    app->Quit();
    EXPECT_THAT(TakeLoggedErrors(), testing::ElementsAre(testing::HasSubstr("cannot write")));
}
