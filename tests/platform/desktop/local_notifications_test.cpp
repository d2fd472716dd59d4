#include "platform/desktop/local_notifications.h"

#include <gmock/gmock.h>

#include "platform/file_writer.h"
#include "platform/files.h"
#include "platform/scripted/scripted_devices.h"
#include "platform/scripted/temporary_folder.h"

namespace fs = std::filesystem;

namespace {

class LocalNotificationsTest : public testing::Test {
protected:
    int ScheduleOne(LocalNotifications& notifications) {
        return notifications.Schedule({.title = "come back", .fireTime = clock.UtcNow() + 3600}, "main", {});
    }

    TemporaryFolder folder;
    fs::path file = folder.Path() / "notification_centre.json";
    ScriptedClock clock;
    FileWriter writer;
};

} // namespace

// Another account's file, or a failing disk, is no sign of damage: nothing may take the file's place.
TEST_F(LocalNotificationsTest, AFileThatCannotBeOpenedIsLeftAsItIs) {
    fs::create_directories(file / "inside"); // read(2) gives EISDIR, as it gives EACCES for another account's file
    LocalNotifications notifications(folder.Path(), clock, writer);
    ScheduleOne(notifications);
    writer.WaitForAll();
    EXPECT_EQ(writer.TakeFailure(file), std::nullopt) << "not even tried";
    EXPECT_TRUE(fs::is_directory(file / "inside"));
    EXPECT_FALSE(fs::exists(file.string() + ".unreadable-1"));
}
