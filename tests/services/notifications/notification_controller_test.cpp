/*
 * Runs the notification controller in a launched core on a simulated platform and compares what
 * the system holds, what the controller counts as pending and what its file contains. A test picks
 * a mode, schedules by seconds from now, then moves the clock, takes focus away or restarts the
 * app. Losing focus hands a queue over to the system and gets the file written, so checks of
 * either come after it. Settings reach the controller through a launch, so a test changes them
 * before LaunchIn.
 */
#include "services/notifications/notification_controller.h"

#include "engine/time/device_time.h"
#include "platform/files.h"
#include "services/services_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

namespace {

class NotificationTest : public ServicesTest {
protected:
    void AddServices(Core& core) override {
        auto creator = std::make_unique<NotificationServiceCreator>();
        creator->settings = settings;
        core.serviceCreators.push_back(std::move(creator));
    }

    static NotificationController& Service() { return *Core::GetService<NotificationController>(); }

    void LaunchIn(OperatingMode mode) {
        // Local time is two hours ahead of UTC, so code that mixed the two would be 7200 seconds
        // out and miss the expected deliveries.
        platform.Clock().utcOffset = 2 * TimeSpan::ticksPerHour;
        settings.mode = mode;
        Launch();
        // Without permission Schedule returns null. Relaunch does not come through here, so a
        // permission found after it was kept from the run before.
        Service().SetNotificationPermission(true);
    }

    static std::shared_ptr<PendingNotification> Schedule(std::string title, double seconds,
                                                         std::optional<int> badge = {}) {
        const NotificationHandle notification = Service().CreateNotification();
        notification->SetTitle(std::move(title));
        notification->SetBadgeNumber(badge);
        notification->SetDeliveryTime(DeviceTime::LocalNow().AddSeconds(seconds));
        return Service().ScheduleNotification(notification);
    }

    // Titles, each followed by its badge number if it has one.
    std::vector<std::string> InSystem() {
        std::vector<std::string> titles;
        for (const auto& [record, id, channel] : platform.Notifications().Scheduled()) {
            // A negative number means no badge and adds nothing, while a badge of 0 is shown, as
            // in "numbered0".
            titles.push_back(record.title + (record.number < 0 ? "" : std::to_string(record.number)));
        }
        return titles;
    }

    std::filesystem::path File() const { return platform.DataFolder() / "notifications.bin"; }
    // The file is written in the background.
    std::optional<std::string> Written() {
        platform.Writer().Wait(File());
        return Files::Read(File());
    }

    NotificationSettings settings = NotificationServiceCreator().settings;
};

TEST_F(NotificationTest, SurviveARestartAndAreHeardOfWhenTheyArrive) {
    LaunchIn(OperatingMode::NoQueue);
    Schedule("soon", 60);
    Schedule("later", 600);
    Service().CancelNotification(*Schedule("never", 90)->Notification->Id());
    EXPECT_THAT(InSystem(), ElementsAre("soon", "later"));
    app->SetFocused(false);

    // At 120 seconds "soon" (60) has passed and "later" (600) is still ahead, so one entry is
    // pending after the restart. The one that arrived while the app was closed is displayed but
    // not reported to the listener.
    platform.Clock().Advance(120);
    Relaunch();
    EXPECT_TRUE(Service().IsAllowedToSendNotification());
    EXPECT_THAT(Service().PendingNotifications, SizeIs(1));
    std::vector<std::string> delivered;
    Service().LocalNotificationDelivered.AddListener(
        [&](const PendingNotification& entry) { delivered.push_back(entry.Notification->Title()); });
    Step();
    EXPECT_THAT(delivered, IsEmpty());
    platform.Clock().Advance(600);
    Step();
    EXPECT_THAT(delivered, ElementsAre("later"));
    EXPECT_THAT(platform.Notifications().Displayed(), SizeIs(2));

    Schedule("refused", 60);
    // Withdrawing permission also clears what was already scheduled and what is on display.
    Service().SetNotificationPermission(false);
    EXPECT_EQ(Schedule("too late", 60), nullptr);
    EXPECT_THAT(InSystem(), IsEmpty());
    EXPECT_THAT(platform.Notifications().Displayed(), IsEmpty());
}

TEST_F(NotificationTest, AQueueIsHandedOverWithBadgesInDeliveryOrder) {
    LaunchIn(OperatingMode::QueueAndClear);
    Schedule("c", 3 * 3600);
    Schedule("a", 3600);
    Schedule("b", 2 * 3600);
    // One second ahead is too near to be handed over, and it uses up no badge number: "a" still
    // gets 1.
    Schedule("imminent", 1);
    EXPECT_THAT(InSystem(), IsEmpty());
    app->SetFocused(false);
    EXPECT_THAT(InSystem(), UnorderedElementsAre("a1", "b2", "c3"));

    app->SetFocused(true);
    Schedule("plain", 60);
    // A single badge set by hand turns the automatic numbering off for the whole queue, so "plain"
    // stays without a number.
    Schedule("numbered", 90, 0);
    app->SetFocused(false);
    EXPECT_THAT(InSystem(), UnorderedElementsAre("plain", "numbered0"));
}

TEST_F(NotificationTest, OnlyMarkedOnesThatAreStillAheadOutliveTheClearing) {
    LaunchIn(OperatingMode::QueueClearAndReschedule);
    Schedule("unmarked", 600);
    Schedule("past", 60)->Reschedule = true;
    Schedule("kept", 600)->Reschedule = true;
    int expired = 0;
    Service().LocalNotificationExpired.AddListener([&] { ++expired; });
    app->SetFocused(false);
    platform.Clock().Advance(120);
    // The second trip shows that "kept" is still marked after being rescheduled once, and that
    // "past", due at 60 seconds and found expired at 120, is reported a single time.
    for (int trip = 0; trip < 2; ++trip) {
        app->SetFocused(true);
        app->SetFocused(false);
    }
    EXPECT_EQ(expired, 1);
    // Only the title is matched, since the queue may add a badge number after it.
    EXPECT_THAT(InSystem(), ElementsAre(HasSubstr("kept")));
}

TEST_F(NotificationTest, TheFileHasItsLayout) {
    LaunchIn(OperatingMode::NoQueue);
    app->SetFocused(false);
    EXPECT_EQ(Written(), std::string(5, '\0'));

    app->SetFocused(true);
    const NotificationHandle notification = Service().CreateNotification();
    notification->SetId(7);
    // A length of 128 or more takes two bytes in the file: 200 is 72 + 1 * 128, written as 72 with
    // the high bit set (0xc8) and then 1.
    notification->SetTitle(std::string(200, 'A'));
    notification->SetGroup("ch");
    notification->SetBadgeNumber(std::nullopt);
    // Eight different bytes make their order visible: the file has to hold them lowest first, 8
    // down to 1.
    notification->SetDeliveryTime(DateTime(0x0102030405060708));
    Service().ScheduleNotification(notification);
    app->SetFocused(false);
    // Built from character lists because a string literal would end at its first zero byte.
    const std::string head{0, 1, 0, 0, 0, 1, 7, 0, 0, 0, '\xc8', 1};
    const std::string tail{0, 0, 2, 'c', 'h', 0, 8, 7, 6, 5, 4, 3, 2, 1};
    EXPECT_EQ(Written(), head + std::string(200, 'A') + tail);
}

TEST_F(NotificationTest, ADamagedFileCostsOnlyWhatFollowsTheDamage) {
    LaunchIn(OperatingMode::NoQueue);
    Schedule("one", 600);
    Schedule("two", 600);
    app->SetFocused(false);
    const std::string whole = *Written();
    // Ends just before the first title's length: five bytes at the head of the file, one before
    // the id and four of the id. What a case appends is therefore read as that length.
    const std::string counted = whole.substr(0, 10);

    // In order: an empty file; the last byte cut off, which costs the second entry; a count far
    // above the two entries present, which are both still read; a title length of 2147483647; a
    // length whose bytes never end; and a delivery time whose highest byte makes it too large.
    const std::pair<std::string, size_t> cases[] = {
        {"", 0},
        {whole.substr(0, whole.size() - 1), 1},
        {whole.substr(0, 1) + "\xff\xff\xff\x7f" + whole.substr(5), 2},
        {counted + "\xff\xff\xff\xff\x07", 0},
        {counted + std::string(20, '\xff'), 0},
        {whole.substr(0, whole.size() - 1) + "\x7f", 1},
    };
    for (const auto& [bytes, survivors] : cases) {
        Files::Replace(File(), bytes);
        Relaunch();
        EXPECT_THAT(TakeLoggedErrors(), SizeIs(1));
        EXPECT_THAT(Service().PendingNotifications, SizeIs(survivors));
        EXPECT_TRUE(Service().IsAllowedToSendNotification());
        // Written anew with what could be read, so the next start meets no damage.
        Relaunch();
        EXPECT_THAT(TakeLoggedErrors(), IsEmpty()) << testing::PrintToString(bytes);
        EXPECT_THAT(Service().PendingNotifications, SizeIs(survivors));
    }
}

// Another account's file, or a failing disk, is no sign of damage: it is not written over while it cannot be read.
TEST_F(NotificationTest, AFileThatCannotBeOpenedIsLeftAsItIs) {
    // Has to exist before the launch, because the controller reads the file while it starts and
    // logs its first message then.
    std::filesystem::create_directories(File() / "inside"); // read(2) gives EISDIR, as it gives EACCES for another's
    LaunchIn(OperatingMode::NoQueue);
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("left as it is")));
    Schedule("soon", 60);
    app->SetFocused(false);
    app->SetFocused(true);
    // One message from the whole focus trip means that reading was tried again and writing was not
    // tried at all.
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("left as it is"))) << "and no failed write";
    EXPECT_TRUE(std::filesystem::is_directory(File() / "inside"));
}

TEST_F(NotificationTest, WithoutChannelsNothingIsScheduled) {
    settings.androidChannels.reset();
    LaunchIn(OperatingMode::NoQueue);
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("There is no Channels")));
    EXPECT_EQ(Schedule("lost", 60), nullptr);
    // Nothing is expected of this trip except that it passes without an exception or a logged
    // failure that stops the test.
    app->SetFocused(false);
    app->SetFocused(true);

    EXPECT_THROW(Service().Initialize(nullptr, {}), std::logic_error);
    // A controller that was never initialised refuses to create a notification instead of
    // returning null.
    EXPECT_THROW(NotificationController(settings).CreateNotification(), std::logic_error);
}

// Only the hours are compared. At 8:10 the 9:30 delivery falls on the same day, but at 9:05 it
// moves to the next one, although 9:30 is still 25 minutes away.
TEST(NotificationData, ATimeOfDayInThisHourOrAnEarlierOneMeansTomorrow) {
    const NotificationData data{.DateTimeDelivery = {9, 30}};
    EXPECT_EQ(data.DeliveryTimeFrom({2025, 3, 3, 8, 10}), DateTime(2025, 3, 3, 9, 30));
    EXPECT_EQ(data.DeliveryTimeFrom({2025, 3, 3, 9, 5}), DateTime(2025, 3, 4, 9, 30));
    EXPECT_EQ(data.DeliveryTimeFrom({2025, 3, 3, 23, 10}), DateTime(2025, 3, 4, 9, 30));
}

} // namespace
