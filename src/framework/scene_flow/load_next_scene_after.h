// Moves on to another scene a while after its own has started.
#pragma once

#include <string>

#include "engine/scene/component.h"

class LoadNextSceneAfter : public Component {
public:
    // For the caller to run. The delay is in scaled seconds; without one, no frame is waited.
    static Sequence _LoadYourAsyncScene(float delay, bool async, int sceneIndex);
    static Sequence _LoadYourAsyncScene(bool async, int sceneIndex);

    // Starts the delay.
    void GoNow();

    bool async = true;
    float delay = 3;
    // Looks `sceneIndex` up from `sceneName`.
    bool useName = true;
    int sceneIndex = 1;
    std::string sceneName = "MainGame";

private:
    void OnStart() override { GoNow(); }
};
