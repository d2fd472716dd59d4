/*
 * Plans notifications through the NotificationController service and asks the player for
 * permission to send them. When the game pauses while running, and sending is allowed,
 * onStartNotifications is raised for its listeners. The prompt runs as a sequence that waits until
 * no page is showing, and the answer comes back through PermissionPromptReply.
 */
#include "game/notifications/game_notification_controller.h"

#include "engine/format/format.h"
#include "framework/core/core.h"
#include "game/root/game_controller.h"
#include "game/settings/game_settings.h"
#include "services/notifications/notification_controller.h"
#include "services/notifications/notification_permission.h"
#include "ui/pages/ui_page_controller.h"

void GameNotificationController::ScheduleNotification(NotificationType type, DateTime deliveryTime) {
    const NotificationSetup* setup = Settings().GetNotification(type);
    // A type without a setup is dropped without a log entry.
    if (!setup) return;
    // The settings may move the time, so the test below is made on their result and not on the
    // time asked for. A time equal to now is refused as well.
    const DateTime time = Settings().GetAppropriateDeliveryTime(deliveryTime);
    if (time <= ::GameController::CurrentTimeLocal()) {
        return Log::Error(
            Format("A notification was attempted to be planned in the past. This causes notification "
                   "spam and was prevented. [{0} at {1} was {2}]",
                   type, time, deliveryTime));
    }

    const NotificationHandle notification = controller->CreateNotification();
    if (!notification) return;
    notification->SetDeliveryTime(time);
    setup->Apply(*notification);
    controller->ScheduleNotification(notification);
}

void GameNotificationController::OpenPermissionPrompt() {
    if (controller->IsAllowedToSendNotification() || PermissionPromptCount() > Settings().maxPermissionPrompt) return;
    StartSequence(AskForPermission());
}

void GameNotificationController::PermissionPromptReply(bool accepted) {
    if (accepted) {
        notificationPermissions->AgreeToNotificationPermission();
    } else {
        notificationPermissions->DisagreeToNotificationPermission();
    }
}

void GameNotificationController::OnInitialize() {
    PersistedGameBehaviour::OnInitialize();
    controller = Core::GetService<NotificationController>();
}

void GameNotificationController::OnPause(bool paused) {
    if (paused && IsRunning() && controller->IsAllowedToSendNotification()) onStartNotifications.InvokeGuarded();
}

const GameNotificationSettings& GameNotificationController::Settings() const {
    return *GameSettings().notification;
}

Sequence GameNotificationController::AskForPermission() {
    // Waits at least one frame, then until no page is showing, so the question does not come up
    // over another page.
    co_await NextFrame();
    while (UIPages().IsShowingPage()) co_await NextFrame();
    // Counted when the question is put up, so it counts whatever the answer is.
    SetPermissionPromptCount(PermissionPromptCount() + 1);
    UIPages().AskQuestion({Settings().permissionPrompt, {this, &GameNotificationController::PermissionPromptReply}});
}

void BuildNotifications(GameController& root) {
    Node& node = root.GetNode().AddChild("Notifications");
    root.notificationController = node.Add<GameNotificationController>();
    // PermissionPromptReply calls through this Ref, so it has to be set before a prompt can be
    // answered.
    root.notificationController->notificationPermissions = node.Add<NotificationPermission>();
}
