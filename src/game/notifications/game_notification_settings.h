// The texts of the game's reminders, and when they must not arrive.
#pragma once

#include <string>
#include <vector>

#include "engine/records/record.h"
#include "framework/time/time_span_serializable.h"
#include "screens/prompts/generic_question.h"

class IGameNotification;

NAMED_ENUM(NotificationType, Invalid = 0, CampaignQuestRefilled = 1, ArenaCharacterRoll = 100, ArenaEnergyFull = 101,
           ShopFreeGiftBox = 200, ShopFreeRvBox = 201);

struct NotificationSetup {
    void Apply(IGameNotification& notification) const;

    NotificationType type = NotificationType::Invalid;
    std::string title = "Title";
    std::string body = "Body";
    // The names of icons in the application's package.
    std::string smallIcon = "icon_0";
    std::string largeIcon = "icon_1";
    RECORD(NotificationSetup, type, title, body, smallIcon, largeIcon);
};

// All times are local.
struct GameNotificationSettings {
    // From `start` over midnight to `end`, both included. With `start` not after `end`, that is the whole day.
    struct UngodlyHours {
        static TimeSpan GetDateIndependentTime(DateTime time) { return time.TimeOfDay(); }
        bool IsDuringUngodlyHour(DateTime time) const;
        void TestUngodlyHour(DateTime time) const;

        TimeSpanSerializable start;
        TimeSpanSerializable end;
        RECORD(UngodlyHours, start, end);
    };

    static GameNotificationSettings Authored();

    // Null for a type that has none.
    const NotificationSetup* GetNotification(NotificationType type) const;
    // A time in the quiet hours moves to their end.
    DateTime GetAppropriateDeliveryTime(DateTime time) const;
    void TestAppropriateDeliveryTime(DateTime time) const;

    std::vector<NotificationSetup> notifications;
    // How often the question is repeated after it was first asked.
    int maxPermissionPrompt = 3;
    GenericQuestion permissionPrompt;
    UngodlyHours ungodlyHours;
    RECORD(GameNotificationSettings, notifications, maxPermissionPrompt, permissionPrompt, ungodlyHours);
};
