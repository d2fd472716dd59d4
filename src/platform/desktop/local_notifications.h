// The desktop's notification centre. It keeps its lists in notification_centre.json, and draws nothing: a notification
// whose time has come moves to the displayed ones, and the game hears of it if it is running. While the file cannot be
// opened or read, the lists of this run are not kept.
#pragma once

#include <filesystem>
#include <map>

#include "platform/notification_centre.h"

class DeviceClock;
class FileWriter;

class LocalNotifications : public NotificationCentre {
public:
    struct Lists {
        std::vector<PostedNotification> scheduled;
        std::vector<PostedNotification> displayed; // the latest few
        int lastId = 0;
    };

    LocalNotifications(const std::filesystem::path& dataFolder, const DeviceClock& clock, FileWriter& writer);

    void Poll();

    void RegisterChannel(const SystemNotificationChannel& channel) override { channels[channel.id] = channel; }
    int Schedule(const SystemNotification& record, const std::string& channel, std::optional<int> id) override;
    void CancelScheduled(int id) override { Remove(lists.scheduled, id); }
    void CancelAllScheduled() override { Remove(lists.scheduled, std::nullopt); }
    void DismissDisplayed(int id) override { Remove(lists.displayed, id); }
    void DismissAllDisplayed() override { Remove(lists.displayed, std::nullopt); }
    std::optional<PostedNotification> LaunchNotification() const override { return std::nullopt; }

    const std::vector<PostedNotification>& Scheduled() const { return lists.scheduled; }
    const std::vector<PostedNotification>& Displayed() const { return lists.displayed; }
    const std::map<std::string, SystemNotificationChannel>& Channels() const { return channels; }

protected:
    // As at the start of the process: what fell due meanwhile is displayed unheard.
    void Load();

private:
    std::vector<PostedNotification> DisplayDue();
    // Without an id, all.
    void Remove(std::vector<PostedNotification>& list, std::optional<int> id);
    void Store() const;
    void ReportFailedStore() const;

    std::filesystem::path file;
    const DeviceClock& clock;
    FileWriter& writer;
    std::map<std::string, SystemNotificationChannel> channels;
    Lists lists;
    bool isUnreadable = false; // the file, which is then kept as it is
};
