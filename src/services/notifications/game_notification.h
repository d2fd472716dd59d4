// A local notification, and what the notification service needs of the system that displays it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/events/event.h"
#include "engine/sequences/sequence.h"
#include "engine/time/date_time.h"

inline constexpr std::string_view notificationLogCategory = "Notification";

class IGameNotification {
public:
    virtual ~IGameNotification() = default;

    virtual std::optional<int> Id() const = 0;
    virtual void SetId(std::optional<int> value) = 0;
    virtual std::string Title() const = 0;
    virtual void SetTitle(std::string value) = 0;
    virtual std::string Body() const = 0;
    virtual void SetBody(std::string value) = 0;
    virtual std::string Subtitle() const = 0;
    virtual void SetSubtitle(std::string value) = 0;
    virtual std::string Group() const = 0;
    virtual void SetGroup(std::string value) = 0;
    virtual std::optional<int> BadgeNumber() const = 0;
    virtual void SetBadgeNumber(std::optional<int> value) = 0;
    // In local time.
    virtual std::optional<DateTime> DeliveryTime() const = 0;
    virtual void SetDeliveryTime(std::optional<DateTime> value) = 0;
    // Whether it has been handed to the system.
    virtual bool Scheduled() const = 0;
    virtual std::string SmallIcon() const = 0;
    virtual void SetSmallIcon(std::string value) = 0;
    virtual std::string LargeIcon() const = 0;
    virtual void SetLargeIcon(std::string value) = 0;
};

using NotificationHandle = std::shared_ptr<IGameNotification>;

class IGameNotificationsPlatform {
public:
    virtual ~IGameNotificationsPlatform() = default;

    virtual NotificationHandle CreateNotification() = 0;
    // Takes only its own kind, and gives it an id if it has none.
    virtual void ScheduleNotification(IGameNotification& notification) = 0;
    virtual void CancelNotification(int id) = 0;
    virtual void DismissNotification(int id) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void DismissAllDisplayedNotifications() = 0;

    virtual void OnForeground() {}
    virtual void OnBackground() {}

    virtual bool HaveNotificationPermission() const = 0;
    virtual Sequence RequestNativePermission() = 0;
    // The one whose tap started the game, or null.
    virtual NotificationHandle GetLastNotification() const = 0;

    // Lets go of the system.
    virtual void Dispose() {}

    // For one that is delivered while the game runs.
    Event<const IGameNotification&> NotificationReceived;
};

// A notification that is scheduled, or held back until the game leaves the foreground.
struct PendingNotification {
    explicit PendingNotification(NotificationHandle notification);

    // Whether to schedule it again after the clearing that comes with the foreground.
    bool Reschedule = false;
    const NotificationHandle Notification;
};

using PendingList = std::vector<std::shared_ptr<PendingNotification>>;

class IPendingNotificationsSerializer {
public:
    virtual ~IPendingNotificationsSerializer() = default;

    virtual void Serialize(const PendingList& entries) = 0;
    // Empty when nothing is stored.
    virtual std::optional<std::vector<NotificationHandle>> Deserialize(IGameNotificationsPlatform& platform) = 0;
};
