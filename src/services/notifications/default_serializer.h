// The file of pending notifications. A failure is logged, and what was read before it is kept.
//
// Little-endian: a version byte, a 32-bit count, and for each notification an optional id, the title, body, subtitle
// and group, an optional badge number and 64 bits of local ticks. An optional number is a flag byte and then, if set,
// 32 bits. A text is its length, seven bits to a byte with the lowest first, and then its UTF-8.
#pragma once

#include <cstdint>
#include <filesystem>

#include "services/notifications/game_notification.h"

class DefaultSerializer : public IPendingNotificationsSerializer {
public:
    static constexpr std::uint8_t Version = 0;

    explicit DefaultSerializer(std::filesystem::path filename) : filename(std::move(filename)) {}

    void Serialize(const PendingList& entries) override;
    std::optional<std::vector<NotificationHandle>> Deserialize(IGameNotificationsPlatform& platform) override;

private:
    std::filesystem::path filename;
};
