/*
 * Passes the player's answer, and the request for the system's permission, on to the notification
 * service, which is looked up at first use.
 */
#include "services/notifications/notification_permission.h"

#include "framework/core/core.h"
#include "services/notifications/notification_controller.h"

void NotificationPermission::AgreeToNotificationPermission() {
    Service().SetNotificationPermission(true);
}

void NotificationPermission::DisagreeToNotificationPermission() {
    Service().SetNotificationPermission(false);
}

Sequence NotificationPermission::RequestPermission() {
    // The local handle keeps the platform alive while the sequence waits. Without a platform it
    // ends at once.
    if (const auto platform = Service().Platform) co_await platform->RequestNativePermission();
}

NotificationController& NotificationPermission::Service() {
    if (!notification) notification = Core::GetService<NotificationController>();
    return *notification;
}
