// The system's clock and time zone. The trusted time is the device's time at the first start since the machine booted,
// plus the time that the machine has been up since, which nobody can set. It is kept in clock.txt; one that is there
// but cannot be opened or read is left as it is, and the trusted time starts from the device's, as after a reboot.
#pragma once

#include <filesystem>
#include <string>

#include "platform/device_clock.h"

class DesktopClock : public DeviceClock {
public:
    explicit DesktopClock(const std::filesystem::path& dataFolder);

    int64_t UtcNow() const override;
    int64_t TrustedUtcNow() const override;
    int64_t UtcOffset(int64_t utc) const override;
    int64_t SteadyTicks() const override;

    void StartSession() override;
    void EndSession() override;

private:
    int64_t ReadBootTime();

    std::filesystem::path file;
    std::string bootId;
    bool isUnreadable = false; // the file, which is then kept as it is
    int64_t bootTime;          // trusted, in UTC
};
