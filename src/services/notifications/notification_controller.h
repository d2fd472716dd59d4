// The local-notification service. It keeps the list of what it has scheduled or still holds back, follows the game in
// and out of the foreground as its OperatingMode says, and saves whether the player allows notifications.
#pragma once

#include "framework/core/service.h"
#include "framework/storage/save_game_handler.h"
#include "services/notifications/game_notification.h"
#include "services/notifications/notification_settings.h"

class NotificationController : public ITallowService, public SaveGameHandler<bool>, public Object {
public:
    static constexpr std::string_view DefaultFilename = "notifications.bin";
    static constexpr std::string_view Name() { return "Notification"; }

    explicit NotificationController(NotificationSettings settings) : settings(std::move(settings)) {}

    // With the device's platform, and following the application's focus.
    void Initialize() override;
    void Initialize(std::shared_ptr<IGameNotificationsPlatform> platform, const NotificationChannels& channels);
    void Disable() override;
    bool IsInitialized() const override { return initialized; }

    // These throw std::logic_error before initialisation. The first three answer null when there is no platform, and
    // the two that schedule also when sending is not allowed.
    NotificationHandle CreateNotification();
    std::shared_ptr<PendingNotification> ScheduleNotification(NotificationHandle notification);
    std::shared_ptr<PendingNotification> ScheduleNotification(const NotificationData& data);
    void CancelNotification(int id);
    void CancelAllNotifications();
    void DismissNotification(int id);
    void DismissAllNotifications();

    NotificationHandle IsAppOpenedFromNotification() const;

    bool IsAllowedToSendNotification() const;
    // Refusing also cancels and dismisses everything.
    void SetNotificationPermission(bool allowed);

    OperatingMode Mode() const { return settings.mode; }
    bool AutoBadging() const { return settings.autoBadging; }

    int SaveVersion() const override { return 1; }
    void OnNewGameData() override { allowNotification = false; }
    std::optional<std::string> GetSaveGameData() override;
    void LoadGameData(int version, const std::string& loadedData) override;
    void ReloadGameData(const SaveDataWrapper* wrapper);

    Event<const PendingNotification&> LocalNotificationDelivered;
    Event<const PendingNotification&> LocalNotificationExpired;

    std::shared_ptr<IGameNotificationsPlatform> Platform;
    PendingList PendingNotifications;
    // Set before initialisation, it takes the place of the file.
    std::unique_ptr<IPendingNotificationsSerializer> Serializer;

private:
    // Whether the player allowed notifications.
    bool ReadGameData(int version, const std::string& data) const override;

    bool HasMode(OperatingMode flag) const { return static_cast<int>(settings.mode) & static_cast<int>(flag); }
    bool RequirePlatform() const;
    void RegisterChannels(const std::vector<std::optional<GameNotificationChannel>>& channels);
    std::shared_ptr<PendingNotification> TakePending(std::optional<int> id);

    void OnFocusChanged(bool hasFocus);
    void OnForegrounding();
    void RemoveExpired();
    void HandOverQueue();
    void NumberBadges();
    void SavePending();
    void OnNotificationReceived(const IGameNotification& notification);

    bool initialized = false;
    NotificationSettings settings;
    bool allowNotification = false;
    bool inForeground = true;
    bool hasChannels = false;
};

class NotificationServiceCreator : public ServiceCreator {
public:
    // Reads services/notifications.json.
    NotificationServiceCreator();

    std::shared_ptr<ITallowService> CreateService() override;

    NotificationSettings settings;
};
