// The engine's side of sequences: the state of a started one, and the system that resumes them in starting order.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/application.h"
#include "engine/sequences/sequence.h"

class SequenceRun {
public:
    SequenceRun(Sequence sequence, const Component& host);

    bool IsRunning() const { return !stopped; }
    void Stop();

    // Runs up to the next wait. The caller must hold the run, since the sequence may stop itself.
    void Resume();
    void ResumeIfDue(FramePhase phase);

    void Enter(Sequence::Frame nested);
    void BeginWait(const Wait& next);

private:
    bool IsDue(FramePhase phase) const;
    void Advance();

    // Runs code of the sequence, during which its frames must not be freed.
    template <class Code>
    void Execute(const Code& code);

    const Component& host; // stops the run before it goes
    std::optional<Sequence> outermost;
    Sequence::Frame innermost;
    std::optional<Wait> wait;
    std::int64_t waitFrame = 0;
    double wakeTime = 0;
    bool executing = false;
    bool stopped = false;
};

class SequenceScheduler : public System {
public:
    // Registers a sequence without running any of it.
    std::shared_ptr<SequenceRun> Add(Sequence sequence, const Component& host);

    void Run(FramePhase phase) override;

private:
    std::vector<std::shared_ptr<SequenceRun>> runs;
};
