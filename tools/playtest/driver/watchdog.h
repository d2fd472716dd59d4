// Notices, from a thread of its own, that a count such as that of the frames has stopped rising.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

class Watchdog {
public:
    static constexpr int looksBeforeAlarm = 120;

    // Calls `onStuck` once, when that many looks in a row have seen the same count. Counting looks instead of time
    // lets the process be suspended without an alarm.
    Watchdog(std::function<int()> count, std::function<void()> onStuck,
             std::chrono::microseconds betweenLooks = std::chrono::seconds(1));

private:
    std::jthread thread;
};
