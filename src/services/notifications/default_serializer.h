// The file of pending notifications, written in the background. A failure is logged, a failed write when the file is
// next read, and what was read before it is kept. A damaged file is written anew with the notifications that could be
// read; one that cannot be opened or read at all is left as it is, and not written over until it can be read.
//
// Little-endian: a version byte, a 32-bit count, and for each notification an optional id, the title, body, subtitle
// and group, an optional badge number and 64 bits of local ticks. An optional number is a flag byte and then, if set,
// 32 bits. A text is its length, seven bits to a byte with the lowest first, and then its UTF-8.
#pragma once

#include <cstdint>
#include <filesystem>

#include "services/notifications/game_notification.h"

class FileWriter;

class DefaultSerializer : public IPendingNotificationsSerializer {
public:
    static constexpr std::uint8_t Version = 0;

    DefaultSerializer(std::filesystem::path filename, FileWriter& files)
        : filename(std::move(filename)), files(files) {}

    void Serialize(const PendingList& entries) override;
    std::optional<std::vector<NotificationHandle>> Deserialize(IGameNotificationsPlatform& platform) override;

private:
    std::filesystem::path filename;
    FileWriter& files;
    bool isUnreadable = false; // at the last reading
};
