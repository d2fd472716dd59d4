// One run of the game. It owns the scene, the frame clock and everything that would otherwise be a static, so a test
// can destroy it and start another in the same process. Only one exists at a time.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/events/event.h"
#include "engine/time/time.h"

class Component;
class Node;
class Platform;
class SceneGraph;
enum class LifecycleEvent;

// The steps of a frame, in order. The components' hooks run between them, as noted.
enum class FramePhase {
    Input,
    Deliveries, // finished loads and other postponed calls
                // OnStart
    Physics,    // once for each physics step, after its OnFixedUpdate
                // OnUpdate
    Sequences,
    Animation,
    // OnStart of what was enabled meanwhile, then OnLateUpdate
    Particles,
    Audio,
    Layout,
    EndOfFrame,
    // Destruction
    Render,
};

// A part of the engine that works every frame. It is called from the moment `Application::Local` first makes it.
class System {
public:
    virtual ~System() = default;
    virtual void Run(FramePhase phase) = 0;
};

class Application {
public:
    explicit Application(Platform& platform);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Destroys the scene, then the locals, newest first. Without a `Quit` before it, no quit hook runs.
    ~Application();

    static bool Exists() { return current != nullptr; }

    // Runs one frame, `elapsed` seconds after the last. In the background it only polls the platform.
    void Step(float elapsed);

    // Going to the background, which flushes the preferences, and coming back.
    void SetPaused(bool value);
    bool IsInBackground() const { return inBackground; }
    // In the background, or covered.
    bool IsPaused() const { return paused; }
    void SetFocused(bool value);
    bool IsFocused() const { return focused; }

    // From the next frame until the node is destroyed, the game is unfocused and paused, as behind something of the
    // system's. It is still drawn, but only what is on and below the node runs, without particles or physics. Frames
    // have a length meanwhile, but `Time::Now` stands still, so nothing there can wait for a number of seconds.
    void Cover(Node& node);
    bool Suspends(const Component& component) const { return covered && !IsOnCover(component); }

    // Asks for an orderly quit once the current frame is over.
    void RequestQuit() { quitRequested = true; }

    // Runs the quit hooks, newest component first, once, then flushes the preferences and waits until they are
    // written: `PreferenceStore::WriteFailure` then tells whether the last write failed. No frame runs afterwards.
    void Quit();
    bool HasQuit() const { return hasQuit; }

    Platform& GetPlatform() const { return platform; }
    FrameClock& Clock() { return clock; }
    SceneGraph& Graph() const { return *graph; }

    // This run's one `T`, made on first use.
    template <class T>
    T& Local() {
        const std::size_t slot = SlotOf<T>();
        if (slot < slots.size() && slots[slot]) return *static_cast<T*>(slots[slot]);
        auto local = std::make_shared<T>();
        if constexpr (std::derived_from<T, System>) {
            AddLocal(slot, local, local.get());
        } else {
            AddLocal(slot, local, nullptr);
        }
        return *local;
    }

    // Like `Local`, without making one.
    template <class T>
    T* FindLocal() const {
        const std::size_t slot = SlotOf<T>();
        return slot < slots.size() ? static_cast<T*>(slots[slot]) : nullptr;
    }

    // Raised after the components have had their hook.
    Event<bool> onPause;
    Event<bool> onFocus;

    Event<> onLowMemory;

private:
    friend Application& App();

    struct OwnedLocal {
        std::size_t slot;
        std::shared_ptr<void> value;
        System* system;
    };

    static std::size_t NewSlot();

    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NewSlot();
        return slot;
    }

    void AddLocal(std::size_t slot, std::shared_ptr<void> value, System* system);
    void Handle(LifecycleEvent event);
    void FlushPreferences();
    void RunFrame();
    void RunCoveredFrame();
    bool IsOnCover(const Component& component) const;
    void UpdateCovered();
    void UpdatePaused();
    void UpdateFocused();
    void RunSystems(FramePhase phase);

    static inline Application* current = nullptr;

    Platform& platform;
    FrameClock clock;
    std::unique_ptr<SceneGraph> graph;
    std::vector<OwnedLocal> locals;
    std::vector<void*> slots;
    std::vector<System*> systems;
    Ref<Node> cover;
    bool covered = false;
    bool inBackground = false;
    bool windowFocused = true;
    bool paused = false;
    bool focused = true;
    bool quitRequested = false;
    bool hasQuit = false;
};

[[noreturn]] void ThrowNoApplication();

inline Application& App() {
    if (!Application::current) ThrowNoApplication();
    return *Application::current;
}
