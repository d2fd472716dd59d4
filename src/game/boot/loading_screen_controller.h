// Shows the loading screen, fetches the remote settings, waits for the core and loads the game. Its node and the
// screen's must be at the top of the scene, since both outlast it.
#pragma once

#include <string>

#include "engine/scene/component.h"

class GotoScene;
class IRemoteSettingsController;
class UI_LoadingScreen;

class LoadingScreenController : public Component {
public:
    Ref<Node> loadingScreenObject;
    Ref<UI_LoadingScreen> loadingScreen;
    Ref<GotoScene> sceneLoader;
    std::string scene = "MainGame";

    // Seconds to wait for the remote configuration to start, and again for the core. The game does without the first.
    // Without the second the save has not been loaded, so it stops at a message.
    float startTimeout = 3;

private:
    void OnStart() override;

    Sequence LoadGame();
    Sequence WaitForStart(std::function<bool()> hasStarted) const;
    Sequence FetchRemoteSettings();

    bool remoteSettingsDone = false;
    IRemoteSettingsController* remoteSettings = nullptr;
};
