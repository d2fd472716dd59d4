/*
 * Keeps the registered scenes in one list that the application holds, and switches between them. A
 * load by name is turned into a build index first. A deferred load goes through two posted
 * callbacks and then takes the same path as an immediate one.
 */
#include "engine/scene/scenes.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "engine/core/application.h"
#include "engine/core/deliveries.h"
#include "engine/scene/scene_graph.h"

namespace {

struct Scene {
    std::string name;
    std::function<void()> build;
};

struct SceneList {
    std::vector<Scene> scenes;
    int active = -1;
    double loadTime = 0;
    Event<const std::string&> onLoaded;
};

SceneList& List() {
    return App().Local<SceneList>();
}

void RequireScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= Scenes::Count()) {
        throw std::out_of_range(fmt::format("There is no scene with the build index {}", buildIndex));
    }
}

int RequireScene(std::string_view name) {
    const int index = Scenes::BuildIndex(name);
    if (index < 0) throw std::out_of_range(fmt::format("There is no scene named '{}'", name));
    return index;
}

} // namespace

void Scenes::Register(std::string name, std::function<void()> build) {
    List().scenes.push_back({std::move(name), std::move(build)});
}

int Scenes::Count() {
    return static_cast<int>(List().scenes.size());
}

int Scenes::BuildIndex(std::string_view name) {
    const std::vector<Scene>& scenes = List().scenes;
    // Takes the first match, so a later scene registered under the same name can be reached only
    // by its index.
    const auto scene = std::ranges::find(scenes, name, &Scene::name);
    return scene == scenes.end() ? -1 : static_cast<int>(scene - scenes.begin());
}

int Scenes::ActiveIndex() {
    return List().active;
}

std::string Scenes::ActiveName() {
    return ActiveIndex() < 0 ? "" : List().scenes[static_cast<std::size_t>(ActiveIndex())].name;
}

float Scenes::TimeSinceLoad() {
    return static_cast<float>(Time::Now() - List().loadTime);
}

void Scenes::Load(int buildIndex) {
    RequireScene(buildIndex);
    // A copy, because the build function may register another scene, and the growing vector would
    // move the one that is running.
    const Scene scene = List().scenes[static_cast<std::size_t>(buildIndex)];
    App().Graph().Unload();
    // Set before building, so that code run by the build already sees the new scene as the active
    // one.
    List().active = buildIndex;
    List().loadTime = Time::Now();
    App().Graph().Construct(scene.build);
    List().onLoaded.InvokeGuarded(scene.name);
}

void Scenes::Load(std::string_view name) {
    Load(RequireScene(name));
}

SceneLoad Scenes::LoadAsync(int buildIndex) {
    // Checked here too, so that a bad index throws at the call and not two frames later.
    RequireScene(buildIndex);
    const auto progress = std::make_shared<float>(0.0f);
    // Progress reads 0 until this callback, 0.5 until the nested one, and 1 from just before the
    // load itself.
    PostForNextFrame(nullptr, [buildIndex, progress] {
        *progress = 0.5f;
        PostForNextFrame(nullptr, [buildIndex, progress] {
            *progress = 1;
            Load(buildIndex);
        });
    });
    return SceneLoad(progress);
}

SceneLoad Scenes::LoadAsync(std::string_view name) {
    return LoadAsync(RequireScene(name));
}

Event<const std::string&>& Scenes::OnLoaded() {
    return List().onLoaded;
}
