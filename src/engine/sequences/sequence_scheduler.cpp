/*
 * Drives started sequences from wait to wait. In two phases of the frame the scheduler offers each
 * run a turn, and a run that is due resumes its innermost coroutine until a wait is recorded or
 * the outermost one ends. Awaiting a nested sequence makes it the innermost, and its end hands
 * control back to its caller.
 */
#include "engine/sequences/sequence_scheduler.h"

SequenceRun::SequenceRun(Sequence sequence, const Component& host)
    : host(host), outermost(std::move(sequence)), innermost(outermost->frame) {
    innermost.promise().run = this;
}

void SequenceRun::Stop() {
    stopped = true;
    // The frames cannot be destroyed while their code is on the stack; `Execute` calls this again
    // once that code has returned.
    if (executing) return;

    // Moved out first, since the destructor of a local may stop this run again.
    const std::optional<Sequence> frames = std::exchange(outermost, std::nullopt);
    wait.reset();
}

template <class Code>
void SequenceRun::Execute(const Code& code) {
    executing = true;
    const bool failed = !RunGuarded(code);
    executing = false;
    if (failed || stopped) Stop();
}

void SequenceRun::Resume() {
    Execute([this] { Advance(); });
}

void SequenceRun::ResumeIfDue(FramePhase phase) {
    if (stopped || executing || App().Suspends(host)) return;
    Execute([this, phase] {
        // Tested inside the guarded call, since a condition is the sequence's own code and may
        // throw or stop the run.
        if (IsDue(phase)) Advance();
    });
}

void SequenceRun::Advance() {
    wait.reset();
    // Entering a nested sequence or returning from one sets no wait, so the loop goes straight on
    // with the new innermost frame.
    while (!stopped && !wait) {
        const Sequence::Frame frame = innermost;
        frame.resume();
        if (frame.done()) {
            const Sequence::promise_type& promise = frame.promise();
            innermost = promise.caller;
            if (!innermost) stopped = true;
            // Thrown here only when no caller will be resumed to receive it; otherwise
            // `await_resume` rethrows it in the caller.
            if (stopped && promise.error) std::rethrow_exception(promise.error);
        } else if (!stopped && wait && wait->kind == Wait::Kind::Condition && wait->condition()) {
            wait.reset();
        }
    }
}

void SequenceRun::Enter(Sequence::Frame nested) {
    nested.promise().run = this;
    nested.promise().caller = std::exchange(innermost, nested);
}

void SequenceRun::BeginWait(const Wait& next) {
    wait = next;
    waitFrame = Time::FrameCount();
    wakeTime = (next.kind == Wait::Kind::UnscaledSeconds ? Time::UnscaledNow() : Time::Now()) + next.seconds;
}

bool SequenceRun::IsDue(FramePhase phase) const {
    if (wait->kind == Wait::Kind::EndOfFrame) return phase == FramePhase::EndOfFrame;
    if (phase != FramePhase::Sequences || waitFrame == Time::FrameCount()) return false;
    switch (wait->kind) {
        case Wait::Kind::Seconds:
            return Time::Now() >= wakeTime;
        case Wait::Kind::UnscaledSeconds:
            return Time::UnscaledNow() >= wakeTime;
        case Wait::Kind::Condition:
            return wait->condition();
        default:
            return true;
    }
}

std::shared_ptr<SequenceRun> SequenceScheduler::Add(Sequence sequence, const Component& host) {
    return runs.emplace_back(std::make_shared<SequenceRun>(std::move(sequence), host));
}

void SequenceScheduler::Run(FramePhase phase) {
    if (phase != FramePhase::Sequences && phase != FramePhase::EndOfFrame) return;

    // Those started meanwhile have already run up to their first wait.
    for (std::size_t i = 0, count = runs.size(); i < count; ++i) runs[i]->ResumeIfDue(phase);
    // Erased after the loop, so that the indices hold while it runs.
    std::erase_if(runs, [](const auto& run) { return !run->IsRunning(); });
}
