// The count-down that guards a fetch, and the component that drives it.
#pragma once

#include <functional>
#include <optional>

#include "engine/scene/component.h"
#include "engine/time/date_time.h"

class TimeHandler;

class EventTimer {
public:
    EventTimer(TimeHandler& handler, float durationSeconds, std::function<void()> callback)
        : handler(&handler), durationSeconds(durationSeconds), callback(std::move(callback)) {}

    // True while it is not counting.
    bool IsAvailable() const { return isAvailable; }

    void Restart();
    void Stop() { isAvailable = true; }

    // The callback may replace this timer.
    void CountDown(float seconds);

private:
    TimeHandler* handler;
    bool isAvailable = true;
    float durationSeconds;
    float timeRemaining = 0;
    std::function<void()> callback;
};

class TimeHandler : public Component {
public:
    // On a node of its own, which survives scene loads.
    static TimeHandler& Create();

    // Notes the time and calls back at once.
    Sequence ReceiveTime(std::function<void()> callback);

    std::optional<EventTimer> timeoutTimer;

private:
    void OnUpdate() override;

    DateTime lastReceivedTime;
};
