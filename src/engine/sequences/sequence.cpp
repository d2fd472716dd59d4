/*
 * Ties the awaitable types to the run that owns the awaiting coroutine. Awaiting only records the
 * nested frame or the wait there; the run's own loop does the resuming.
 */
#include "engine/sequences/sequence.h"

#include "engine/sequences/sequence_scheduler.h"

void Sequence::await_suspend(Frame caller) const {
    caller.promise().run->Enter(frame);
}

void Sequence::await_resume() const {
    // An error from the nested sequence surfaces in its caller, at the `co_await`.
    if (frame.promise().error) std::rethrow_exception(frame.promise().error);
}

void Wait::await_suspend(Sequence::Frame frame) const {
    frame.promise().run->BeginWait(*this);
}

bool SequenceHandle::IsRunning() const {
    const std::shared_ptr<SequenceRun> held = run.lock();
    return held && held->IsRunning();
}

void SequenceHandle::Stop() const {
    if (const std::shared_ptr<SequenceRun> held = run.lock()) held->Stop();
}

Wait SequenceHandle::operator co_await() const {
    return Wait([handle = *this] { return !handle.IsRunning(); });
}
