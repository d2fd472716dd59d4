// Timed sequences: coroutines that a component hosts and the frame loop resumes.
//
//     Sequence Door::Open(float seconds) {
//         co_await Seconds(seconds);
//         co_await Until([this] { return unlocked; });
//         co_await Swing(); // another sequence, run as part of this one
//     }
//
// Take parameters by value, and never make a capturing lambda a coroutine: its captures die at the first wait.
// g++ 12 destroys twice a lambda or braced aggregate written inside a `co_await` expression, so one that holds
// anything with a destructor must be named in a local first. `Until` and `While` refuse it at compile time.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

class SequenceRun;

// A sequence that has not started. Give it to `Component::StartSequence`, or await it in another.
class [[nodiscard]] Sequence {
public:
    struct promise_type {
        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        SequenceRun* run = nullptr;
        std::coroutine_handle<promise_type> caller;
        std::exception_ptr error;
    };
    using Frame = std::coroutine_handle<promise_type>;

    Sequence(Sequence&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    Sequence& operator=(Sequence other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Sequence() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Frame caller) const;
    void await_resume() const;

private:
    friend class SequenceRun;

    explicit Sequence(Frame frame) : frame(frame) {}

    Frame frame;
};

// Something that a sequence waits for; made by the functions below.
class [[nodiscard]] Wait {
public:
    enum class Kind { Frame, EndOfFrame, Seconds, UnscaledSeconds, Condition };

    explicit Wait(Kind kind, float seconds = 0) : kind(kind), seconds(seconds) {}
    explicit Wait(std::function<bool()> condition) : kind(Kind::Condition), condition(std::move(condition)) {}

    bool await_ready() const { return false; }
    void await_suspend(Sequence::Frame frame) const;
    void await_resume() const {}

private:
    friend class SequenceRun;

    Kind kind;
    float seconds = 0;
    std::function<bool()> condition;
};

inline Wait NextFrame() {
    return Wait(Wait::Kind::Frame);
}

// Resumes after this frame's layout, before it is drawn.
inline Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}

// Waits at least until the next frame.
inline Wait Seconds(float seconds) {
    return Wait(Wait::Kind::Seconds, seconds);
}

inline Wait UnscaledSeconds(float seconds) {
    return Wait(Wait::Kind::UnscaledSeconds, seconds);
}

// A named callable, or a temporary that is harmless to destroy twice.
template <class Condition>
concept WaitCondition = std::is_lvalue_reference_v<Condition> || std::is_trivially_destructible_v<Condition>;

// Tests at once, and then every frame.
template <WaitCondition Condition>
Wait Until(Condition&& condition) {
    return Wait([condition]() -> bool { return static_cast<bool>(condition()); });
}

template <WaitCondition Condition>
Wait While(Condition&& condition) {
    return Wait([condition]() -> bool { return !condition(); });
}

// Watches a started sequence. One that ended inside its start call, or was cut off, reads as not running: derive
// "busy" from the handle, never from a flag beside it. Dropping the handle does not stop the sequence.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<SequenceRun> run) : run(std::move(run)) {}

    bool IsRunning() const;

    // A sequence that stops itself goes on to its next wait and ends there.
    void Stop() const;

    // Waits until the sequence has ended, in whatever way.
    Wait operator co_await() const;

private:
    std::weak_ptr<SequenceRun> run;
};
