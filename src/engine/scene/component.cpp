/*
 * Routes a component's switch, its destruction and its sequences to the scene graph and the
 * sequence scheduler; the graph then decides which hooks run.
 */
#include "engine/scene/component.h"

#include "engine/scene/node.h"
#include "engine/scene/scene_graph.h"
#include "engine/sequences/sequence_scheduler.h"

void Component::SetEnabled(bool value) {
    if (switchedOn == value) return;
    switchedOn = value;
    if (ownerNode) App().Graph().Refresh({this});
}

bool Component::IsActiveAndEnabled() const {
    return switchedOn && !tearingDown && ownerNode && ownerNode->IsActiveInHierarchy();
}

void Component::Destroy() {
    App().Graph().Doom(*this);
}

SequenceHandle Component::StartSequence(Sequence sequence) {
    if (!IsActiveAndEnabled()) return {};
    std::erase_if(hostedSequences, [](const SequenceHandle& handle) { return !handle.IsRunning(); });

    const std::shared_ptr<SequenceRun> run = App().Local<SequenceScheduler>().Add(std::move(sequence), *this);
    // Stored before the first step runs, so that StopAllSequences also finds a sequence which
    // disables its own component in that step.
    hostedSequences.emplace_back(run);
    run->Resume();
    return SequenceHandle(run);
}

void Component::StopAllSequences() {
    for (const SequenceHandle& handle : std::exchange(hostedSequences, {})) handle.Stop();
}
