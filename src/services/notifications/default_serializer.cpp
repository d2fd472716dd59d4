/*
 * Turns the pending notifications into a compact byte string and back, and keeps that string in
 * one file through a FileWriter. Encode runs a Writer over the list and Deserialize runs a Reader
 * over the stored bytes, so the field order in WriteNotification and ReadNotification has to match
 * exactly. Errors inside the bytes travel as exceptions up to Serialize or Deserialize, which log
 * them. Deserialize also sets isUnreadable, which Serialize obeys, so the last reading decides
 * whether later writes are let through.
 */
#include "services/notifications/default_serializer.h"

#include "framework/logging/dev_log.h"
#include "platform/file_writer.h"
#include "platform/files.h"

namespace {

constexpr std::uint8_t moreBytes = 0x80;
constexpr int lengthBits = 7;

class Writer {
public:
    template <std::integral Number>
    void Write(Number number) {
        // The lowest byte goes first whatever the machine's own order: a 32-bit 300 becomes 2C 01
        // 00 00.
        for (std::size_t i = 0; i < sizeof number; ++i) bytes += static_cast<char>(number >> (8 * i));
    }

    void Write(std::optional<int> number) {
        // Naming the type fixes the width of the field in the file, here and in the line below.
        Write<std::uint8_t>(number.has_value());
        if (number) Write<std::int32_t>(*number);
    }

    void Write(const std::string& text) {
        std::size_t length = text.size();
        // The cast keeps the low seven bits and the mark that more follow. A length of 300 gives
        // AC, then 300 >> 7 = 2 is below 0x80 and is written as 02.
        for (; length >= moreBytes; length >>= lengthBits) Write(static_cast<std::uint8_t>(length | moreBytes));
        Write(static_cast<std::uint8_t>(length));
        bytes += text;
    }

    std::string bytes;
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : rest(bytes) {}

    template <std::integral Number>
    Number Read() {
        std::uint64_t value = 0;
        int shift = 0;
        for (const char byte : Take(sizeof(Number))) {
            // The byte is made unsigned before it is widened, since a negative char would fill the
            // higher bits with ones.
            value |= std::uint64_t{static_cast<std::uint8_t>(byte)} << std::exchange(shift, shift + 8);
        }
        return static_cast<Number>(value);
    }

    std::optional<int> ReadOptional() {
        return Read<std::uint8_t>() ? std::optional(Read<std::int32_t>()) : std::nullopt;
    }

    std::string ReadText() {
        std::uint64_t length = 0;
        // At most five bytes, at shifts 0, 7, 14, 21 and 28, so a run of marked bytes in a damaged
        // file ends in the exception below. AC 02 reads as 44 + (2 << 7) = 300.
        for (int shift = 0; shift < 32; shift += lengthBits) {
            const auto byte = Read<std::uint8_t>();
            length |= static_cast<std::uint64_t>(byte & ~moreBytes) << shift;
            // Take compares the length with what is left before the string is made, so a huge
            // length allocates nothing.
            if (!(byte & moreBytes)) return std::string(Take(length));
        }
        throw std::runtime_error("the notification file has a text of impossible length");
    }

private:
    // All reading passes through here, which keeps it inside the given bytes. The test has to come
    // first, because substr would quietly return a shorter piece. The result is a view, valid only
    // while the content behind the Reader lives.
    std::string_view Take(std::uint64_t count) {
        if (count > rest.size()) throw std::runtime_error("the notification file ends too soon");
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    std::string_view rest;
};

void WriteNotification(Writer& writer, const IGameNotification& notification) {
    writer.Write(notification.Id());
    writer.Write(notification.Title());
    writer.Write(notification.Body());
    writer.Write(notification.Subtitle());
    writer.Write(notification.Group());
    writer.Write(notification.BadgeNumber());
    // Needs a delivery time: value() throws without one, and the encoding ends there.
    writer.Write(notification.DeliveryTime().value().Ticks());
}

void ReadNotification(Reader& reader, IGameNotification& notification) {
    // An unset id is not passed on, so the new notification keeps whatever id it was created with.
    // The badge number is treated likewise.
    if (const auto id = reader.ReadOptional()) notification.SetId(id);
    notification.SetTitle(reader.ReadText());
    notification.SetBody(reader.ReadText());
    notification.SetSubtitle(reader.ReadText());
    notification.SetGroup(reader.ReadText());
    if (const auto badge = reader.ReadOptional()) notification.SetBadgeNumber(badge);
    notification.SetDeliveryTime(DateTime(reader.Read<std::int64_t>()));
}

std::string Encode(const std::vector<const IGameNotification*>& notifications) {
    Writer writer;
    writer.Write(DefaultSerializer::Version);
    writer.Write(static_cast<std::int32_t>(notifications.size()));
    for (const IGameNotification* notification : notifications) WriteNotification(writer, *notification);
    // A member is not moved out by a plain return, so the move saves a copy of the whole text.
    return std::move(writer.bytes);
}

} // namespace

void DefaultSerializer::Serialize(const PendingList& entries) {
    // Nothing the game could not read is written over.
    if (isUnreadable) return;
    try {
        std::vector<const IGameNotification*> notifications;
        for (const auto& entry : entries) notifications.push_back(entry->Notification.get());
        // Encode finishes before Replace is called, so a notification that cannot be encoded
        // leaves the stored content as it was.
        files.Replace(filename, Encode(notifications));
    } catch (const std::exception&) {
        DevLog::LogException(notificationLogCategory);
    }
}

std::optional<std::vector<NotificationHandle>> DefaultSerializer::Deserialize(IGameNotificationsPlatform& platform) {
    // What was given last, not yet on the disk maybe: a busy disk must not hold up the frame that comes back to the
    // game.
    const Files::Reading stored = files.Read(filename);
    if (const auto failure = files.TakeFailure(filename)) {
        DevLog::LogError(notificationLogCategory, "The pending notifications could not be stored: {0}", *failure);
    }
    // A missing file does not count as unreadable, or the first start could never write one.
    isUnreadable = !stored.content && !stored.IsMissing();
    if (isUnreadable) {
        DevLog::LogError(notificationLogCategory,
                         "The pending notifications cannot be read from {0}, which is left as it is: {1}",
                         filename.string(), stored.error.message());
    }
    if (!stored.content) return std::nullopt;

    std::vector<NotificationHandle> notifications;
    try {
        Reader reader(*stored.content);
        reader.Read<std::uint8_t>(); // the version
        // Each notification takes bytes of its own, so a count beyond them stops at the end of the file.
        for (auto left = reader.Read<std::int32_t>(); left > 0; --left) {
            NotificationHandle notification = platform.CreateNotification();
            ReadNotification(reader, *notification);
            notifications.push_back(std::move(notification));
        }
    } catch (const std::exception&) {
        DevLog::LogException(notificationLogCategory);
        // Written anew with what could be read, so that the next start does not meet the same damage.
        std::vector<const IGameNotification*> read;
        // The pointers only borrow from notifications, which keeps its handles and is still
        // returned below.
        for (const NotificationHandle& notification : notifications) read.push_back(notification.get());
        files.Replace(filename, Encode(read));
    }
    return notifications;
}
