#include "platform/scripted/scripted_platform.h"

#include <gmock/gmock.h>

TEST(ScriptedPlatform, ARelaunchKeepsOnlyWhatWasFlushed) {
    const TemporaryFolder folder;
    ScriptedPlatform inMemory;
    ScriptedPlatform onDisk(folder.Path());

    for (ScriptedPlatform* platform : {&inMemory, &onDisk}) {
        platform->Preferences().SetInt("level", 1);
        platform->Preferences().Flush();
        platform->Preferences().SetInt("level", 2);
        platform->Pictures().Download("https://example.org/a.png", [](auto&) { ADD_FAILURE() << "A stale answer"; });

        platform->Relaunch();
        platform->Poll();
        EXPECT_EQ(platform->Preferences().GetInt("level"), 1);
    }
}
