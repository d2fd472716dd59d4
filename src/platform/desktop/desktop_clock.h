// The system's clock and time zone. The trusted time is the device's time at the first start since the machine booted,
// plus the time that the machine has been up since, which nobody can set.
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
    std::filesystem::path file;
    std::string bootId;
    int64_t bootTime; // trusted, in UTC
};
