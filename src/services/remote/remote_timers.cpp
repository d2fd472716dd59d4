/*
 * Counts a fetch's time-out down frame by frame and calls back when it reaches zero. OnUpdate
 * feeds the frame's time to the timer, whose CountDown starts ReceiveTime as a sequence that notes
 * the device's time and runs the callback.
 */
#include "services/remote/remote_timers.h"

#include "engine/core/log.h"
#include "engine/format/format.h"
#include "engine/scene/node.h"
#include "engine/time/device_time.h"
#include "engine/time/time.h"

void EventTimer::Restart() {
    isAvailable = false;
    timeRemaining = durationSeconds;
}

// A timer of 5 seconds fed 0.5 a frame fires on the tenth call, when exactly 0 is left, and then
// ignores further calls until Restart.
void EventTimer::CountDown(float seconds) {
    if (isAvailable) return;
    timeRemaining -= seconds;
    if (timeRemaining > 0) return;
    isAvailable = true;
    // ReceiveTime takes the callback by value, so the running copy survives when the callback
    // replaces this timer. Nothing of the timer may be touched after this line.
    handler->StartSequence(handler->ReceiveTime(callback));
}

TimeHandler& TimeHandler::Create() {
    Node& node = Node::Create("Remote Timers");
    node.KeepAcrossScenes();
    return node.Add<TimeHandler>();
}

Sequence TimeHandler::ReceiveTime(std::function<void()> callback) {
    lastReceivedTime = DeviceTime::LocalNow();
    Log::Info(Format("Received new time: {0}", lastReceivedTime));
    callback();
    co_await NextFrame();
}

void TimeHandler::OnUpdate() {
    if (timeoutTimer) timeoutTimer->CountDown(Time::Delta());
}
