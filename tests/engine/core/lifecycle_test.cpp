/*
 * Drives the application through pause, resume, focus and quit, by platform events and by direct
 * calls, and checks that preferences reach storage on the way. Events are pushed first and take
 * effect on the next Step, while SetPaused and Quit flush without one. The last test uses real
 * files and builds its own platform and application instead of the fixture's.
 */
#include <filesystem>

#include "platform/desktop/preferences_file.h"
#include "platform/files.h"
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
    // Even a paused application has to handle events, or the system could not make it quit.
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

TEST(LifecycleOnDiskTest, AQuitThatReportsAnEarlierFailedWriteStillWaitsForTheWriteItHandsOver) {
    const TemporaryFolder folder;
    // Where the preferences' next content is written first: while it is taken, as on a full disk, no write lands.
    const std::filesystem::path inTheWay = folder.Path() / "preferences.json.tmp";
    // The child keeps the folder non-empty, so neither a file write nor a plain remove can clear
    // the path.
    std::filesystem::create_directories(inTheWay / "full");
    ScriptedPlatform platform(folder.Path());
    Application app(platform);
    platform.Preferences().SetInt("volume", 1);
    platform.Preferences().Flush();
    // The first write has to fail before room is made, or it could land late and leave no error to
    // report.
    platform.Writer().WaitForAll();

    platform.Preferences().SetInt("volume", 2);
    std::filesystem::remove_all(inTheWay); // room again
    app.Quit();
    EXPECT_THAT(TakeLoggedErrors(), testing::ElementsAre(testing::HasSubstr("cannot")));
    // As another program finds the folder once the game has quit.
    EXPECT_EQ(PreferencesFile(folder.Path()).GetInt("volume"), 2);
}
