// The authored side of local notifications.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/records/record.h"
#include "framework/time/time_span_serializable.h"

// Queue holds notifications back until the game leaves the foreground. ClearOnForegrounding cancels what the system
// holds when the game returns, and RescheduleAfterClearing then schedules the marked ones again.
NAMED_ENUM(OperatingMode, NoQueue = 0, Queue = 1, ClearOnForegrounding = 2, RescheduleAfterClearing = 4,
           QueueAndClear = 3, QueueClearAndReschedule = 7);

struct GameNotificationChannel {
    // The values of both are the system's own.
    NAMED_MEMBER_ENUM(NotificationStyle, None = 0, NoSound = 2, Default = 3, Popup = 4);
    NAMED_MEMBER_ENUM(PrivacyMode, Secret = -1, Private = 0, Public = 1);

    std::string Id;
    std::string Name;
    std::string Description;
    bool ShowsBadge = true;
    bool ShowLights = false;
    bool Vibrates = true;
    bool HighPriority = false;
    NotificationStyle Style = NotificationStyle::Popup;
    PrivacyMode Privacy = PrivacyMode::Public;
    std::vector<int> VibrationPattern;
    RECORD(GameNotificationChannel, Id, Name, Description, ShowsBadge, ShowLights, Vibrates, HighPriority, Style,
           Privacy, VibrationPattern);
};

using NotificationChannels = std::optional<std::vector<std::optional<GameNotificationChannel>>>;

struct NotificationSettings {
    // The first is the default.
    NotificationChannels androidChannels;
    // A held notification that is due sooner than this when the game leaves is dropped.
    TimeSpanSerializable minimumNotificationTime = TimeSpanSerializable::FromSeconds(2);
    OperatingMode mode = OperatingMode::NoQueue;
    bool autoBadging = true;
    RECORD(NotificationSettings, androidChannels, minimumNotificationTime, mode, autoBadging);
};

struct NotificationTime {
    int hours = 0;
    int minute = 0;
    RECORD(NotificationTime, hours, minute);
};

struct NotificationData {
    // A time of day that lies in the current hour, or an earlier one, means tomorrow.
    DateTime DeliveryTimeFrom(DateTime localNow) const;

    int Id = 0;
    std::string Title;
    std::string Body;
    std::string Subtitle;
    std::string Group;
    int BadgeNumber = -1;
    std::string SmallIcon;
    std::string LargeIcon;
    bool useDuration = false;
    bool advanceSettings = false; // whether the id and the badge number count
    TimeSpanSerializable DeliveryDuration;
    NotificationTime DateTimeDelivery;
    RECORD(NotificationData, Id, Title, Body, Subtitle, Group, BadgeNumber, SmallIcon, LargeIcon, useDuration,
           advanceSettings, DeliveryDuration, DateTimeDelivery);
};
