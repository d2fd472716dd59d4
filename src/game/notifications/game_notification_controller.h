// The game's reminders. Each time the game goes to the background it asks the others for theirs, and it asks the
// player, a few times at most, whether reminders are welcome.
#pragma once

#include "game/notifications/game_notification_settings.h"
#include "game/root/persisted_game_behaviour.h"

class NotificationController;
class NotificationPermission;

struct NotificationState {
    int permissionPromptCount = 0;
    RECORD(NotificationState, permissionPromptCount);
};

class GameNotificationController : public PersistedGameBehaviour<NotificationState> {
public:
    static inline const std::string saveKey = RecordKey("Notifications");
    std::string PersistedFieldName() const override { return saveKey; }

    // `deliveryTime` is local, and is moved out of the quiet hours. One that is then not in the future is an error.
    void ScheduleNotification(NotificationType type, DateTime deliveryTime);

    // Asks once no page is showing, unless reminders are allowed or the player has been asked often enough.
    void OpenPermissionPrompt();
    void PermissionPromptReply(bool accepted);

    int PermissionPromptCount() const { return State().permissionPromptCount; }
    void SetPermissionPromptCount(int value) { Edit().permissionPromptCount = value; }

    // The time to schedule. Nothing needs cancelling: all reminders are cleared when the game returns.
    Event<> onStartNotifications;

    Ref<NotificationPermission> notificationPermissions;

private:
    void OnInitialize() override;
    void OnPause(bool paused) override;

    const GameNotificationSettings& Settings() const;
    Sequence AskForPermission();

    Ref<NotificationController> controller;
};

void BuildNotifications(GameController& root);
