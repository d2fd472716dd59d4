// The game's scenes, by name and by build index. A scene is a function that creates its nodes; loading one destroys
// every node at the top that was not told to survive. An unknown name or index throws, and changes nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/events/event.h"
#include "engine/sequences/sequence.h"

// An asynchronous scene load. Copies share the one load.
class SceneLoad {
public:
    explicit SceneLoad(std::shared_ptr<const float> progress) : progress(std::move(progress)) {}

    // From 0 to 1.
    float Progress() const { return *progress; }
    bool IsDone() const { return *progress >= 1; }

    Wait operator co_await() const {
        return Wait([load = *this] { return load.IsDone(); });
    }

private:
    std::shared_ptr<const float> progress;
};

namespace Scenes {

// Build indices count from 0 in the order of registration.
void Register(std::string name, std::function<void()> build);
int Count();

// -1 for an unknown name.
int BuildIndex(std::string_view name);

// -1 and the empty text before the first load.
int ActiveIndex();
std::string ActiveName();

// In scaled seconds.
float TimeSinceLoad();

void Load(int buildIndex);
void Load(std::string_view name);

// Changes the scene two frames later, so that whatever covers the change has been drawn once.
SceneLoad LoadAsync(int buildIndex);
SceneLoad LoadAsync(std::string_view name);

// Raised with the scene's name after its created hooks, before its start hooks.
Event<const std::string&>& OnLoaded();

} // namespace Scenes
