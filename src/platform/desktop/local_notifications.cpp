/*
 * Moves notifications from the scheduled list to the displayed one once their time has come, and
 * hands changed lists to the background writer. Both Load and Poll go through DisplayDue, but only
 * Poll passes its result to the listener.
 */
#include "platform/desktop/local_notifications.h"

#include "platform/desktop/json_file.h"
#include "platform/device_clock.h"
#include "platform/file_writer.h"

// Reading needs every key named here: if one is absent, the conversion throws and JsonFile::Read
// sets the file aside. A field added here therefore does that to files stored before it.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SystemNotification, title, text, smallIcon, largeIcon, fireTime, style, number)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PostedNotification, record, id, channel)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LocalNotifications::Lists, scheduled, displayed, lastId)

namespace {

constexpr size_t mostDisplayed = 50;

} // namespace

LocalNotifications::LocalNotifications(const std::filesystem::path& dataFolder, const DeviceClock& clock,
                                       FileWriter& writer)
    : file(dataFolder / "notification_centre.json"), clock(clock), writer(writer) {
    Load();
}

void LocalNotifications::Load() {
    // A write of this file still under way has to end first, or older lists could be read back.
    writer.Wait(file);
    ReportFailedStore();
    isUnreadable = false;
    try {
        lists = JsonFile::Read<Lists>(file);
    } catch (const Files::Unreadable& error) {
        fmt::print(stderr, "The notifications cannot be read, and are left as they are: {}\n", error.what());
        lists = {};
        isUnreadable = true;
    }
    DisplayDue();
}

void LocalNotifications::Poll() {
    // The loop runs over a returned copy, so the listener may schedule or dismiss notifications
    // meanwhile.
    for (const PostedNotification& notification : DisplayDue()) {
        if (onReceived) onReceived(notification);
    }
}

int LocalNotifications::Schedule(const SystemNotification& record, const std::string& channel, std::optional<int> id) {
    while (!id) {
        // Ids run from 1 to the largest int and then start at 1 again: 4 gives 5, and 2147483647
        // gives 0 + 1. Ids still scheduled are passed over.
        lists.lastId = lists.lastId % std::numeric_limits<int>::max() + 1;
        if (std::ranges::count(lists.scheduled, lists.lastId, &PostedNotification::id) == 0) id = lists.lastId;
    }
    // Scheduling under an id already in use replaces the earlier notification.
    std::erase_if(lists.scheduled, [&](const PostedNotification& other) { return other.id == id; });
    lists.scheduled.push_back({record, *id, channel});
    Store();
    return *id;
}

std::vector<PostedNotification> LocalNotifications::DisplayDue() {
    if (lists.scheduled.empty()) return {};
    // Fire times are compared with local time, that is UTC plus the current offset.
    const int64_t localNow = clock.UtcNow() + clock.UtcOffset(clock.UtcNow());
    const auto isDue = [&](const PostedNotification& posted) { return posted.record.fireTime <= localNow; };
    std::vector<PostedNotification> due;
    std::ranges::copy_if(lists.scheduled, std::back_inserter(due), isDue);
    // With nothing due, this returns before Store, so an idle poll writes nothing.
    if (std::erase_if(lists.scheduled, isDue) == 0) return due;

    std::ranges::stable_sort(due, {}, [](const PostedNotification& posted) { return posted.record.fireTime; });
    auto& displayed = lists.displayed;
    displayed.insert(displayed.end(), due.begin(), due.end());
    // The front holds those displayed earliest: 48 displayed and 5 newly due make 53, and the
    // first 3 go.
    if (displayed.size() > mostDisplayed) displayed.erase(displayed.begin(), displayed.end() - mostDisplayed);
    Store();
    return due;
}

void LocalNotifications::Remove(std::vector<PostedNotification>& list, std::optional<int> id) {
    if (std::erase_if(list, [&](const PostedNotification& posted) { return !id || posted.id == id; }) > 0) Store();
}

// A reminder is not worth stopping the game for, not even to wait for the disk.
void LocalNotifications::Store() const {
    if (isUnreadable) return; // nothing that could not be read is written over
    ReportFailedStore();
    writer.Replace(file, JsonFile::Text(lists));
}

void LocalNotifications::ReportFailedStore() const {
    if (const auto failure = writer.TakeFailure(file)) {
        fmt::print(stderr, "The notifications could not be stored: {}\n", *failure);
    }
}
