/*
 * Takes over the handle and throws on null, so an entry's Notification can be dereferenced.
 */
#include "services/notifications/game_notification.h"

PendingNotification::PendingNotification(NotificationHandle notification) : Notification(std::move(notification)) {
    // The parameter has been moved from, so the member is tested.
    if (!Notification) throw std::invalid_argument("notification must not be null");
}
