// Lets a scene pass on the player's answer to the question whether notifications are allowed.
#pragma once

#include "engine/scene/component.h"

class NotificationController;

class NotificationPermission : public Component {
public:
    void AgreeToNotificationPermission();
    // Also cancels and dismisses every notification.
    void DisagreeToNotificationPermission();
    // Asks the system, where that is needed.
    Sequence RequestPermission();

private:
    NotificationController& Service();

    Ref<NotificationController> notification;
};
