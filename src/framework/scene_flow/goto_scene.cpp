/*
 * Loads scenes at once or in the background, one background load at a time.
 */
#include "framework/scene_flow/goto_scene.h"

#include "engine/scene/scenes.h"

void GotoScene::GotoDirect(std::string_view scene) const {
    Scenes::Load(scene);
}

void GotoScene::GotoAsync(std::string_view scene, ProgressAction action) {
    if (!IsLoading()) isLoading = StartSequence(Follow(Scenes::LoadAsync(scene), std::move(action)));
}

// Both parameters are taken by value, since the sequence outlives the call that starts it.
Sequence GotoScene::Follow(SceneLoad load, ProgressAction action) {
    while (!load.IsDone()) {
        if (action) action(load.Progress());
        co_await NextFrame();
    }
}
