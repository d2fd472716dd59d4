#include "services/notifications/android_notifications.h"

#include "services/notifications/notification_settings.h"

std::optional<int> AndroidGameNotification::BadgeNumber() const {
    if (internalNotification.number == SystemNotification::noNumber) return std::nullopt;
    return internalNotification.number;
}

void AndroidGameNotification::SetBadgeNumber(std::optional<int> value) {
    internalNotification.number = value.value_or(SystemNotification::noNumber);
}

void AndroidGameNotification::SetDeliveryTime(std::optional<DateTime> value) {
    if (!value) throw std::invalid_argument("value: a notification needs a delivery time");
    internalNotification.fireTime = value->Ticks();
}

AndroidNotificationsPlatform::AndroidNotificationsPlatform(NotificationCentre& centre) : centre(centre) {
    centre.onReceived = [this](const PostedNotification& posted) {
        NotificationReceived.Invoke(AndroidGameNotification(posted));
    };
}

void AndroidNotificationsPlatform::RegisterChannel(const GameNotificationChannel& channel) {
    if (DefaultChannelId.empty()) DefaultChannelId = channel.Id;
    centre.RegisterChannel({
        .id = channel.Id,
        .name = channel.Name,
        .description = channel.Description,
        .importance = static_cast<int>(channel.Style),
        .bypassesDoNotDisturb = channel.HighPriority,
        .showsBadge = channel.ShowsBadge,
        .showsLights = channel.ShowLights,
        .vibrates = channel.Vibrates,
        .lockScreenVisibility = static_cast<int>(channel.Privacy),
        .vibrationPattern = {channel.VibrationPattern.begin(), channel.VibrationPattern.end()},
    });
}

NotificationHandle AndroidNotificationsPlatform::CreateNotification() {
    auto notification = std::make_shared<AndroidGameNotification>();
    notification->DeliveredChannel = DefaultChannelId;
    return notification;
}

void AndroidNotificationsPlatform::ScheduleNotification(IGameNotification& notification) {
    auto* own = dynamic_cast<AndroidGameNotification*>(&notification);
    if (!own) throw std::logic_error("Notification provided to ScheduleNotification isn't an AndroidGameNotification.");
    own->id = centre.Schedule(own->internalNotification, own->DeliveredChannel, own->id);
    own->scheduled = true;
}

Sequence AndroidNotificationsPlatform::RequestNativePermission() {
    co_await NextFrame();
}

NotificationHandle AndroidNotificationsPlatform::GetLastNotification() const {
    const std::optional<PostedNotification> posted = centre.LaunchNotification();
    return posted ? std::make_shared<AndroidGameNotification>(*posted) : nullptr;
}

void AndroidNotificationsPlatform::Dispose() {
    if (std::exchange(subscribed, false)) centre.onReceived = nullptr;
}
