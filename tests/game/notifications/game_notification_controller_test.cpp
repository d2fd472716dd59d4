/*
 * Checks when reminders are scheduled, refused or moved, and how often the player is asked to
 * allow them. Trips to the background are played as lifecycle events, and the results are read
 * from the simulated platform's list of scheduled notifications. The permission decides whether
 * anything gets there.
 */
#include "game/notifications/game_notification_controller.h"

#include "engine/format/format.h"
#include "game/game_test.h"
#include "game/settings/game_settings.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class Reminders : public GameTest {
protected:
    GameNotificationController& Controller() { return game->Notifications(); }

    void SetAway(bool away) {
        // Leaving loses the focus before the pause, and coming back resumes before the focus
        // returns, so the two orders mirror each other.
        platform.Input().Push(away ? LifecycleEvent::FocusLost : LifecycleEvent::Resumed);
        platform.Input().Push(away ? LifecycleEvent::Paused : LifecycleEvent::FocusGained);
        Step();
    }

    std::vector<std::string> Scheduled() {
        std::vector<std::string> lines;
        for (const PostedNotification& posted : platform.Notifications().Scheduled()) {
            lines.push_back(Format("{0:dd HH:mm} {1}", DateTime(posted.record.fireTime), posted.record.title));
        }
        return lines;
    }
};

TEST_F(Reminders, AreScheduledOnceForEachTripToTheBackgroundIfAllowed) {
    // Removes the game's own reminders, so that the list holds nothing but the ones asked for
    // here.
    Controller().onStartNotifications.RemoveAllListeners();
    Controller().onStartNotifications.AddListener([this] {
        // Half past eleven at night is too late to disturb the player, so this one is expected on
        // the 4th at 08:00. The one of type Invalid has no texts and must not appear.
        Controller().ScheduleNotification(NotificationType::ShopFreeGiftBox, {2025, 3, 3, 23, 30});
        Controller().ScheduleNotification(NotificationType::Invalid, {2025, 3, 3, 15, 0});
    });
    SetAway(true);
    EXPECT_THAT(Scheduled(), IsEmpty());

    Controller().PermissionPromptReply(true);
    for (int trip = 0; trip < 2; ++trip) {
        SetAway(false);
        // The second trip must replace the reminder of the first; otherwise the list would hold
        // two.
        SetAway(true);
        EXPECT_THAT(Scheduled(), ElementsAre("04 08:00 Your gift is here"));
    }
    // Withdrawing the permission also takes back what is already scheduled.
    Controller().PermissionPromptReply(false);
    EXPECT_THAT(Scheduled(), IsEmpty());
}

TEST_F(Reminders, OneForThePresentIsRefused) {
    Controller().PermissionPromptReply(true);
    // A time equal to now is not in the future: the reminder is dropped and an error logged.
    Controller().ScheduleNotification(NotificationType::ArenaEnergyFull, GameController::CurrentTimeLocal());
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("was prevented. [ArenaEnergyFull at ")));
    EXPECT_THAT(Scheduled(), IsEmpty());
}

TEST_F(Reminders, ThePermissionIsAskedForFourTimesAtMost) {
    // Starting at 3, the prompt of the first launch is the fourth. The second launch asks again
    // and the count, which is kept across the restart, stays at 4.
    Controller().SetPermissionPromptCount(3);
    for (int launch = 0; launch < 2; ++launch) {
        Controller().OpenPermissionPrompt();
        Run(1);
        Relaunch();
        EXPECT_EQ(Controller().PermissionPromptCount(), 4);
    }
}

TEST_F(Reminders, EveryTypeHasItsTextsAndKeepsOutOfTheNight) {
    const GameNotificationSettings& settings = *game->GameSettings().notification;
    for (const NotificationType type : EnumValues<NotificationType>()) {
        EXPECT_EQ(settings.GetNotification(type) != nullptr, type != NotificationType::Invalid);
    }

    const DateTime morning(2025, 3, 4, 8, 0);
    // The night runs from 22:00 up to 08:00: 21:59 stays, 22:00 moves to the next day, 06:15 moves
    // to the same day's morning, and 08:00 itself stays.
    const std::pair<DateTime, DateTime> cases[] = {
        {{2025, 3, 3, 21, 59}, {2025, 3, 3, 21, 59}},
        {{2025, 3, 3, 22, 0}, morning},
        {{2025, 3, 4, 6, 15}, morning},
        {morning, morning},
    };
    for (const auto& [wanted, delivered] : cases) EXPECT_EQ(settings.GetAppropriateDeliveryTime(wanted), delivered);
}

} // namespace
