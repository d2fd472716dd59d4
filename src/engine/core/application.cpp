/*
 * Drives a run frame by frame and tears it down. `Step` takes in the platform's lifecycle events,
 * settles whether the game is paused or focused, moves the clock, and then runs a full frame, a
 * reduced one under a cover, or none in the background. A frame interleaves the scene graph's
 * component hooks with the phases of the systems. A requested quit is carried out after the frame,
 * and later steps do nothing.
 */
#include "engine/core/application.h"

#include <stdexcept>

#include "engine/scene/scene_graph.h"
#include "platform/input_source.h"
#include "platform/platform.h"
#include "platform/preference_store.h"

void ThrowNoApplication() {
    throw std::logic_error("No application is running");
}

Application::Application(Platform& platform) : platform(platform), graph(std::make_unique<SceneGraph>()) {
    // Thrown before `current` changes, so the running application is left as it was.
    if (current) throw std::logic_error("Only one application can run at a time");
    current = this;
}

Application::~Application() {
    graph->Clear();
    // Destroying a local may bring new locals or nodes into being, so the list is read afresh each
    // time and the graph cleared again. The slot is emptied last, so a local asked for during its
    // own destruction is found and not made anew.
    while (!locals.empty()) {
        OwnedLocal local = std::move(locals.back());
        locals.pop_back();
        std::erase(systems, local.system);
        local.value.reset();
        slots[local.slot] = nullptr;
        graph->Clear();
    }
    current = nullptr;
}

void Application::Step(float elapsed) {
    if (hasQuit) return;
    for (const LifecycleEvent event : platform.Input().TakeLifecycleEvents()) Handle(event);
    UpdateCovered();
    clock.realtime += elapsed;
    if (!paused) clock.Advance(elapsed);
    // Paused without being in the background means covered.
    if (paused && !inBackground) clock.AdvanceInPlace(elapsed);
    RunGuarded([this] { platform.Poll(); });
    if (!inBackground && !hasQuit) covered ? RunCoveredFrame() : RunFrame();
    if (quitRequested) Quit();
}

void Application::Handle(LifecycleEvent event) {
    switch (event) {
        case LifecycleEvent::Paused:
        case LifecycleEvent::Resumed:
            return SetPaused(event == LifecycleEvent::Paused);
        case LifecycleEvent::FocusLost:
        case LifecycleEvent::FocusGained:
            return SetFocused(event == LifecycleEvent::FocusGained);
        case LifecycleEvent::LowMemory:
            return onLowMemory.InvokeGuarded();
        case LifecycleEvent::QuitRequested:
            return RequestQuit();
    }
}

void Application::RunFrame() {
    RunSystems(FramePhase::Input);
    RunSystems(FramePhase::Deliveries);
    graph->Start();
    while (clock.TakeFixedStep()) {
        graph->FixedUpdate();
        RunSystems(FramePhase::Physics);
    }
    graph->Update();
    RunSystems(FramePhase::Sequences);
    RunSystems(FramePhase::Animation);
    graph->Start();
    graph->LateUpdate();
    RunSystems(FramePhase::Particles);
    RunSystems(FramePhase::Audio);
    RunSystems(FramePhase::Layout);
    RunSystems(FramePhase::EndOfFrame);
    graph->DestroyDoomed();
    RunSystems(FramePhase::Render);
}

// Deliveries wait here: calls posted meanwhile run, in order, once full frames return. The
// position of audio sources stands still too, as the Audio phase is left out.
void Application::RunCoveredFrame() {
    RunSystems(FramePhase::Input);
    graph->Start();
    graph->Update();
    RunSystems(FramePhase::Sequences);
    RunSystems(FramePhase::Animation);
    graph->LateUpdate();
    RunSystems(FramePhase::Layout);
    RunSystems(FramePhase::EndOfFrame);
    graph->DestroyDoomed();
    RunSystems(FramePhase::Render);
}

void Application::RunSystems(FramePhase phase) {
    // By index: a system may bring another into being.
    for (std::size_t i = 0; i < systems.size(); ++i) RunGuarded([&] { systems[i]->Run(phase); });
}

void Application::Cover(Node& node) {
    cover = node;
}

bool Application::IsOnCover(const Component& component) const {
    return cover && component.GetNode().IsInside(*cover);
}

// In the order of a trip to the background and back.
void Application::UpdateCovered() {
    covered = static_cast<bool>(cover);
    // When a cover appears, focus is lost before the pause, and the last call changes nothing.
    // When it goes, the pause ends before focus returns.
    if (covered) UpdateFocused();
    UpdatePaused();
    UpdateFocused();
}

void Application::SetPaused(bool value) {
    inBackground = value;
    UpdatePaused();
}

void Application::UpdatePaused() {
    // Two causes share one state: going to the background while covered raises no second notice.
    const bool value = inBackground || covered;
    if (hasQuit || paused == value) return;
    paused = value;
    graph->NotifyPause(value);
    onPause.InvokeGuarded(value);
    if (paused) FlushPreferences(); // a phone may end the process without another word
}

void Application::SetFocused(bool value) {
    windowFocused = value;
    UpdateFocused();
}

void Application::UpdateFocused() {
    const bool value = windowFocused && !covered;
    if (hasQuit || focused == value) return;
    focused = value;
    graph->NotifyFocus(value);
    onFocus.InvokeGuarded(value);
}

void Application::Quit() {
    // Set before the hooks run, so a hook that calls `Quit` again returns at once.
    if (std::exchange(hasQuit, true)) return;
    graph->NotifyQuit();
    // It reports a write that failed before, and hands the changes over again.
    FlushPreferences();
    // The preferences are written in the background. A quit waits for them, and tries a failed write once more.
    RunGuarded([this] {
        PreferenceStore& preferences = platform.Preferences();
        // `FinishWriting` gives the text of a failure, or nothing. A first failure leads to one
        // more flush, and a second is thrown.
        if (preferences.IsFlushed() && preferences.FinishWriting()) {
            preferences.Flush();
            if (const std::optional<std::string> failure = preferences.FinishWriting()) {
                throw std::runtime_error(*failure);
            }
        }
    });
    platform.Writer().WaitForAll();
}

void Application::FlushPreferences() {
    RunGuarded([this] { platform.Preferences().Flush(); });
}

std::size_t Application::NewSlot() {
    // Never reset, as each type keeps its slot number for the whole process, across applications.
    static std::size_t count = 0;
    return count++;
}

void Application::AddLocal(std::size_t slot, std::shared_ptr<void> value, System* system) {
    // Types without a local yet leave null slots: slot 5 in a list of 2 makes it 6 long.
    if (slot >= slots.size()) slots.resize(slot + 1);
    slots[slot] = value.get();
    if (system) systems.push_back(system);
    locals.push_back({slot, std::move(value), system});
}
