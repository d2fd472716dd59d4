// Loads a scene by name. To follow a load to its end it must sit on a node that is kept across scenes.
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/component.h"

class SceneLoad;

class GotoScene : public Component {
public:
    using ProgressAction = std::function<void(float)>;

    void GotoDirect(std::string_view scene) const;
    // Ignored while a load runs. `action` hears the progress in each frame before the last.
    void GotoAsync(std::string_view scene, ProgressAction action = {});

    bool IsLoading() const { return isLoading.IsRunning(); }

private:
    static Sequence Follow(SceneLoad load, ProgressAction action);

    SequenceHandle isLoading;
};
