// The notification platform over the device's notification centre, which has channels and no subtitles.
#pragma once

#include "platform/notification_centre.h"
#include "services/notifications/game_notification.h"

struct GameNotificationChannel;

// A new one has the badge number 0 and the smallest date, rather than none.
class AndroidGameNotification : public IGameNotification {
public:
    AndroidGameNotification() = default;
    explicit AndroidGameNotification(const PostedNotification& posted)
        : DeliveredChannel(posted.channel), internalNotification(posted.record), id(posted.id) {}

    std::optional<int> Id() const override { return id; }
    void SetId(std::optional<int> value) override { id = value; }
    std::string Title() const override { return internalNotification.title; }
    void SetTitle(std::string value) override { internalNotification.title = std::move(value); }
    std::string Body() const override { return internalNotification.text; }
    void SetBody(std::string value) override { internalNotification.text = std::move(value); }
    std::string Subtitle() const override { return {}; }
    void SetSubtitle(std::string) override {}
    std::string Group() const override { return DeliveredChannel; }
    void SetGroup(std::string value) override { DeliveredChannel = std::move(value); }
    std::optional<int> BadgeNumber() const override;
    void SetBadgeNumber(std::optional<int> value) override;
    std::optional<DateTime> DeliveryTime() const override { return DateTime(internalNotification.fireTime); }
    // Throws std::invalid_argument for none.
    void SetDeliveryTime(std::optional<DateTime> value) override;
    bool Scheduled() const override { return scheduled; }
    std::string SmallIcon() const override { return internalNotification.smallIcon; }
    void SetSmallIcon(std::string value) override { internalNotification.smallIcon = std::move(value); }
    std::string LargeIcon() const override { return internalNotification.largeIcon; }
    void SetLargeIcon(std::string value) override { internalNotification.largeIcon = std::move(value); }
    SystemNotificationStyle Style() const { return internalNotification.style; }
    void SetStyle(SystemNotificationStyle value) { internalNotification.style = value; }

    std::string DeliveredChannel;

private:
    friend class AndroidNotificationsPlatform;

    SystemNotification internalNotification;
    std::optional<int> id;
    bool scheduled = false;
};

class AndroidNotificationsPlatform final : public IGameNotificationsPlatform {
public:
    explicit AndroidNotificationsPlatform(NotificationCentre& centre);
    AndroidNotificationsPlatform(const AndroidNotificationsPlatform&) = delete;
    AndroidNotificationsPlatform& operator=(const AndroidNotificationsPlatform&) = delete;
    ~AndroidNotificationsPlatform() override { Dispose(); }

    // The first becomes the channel of new notifications.
    void RegisterChannel(const GameNotificationChannel& channel);

    NotificationHandle CreateNotification() override;
    void ScheduleNotification(IGameNotification& notification) override;
    void CancelNotification(int id) override { centre.CancelScheduled(id); }
    void DismissNotification(int id) override { centre.DismissDisplayed(id); }
    void CancelAllScheduledNotifications() override { centre.CancelAllScheduled(); }
    void DismissAllDisplayedNotifications() override { centre.DismissAllDisplayed(); }

    bool HaveNotificationPermission() const override { return true; }
    Sequence RequestNativePermission() override;
    NotificationHandle GetLastNotification() const override;
    void Dispose() override;

    std::string DefaultChannelId;

private:
    NotificationCentre& centre;
    bool subscribed = true;
};
