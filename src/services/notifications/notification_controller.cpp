/*
 * Schedules local notifications through a platform object and mirrors them in
 * PendingNotifications, the list that scheduling, cancelling, delivery and focus changes share.
 * Depending on the mode, a notification goes to the platform at once or waits in the list until
 * the game loses focus, when HandOverQueue passes it on and SavePending stores what is scheduled.
 * When focus returns, OnForegrounding rebuilds the list from the serializer. Initialize has to
 * come first, since scheduling and cancelling throw without it, and sending also needs channels,
 * the player's consent and the system's permission.
 */
#include "services/notifications/notification_controller.h"

#include <ranges>

#include "engine/core/application.h"
#include "engine/records/data_file.h"
#include "engine/records/json.h"
#include "engine/time/device_time.h"
#include "framework/logging/dev_log.h"
#include "framework/values/hash_helper.h"
#include "platform/platform.h"
#include "services/notifications/android_notifications.h"
#include "services/notifications/default_serializer.h"

namespace {

struct NotificationSave {
    bool haveNotificationPermission = false;
    RECORD(NotificationSave, haveNotificationPermission);
};

// The clock may not have moved since the last id was made, so the ids in use are stepped over.
int NewId(const PendingList& pending) {
    constexpr std::uint32_t positive = std::numeric_limits<int>::max();
    const std::string now = Format("{0:yyMMddHHmmssffffff}", DeviceTime::LocalNow());
    // The mask clears the sign bit, so an id is never negative. A hash of 0xFFFFFFFF gives
    // 2147483647; if that is taken, the unsigned counter wraps to 0 and id 0 is tried next.
    for (auto hash = static_cast<std::uint32_t>(HashHelper::GetHashValue(now));; ++hash) {
        const int id = static_cast<int>(hash & positive);
        if (std::ranges::none_of(pending, [id](const auto& entry) { return entry->Notification->Id() == id; })) {
            return id;
        }
    }
}

// Strictly earlier, and false without a delivery time, so such a notification neither expires nor
// is dropped from the queue.
bool IsDueBefore(const IGameNotification& notification, DateTime time) {
    return notification.DeliveryTime() && *notification.DeliveryTime() < time;
}

} // namespace

void NotificationController::Initialize() {
    Initialize(std::make_shared<AndroidNotificationsPlatform>(App().GetPlatform().Notifications()),
               settings.androidChannels);
    // Reached only if the call above did not throw, so a second initialisation adds no second
    // listener.
    App().onFocus.AddLazyListener(this, &NotificationController::OnFocusChanged);
}

void NotificationController::Initialize(std::shared_ptr<IGameNotificationsPlatform> platform,
                                        const NotificationChannels& channels) {
    if (std::exchange(initialized, true)) throw std::logic_error("NotificationsManager already initialized.");
    RegisterToSavegameHandler(std::string(Name()));
    Platform = std::move(platform);
    // On this way out hasChannels is not set, so the scheduling methods answer null, and no
    // listener is added and nothing stored is read.
    if (!channels) return DevLog::LogError(notificationLogCategory, "There is no Channels");
    RegisterChannels(*channels);
    if (!Platform) return;

    Platform->NotificationReceived.AddListener(this, &NotificationController::OnNotificationReceived);
    if (!Serializer)
        Serializer = std::make_unique<DefaultSerializer>(App().GetPlatform().DataFolder() / DefaultFilename,
                                                         App().GetPlatform().Writer());
    // A start is treated like a return to the foreground, which brings back the stored
    // notifications. The serializer has to be in place by now.
    OnForegrounding();
}

void NotificationController::RegisterChannels(const std::vector<std::optional<GameNotificationChannel>>& channels) {
    // Set on every platform, even though only the Android one registers the channels, because
    // ScheduleNotification asks for it. A null channel is logged and the others are still
    // registered.
    hasChannels = true;
    auto* android = dynamic_cast<AndroidNotificationsPlatform*>(Platform.get());
    for (const std::optional<GameNotificationChannel>& channel : channels) {
        if (!channel) {
            DevLog::LogError(notificationLogCategory, "NULL notification channel.");
        } else if (android) {
            android->RegisterChannel(*channel);
        }
    }
}

void NotificationController::Disable() {
    inForeground = false;
    initialized = false;
    if (!Platform) return;
    Platform->NotificationReceived.RemoveListeners(this);
    Platform->Dispose();
}

bool NotificationController::RequirePlatform() const {
    if (!initialized) throw std::logic_error("Must call Initialize() first.");
    return Platform != nullptr;
}

NotificationHandle NotificationController::CreateNotification() {
    return RequirePlatform() ? Platform->CreateNotification() : nullptr;
}

std::shared_ptr<PendingNotification> NotificationController::ScheduleNotification(NotificationHandle notification) {
    if (!RequirePlatform() || !notification || !hasChannels || !IsAllowedToSendNotification()) return nullptr;
    // Only a notification with a delivery time can wait in the queue; one without goes out at once
    // in any mode. A waiting one needs its id now, so that the caller can cancel it before the
    // platform has seen it.
    if (!HasMode(OperatingMode::Queue) || !notification->DeliveryTime()) {
        Platform->ScheduleNotification(*notification);
    } else if (!notification->Id()) {
        notification->SetId(NewId(PendingNotifications));
    }
    // The caller shares the entry in the list, so setting Reschedule on the result takes effect
    // when the list is saved.
    return PendingNotifications.emplace_back(std::make_shared<PendingNotification>(std::move(notification)));
}

std::shared_ptr<PendingNotification> NotificationController::ScheduleNotification(const NotificationData& data) {
    const NotificationHandle notification = CreateNotification();
    if (!notification) return nullptr;
    notification->SetTitle(data.Title);
    notification->SetBody(data.Body);
    notification->SetSubtitle(data.Subtitle);
    notification->SetGroup(data.Group);
    notification->SetSmallIcon(data.SmallIcon);
    notification->SetLargeIcon(data.LargeIcon);
    // Without the advanced settings the id stays as created, and the authored defaults, id 0 and
    // badge -1, are not applied.
    if (data.advanceSettings) {
        notification->SetId(data.Id);
        notification->SetBadgeNumber(data.BadgeNumber);
    }
    notification->SetDeliveryTime(data.DeliveryTimeFrom(DeviceTime::LocalNow()));
    return ScheduleNotification(notification);
}

void NotificationController::CancelNotification(int id) {
    if (!RequirePlatform()) return;
    Platform->CancelNotification(id);
    // A notification that is still held back exists only in this list, so cancelling at the
    // platform alone would let it be handed over later.
    TakePending(id);
}

void NotificationController::CancelAllNotifications() {
    if (!RequirePlatform()) return;
    Platform->CancelAllScheduledNotifications();
    PendingNotifications.clear();
}

void NotificationController::DismissNotification(int id) {
    if (RequirePlatform()) Platform->DismissNotification(id);
}

void NotificationController::DismissAllNotifications() {
    if (RequirePlatform()) Platform->DismissAllDisplayedNotifications();
}

NotificationHandle NotificationController::IsAppOpenedFromNotification() const {
    return Platform ? Platform->GetLastNotification() : nullptr;
}

bool NotificationController::IsAllowedToSendNotification() const {
    return allowNotification && Platform && Platform->HaveNotificationPermission();
}

void NotificationController::SetNotificationPermission(bool allowed) {
    allowNotification = allowed;
    if (allowed) return;
    CancelAllNotifications();
    DismissAllNotifications();
}

std::optional<std::string> NotificationController::GetSaveGameData() {
    // The saved flag joins the player's answer with the system's permission: consent given while
    // the system refuses is saved as false.
    return ToJson(NotificationSave{IsAllowedToSendNotification()});
}

bool NotificationController::ReadGameData(int, const std::string& data) const {
    return FromJson<NotificationSave>(data).haveNotificationPermission;
}

void NotificationController::LoadGameData(int version, const std::string& loadedData) {
    allowNotification = ReadGameData(version, loadedData);
}

void NotificationController::ReloadGameData(const SaveDataWrapper* wrapper) {
    if (wrapper && wrapper->data) {
        LoadGameData(wrapper->version, *wrapper->data);
    } else {
        OnNewGameData();
    }
    // Comes after the flag has been loaded, because scheduling the stored notifications again asks
    // whether sending is allowed.
    if (Platform) OnForegrounding();
}

std::shared_ptr<PendingNotification> NotificationController::TakePending(std::optional<int> id) {
    // Two unset ids compare equal, so an unset id finds the first entry that has none.
    const auto found =
        std::ranges::find(PendingNotifications, id, [](const auto& entry) { return entry->Notification->Id(); });
    if (found == PendingNotifications.end()) return nullptr;
    // Moved out before the erase, which keeps the entry alive for the caller to pass to listeners.
    std::shared_ptr<PendingNotification> entry = std::move(*found);
    PendingNotifications.erase(found);
    return entry;
}

void NotificationController::OnFocusChanged(bool hasFocus) {
    if (!Platform || !initialized) return;
    if (hasFocus) {
        // Has to run before OnForegrounding, which empties the list and would lose the expired
        // entries without an event.
        if (HasMode(OperatingMode::Queue)) RemoveExpired();
        inForeground = true;
        OnForegrounding();
    } else {
        inForeground = false;
        Platform->OnBackground();
        // Comes before the saving, since SavePending keeps only what is already scheduled.
        if (HasMode(OperatingMode::Queue)) HandOverQueue();
        SavePending();
    }
}

void NotificationController::OnForegrounding() {
    PendingNotifications.clear();
    Platform->OnForeground();
    const auto stored = Serializer ? Serializer->Deserialize(*Platform) : std::nullopt;
    const bool clears = HasMode(OperatingMode::ClearOnForegrounding);
    // Called on the platform itself, after the stored list has been read. CancelAllNotifications
    // would throw before initialisation and clear the list as well.
    if (clears) Platform->CancelAllScheduledNotifications();
    if (!stored || (clears && !HasMode(OperatingMode::RescheduleAfterClearing))) return;

    for (const NotificationHandle& notification : *stored) {
        // An unset optional compares less than any time, so a notification without a delivery time
        // is skipped along with those that are past.
        if (notification->DeliveryTime() <= DeviceTime::LocalNow()) continue;
        if (!clears) {
            // Nothing was cancelled in this mode, so the notification is only listed and not
            // scheduled a second time.
            PendingNotifications.push_back(std::make_shared<PendingNotification>(notification));
        } else if (const auto entry = ScheduleNotification(notification)) {
            entry->Reschedule = true;
        }
    }
}

void NotificationController::RemoveExpired() {
    // Over a copy, since a listener may schedule or cancel.
    const PendingList entries = PendingNotifications;
    for (const auto& entry : entries | std::views::reverse) {
        // The erase count tells whether the entry was still listed. One that an earlier listener
        // cancelled gives 0 and raises no event.
        if (IsDueBefore(*entry->Notification, DeviceTime::LocalNow()) && std::erase(PendingNotifications, entry) > 0) {
            LocalNotificationExpired.Invoke(*entry);
        }
    }
}

void NotificationController::HandOverQueue() {
    // With a minimum of 2 seconds and the game left at 12:00:00, a waiting notification due at
    // 12:00:01 is dropped and one due at 12:00:02 is kept. Those already scheduled stay.
    const DateTime earliest = DeviceTime::LocalNow() + settings.minimumNotificationTime.Span();
    std::erase_if(PendingNotifications, [earliest](const auto& entry) {
        return !entry->Notification->Scheduled() && IsDueBefore(*entry->Notification, earliest);
    });

    const auto hasBadge = [](const auto& entry) { return entry->Notification->BadgeNumber().has_value(); };
    // One badge number set by hand turns the automatic numbering off for the whole list, so that
    // the two do not mix.
    const bool numbers = settings.autoBadging && std::ranges::none_of(PendingNotifications, hasBadge);
    if (numbers) NumberBadges();
    // After NumberBadges the list runs from earliest to latest, so the latest is handed over
    // first.
    for (const auto& entry : PendingNotifications | std::views::reverse) {
        if (!entry->Notification->Scheduled()) Platform->ScheduleNotification(*entry->Notification);
        // The system has the number now, and the list must read as unnumbered the next time.
        if (numbers) entry->Notification->SetBadgeNumber(std::nullopt);
    }
}

void NotificationController::NumberBadges() {
    // Entries without a time sort to the end, and equal times keep the order in which they were
    // added. The new order stays in the list.
    std::ranges::stable_sort(PendingNotifications, {}, [](const auto& entry) {
        return entry->Notification->DeliveryTime().value_or(DateTime::MaxValue());
    });
    int badge = 0;
    for (const auto& entry : PendingNotifications) {
        IGameNotification& notification = *entry->Notification;
        // Entries the system already holds are passed over without using up a number: with 9:00
        // scheduled and 10:00 and 11:00 waiting, the latter get 1 and 2.
        if (notification.DeliveryTime() && !notification.Scheduled()) notification.SetBadgeNumber(++badge);
    }
}

void NotificationController::SavePending() {
    if (!Serializer) return;
    // Without clearing, all scheduled entries are kept. With clearing alone, as in QueueAndClear,
    // none are, and an empty list replaces the stored one. With rescheduling too, only the marked
    // entries that have a delivery time are kept.
    const auto isKept = [this](const std::shared_ptr<PendingNotification>& entry) {
        if (!entry->Notification->Scheduled()) return false;
        if (!HasMode(OperatingMode::ClearOnForegrounding)) return true;
        return HasMode(OperatingMode::RescheduleAfterClearing) && entry->Reschedule &&
               entry->Notification->DeliveryTime();
    };
    PendingList kept;
    std::ranges::copy_if(PendingNotifications, std::back_inserter(kept), isKept);
    Serializer->Serialize(kept);
}

void NotificationController::OnNotificationReceived(const IGameNotification& notification) {
    // In the background the entry stays listed, so in a queue mode RemoveExpired can report it as
    // expired on the return.
    if (!inForeground) return;
    if (const auto entry = TakePending(notification.Id())) LocalNotificationDelivered.Invoke(*entry);
}

NotificationServiceCreator::NotificationServiceCreator()
    : settings(LoadDataFile<NotificationSettings>("services/notifications.json")) {}

std::shared_ptr<ITallowService> NotificationServiceCreator::CreateService() {
    // The service gets its own copy, so the creator's settings can serve for another.
    return std::make_shared<NotificationController>(settings);
}
