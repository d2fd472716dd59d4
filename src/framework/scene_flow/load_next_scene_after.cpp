/*
 * Resolves which scene comes next, waits out the delay and loads the scene, either with an awaited
 * LoadAsync or with a direct Load.
 */
#include "framework/scene_flow/load_next_scene_after.h"

#include "engine/scene/scenes.h"

Sequence LoadNextSceneAfter::_LoadYourAsyncScene(float delay, bool async, int sceneIndex) {
    if (delay > 0) co_await Seconds(delay);
    co_await _LoadYourAsyncScene(async, sceneIndex);
}

Sequence LoadNextSceneAfter::_LoadYourAsyncScene(bool async, int sceneIndex) {
    if (async) {
        const SceneLoad load = Scenes::LoadAsync(sceneIndex);
        co_await load;
    } else {
        Scenes::Load(sceneIndex);
    }
}

void LoadNextSceneAfter::GoNow() {
    // The lookup overwrites the public field, so an index set by hand counts only while `useName`
    // is clear.
    if (useName) sceneIndex = Scenes::BuildIndex(sceneName);
    StartSequence(_LoadYourAsyncScene(delay, async, sceneIndex));
}
