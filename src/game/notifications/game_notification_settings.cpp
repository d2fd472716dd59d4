/*
 * Looks up a reminder's authored text, writes it onto a platform notification, and keeps delivery
 * times out of the quiet hours. GetAppropriateDeliveryTime asks IsDuringUngodlyHour first and
 * returns a time outside the window unchanged. The two Test methods only log what the real ones
 * answer.
 */
#include "game/notifications/game_notification_settings.h"

#include "engine/format/format.h"
#include "engine/records/data_file.h"
#include "services/notifications/android_notifications.h"

void NotificationSetup::Apply(IGameNotification& notification) const {
    notification.SetTitle(title);
    notification.SetBody(body);
    notification.SetSmallIcon(smallIcon);
    notification.SetLargeIcon(largeIcon);
    // Big text style is set through the Android type only; any other notification keeps the four
    // common fields alone.
    if (auto* android = dynamic_cast<AndroidGameNotification*>(&notification)) {
        android->SetStyle(SystemNotificationStyle::BigText);
    }
}

bool GameNotificationSettings::UngodlyHours::IsDuringUngodlyHour(DateTime time) const {
    const TimeSpan timeOfDay = GetDateIndependentTime(time);
    // The window spans midnight, so either test is enough. With start 22:00 and end 08:00, 23:00
    // passes the second, 07:00 the first, and noon neither.
    return timeOfDay <= end.Span() || timeOfDay >= start.Span();
}

void GameNotificationSettings::UngodlyHours::TestUngodlyHour(DateTime time) const {
    Log::Info(Format("{0} is withing ungodly hours: {1}", time, IsDuringUngodlyHour(time)));
}

GameNotificationSettings GameNotificationSettings::Authored() {
    return LoadDataFile<GameNotificationSettings>("notifications.json");
}

const NotificationSetup* GameNotificationSettings::GetNotification(NotificationType type) const {
    const auto found = std::ranges::find(notifications, type, &NotificationSetup::type);
    // Points into `notifications`, so it must not be kept across a change to that list.
    return found == notifications.end() ? nullptr : &*found;
}

DateTime GameNotificationSettings::GetAppropriateDeliveryTime(DateTime time) const {
    if (!ungodlyHours.IsDuringUngodlyHour(time)) return time;
    const DateTime endToday = time.Date() + ungodlyHours.end.Span();
    // With end 08:00, a time of 03:00 moves to 08:00 the same day, but 23:00 is past that and
    // moves to 08:00 the next day.
    return time <= endToday ? endToday : endToday.AddDays(1);
}

void GameNotificationSettings::TestAppropriateDeliveryTime(DateTime time) const {
    Log::Info(Format("Requested for: {0}, scheduling it for {1}", time, GetAppropriateDeliveryTime(time)));
}
