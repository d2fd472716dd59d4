#include "platform/desktop/desktop_clock.h"

#include <ctime>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "platform/files.h"

namespace {

int64_t Ticks(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return time.tv_sec * DeviceClock::ticksPerSecond + time.tv_nsec / 100;
}

std::string CurrentBootId() {
    std::string id;
    std::ifstream("/proc/sys/kernel/random/boot_id") >> id;
    return id;
}

// Throws Files::Unreadable for a file that is there but cannot be opened or read.
std::optional<int64_t> StoredBootTime(const std::filesystem::path& file, const std::string& bootId) {
    constexpr int64_t latest = DeviceClock::unixEpoch * 4; // in the year 7877
    const Files::Reading stored = Files::ReadWhole(file);
    if (!stored.content && !stored.IsMissing()) throw Files::Unreadable(stored.error, "cannot read " + file.string());
    std::string storedId;
    int64_t time = 0;
    std::istringstream(stored.content.value_or("")) >> storedId >> time;
    if (storedId != bootId || time < DeviceClock::unixEpoch || time > latest) return std::nullopt;
    return time;
}

} // namespace

DesktopClock::DesktopClock(const std::filesystem::path& dataFolder)
    : file(dataFolder / "clock.txt"), bootId(CurrentBootId()), bootTime(ReadBootTime()) {}

int64_t DesktopClock::ReadBootTime() {
    try {
        if (const std::optional<int64_t> stored = StoredBootTime(file, bootId)) return *stored;
    } catch (const Files::Unreadable& error) {
        fmt::print(stderr, "The trusted clock cannot be read, and is left as it is: {}\n", error.what());
        isUnreadable = true;
    }
    return unixEpoch + Ticks(CLOCK_REALTIME) - Ticks(CLOCK_BOOTTIME);
}

int64_t DesktopClock::UtcNow() const {
    return unixEpoch + Ticks(CLOCK_REALTIME);
}

int64_t DesktopClock::TrustedUtcNow() const {
    return bootTime + Ticks(CLOCK_BOOTTIME); // goes on while the machine sleeps
}

int64_t DesktopClock::UtcOffset(int64_t utc) const {
    const time_t seconds = (utc - unixEpoch) / ticksPerSecond;
    tm local{};
    return localtime_r(&seconds, &local) ? local.tm_gmtoff * ticksPerSecond : 0;
}

int64_t DesktopClock::SteadyTicks() const {
    return Ticks(CLOCK_MONOTONIC);
}

void DesktopClock::StartSession() {
    tzset(); // the player may have changed zone meanwhile
}

void DesktopClock::EndSession() {
    if (isUnreadable) return; // nothing that could not be read is written over
    try {
        if (StoredBootTime(file, bootId) == bootTime) return;
        Files::Replace(file, fmt::format("{} {}\n", bootId, bootTime));
    } catch (const std::system_error&) {
        // The next start takes the device's time, as it does after a reboot.
    }
}
