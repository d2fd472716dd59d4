// The system's local notifications: it keeps them while the game is closed, and displays each when its time comes.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct SystemNotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
    bool bypassesDoNotDisturb = false;
    bool showsBadge = false;
    bool showsLights = false;
    bool vibrates = false;
    int lockScreenVisibility = 0;
    std::vector<int64_t> vibrationPattern;
};

enum class SystemNotificationStyle { None = 0, BigText = 2 };

struct SystemNotification {
    static constexpr int noNumber = -1;

    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    int64_t fireTime = 0; // ticks of local time
    SystemNotificationStyle style = SystemNotificationStyle::None;
    int number = 0; // for the badge
};

struct PostedNotification {
    SystemNotification record;
    int id = 0;
    std::string channel;
};

class NotificationCentre {
public:
    virtual ~NotificationCentre() = default;

    virtual void RegisterChannel(const SystemNotificationChannel& channel) = 0;

    // Answers the id, which the system chooses unless one is given. It replaces a scheduled notification of that id.
    virtual int Schedule(const SystemNotification& record, const std::string& channel, std::optional<int> id) = 0;

    virtual void CancelScheduled(int id) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void DismissDisplayed(int id) = 0;
    virtual void DismissAllDisplayed() = 0;

    // The one whose tap started the game.
    virtual std::optional<PostedNotification> LaunchNotification() const = 0;

    // For one that is displayed while the game runs. May be empty.
    std::function<void(const PostedNotification&)> onReceived;
};
