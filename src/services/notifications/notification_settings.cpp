/*
 * Works out a local delivery time from a duration or a time of day.
 */
#include "services/notifications/notification_settings.h"

DateTime NotificationData::DeliveryTimeFrom(DateTime localNow) const {
    if (useDuration) return localNow + DeliveryDuration.Span();
    const DateTime today = localNow.Date() + TimeSpan(DateTimeDelivery.hours, DateTimeDelivery.minute, 0);
    // At 14:05, a delivery at 15:00 stays today and one at 14:30 moves to tomorrow.
    return localNow.Hour() >= DateTimeDelivery.hours ? today.AddDays(1) : today;
}
