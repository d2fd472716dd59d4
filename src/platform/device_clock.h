// The date and the time zone. Times are ticks of 100 ns, and dates count them from 0001-01-01 00:00.
#pragma once

#include <cstdint>

class DeviceClock {
public:
    static constexpr int64_t ticksPerSecond = 10'000'000;
    static constexpr int64_t unixEpoch = 621'355'968'000'000'000;

    virtual ~DeviceClock() = default;

    // What the device believes, and the player can set.
    virtual int64_t UtcNow() const = 0;
    // The tamper-resistant time: setting the device's clock does not move it.
    virtual int64_t TrustedUtcNow() const = 0;
    // Local time minus UTC at the given moment.
    virtual int64_t UtcOffset(int64_t utc) const = 0;
    // A stopwatch: it never goes back, and its zero means nothing.
    virtual int64_t SteadyTicks() const = 0;

    // Call when the game comes to the front and when it leaves, so that the trusted time carries over between runs.
    virtual void StartSession() = 0;
    virtual void EndSession() = 0;
};
