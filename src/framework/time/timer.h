// Countdowns in seconds. The type says which clock is counted.
#pragma once

#include <string>
#include <string_view>

// Counts the engine's scaled time, which goes on while the game is paused.
class Timer {
public:
    // `autoStart` starts nothing: it makes the timer report done until it is started.
    explicit Timer(float duration = 1, bool autoStart = false) : duration(duration), notStartedValue(autoStart) {}
    virtual ~Timer() = default;

    void Start() { StartOnce(duration); }

    // Leaves `duration` as it is.
    void StartOnce(float seconds);
    void Stop();

    // Started and not stopped, even when done.
    bool IsRunning() const { return start >= 0; }

    // True from just after the end until the next start or stop.
    bool IsDone() const;

    // From 0 at the start to 1 at the end.
    float LerpValue() const;

    explicit operator bool() const { return IsDone(); }
    explicit operator float() const { return LerpValue(); }

    // The time left, which goes below zero, followed by `extra`.
    std::string ToString(int precision, std::string_view extra = {}) const;

    float duration;

protected:
    virtual float CurrentTime() const;

private:
    float start = -1;
    float end = -1;
    mutable bool done = false;
    bool notStartedValue;
};

// Counts the time that its owner feeds it.
class TickingTimer {
public:
    explicit TickingTimer(float duration = 1) : duration(duration) {}

    void Start();
    void Stop();
    void HandleUpdate(float deltaTime);

    // True from the very moment at which the duration is reached.
    bool IsDone() const { return hasStarted && isDone; }
    bool HasStarted() const { return hasStarted; }
    float Elapsed() const { return time; }

    float duration;

private:
    bool isDone = false;
    bool hasStarted = false;
    float time = 0;
};
