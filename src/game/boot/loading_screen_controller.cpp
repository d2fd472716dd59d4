/*
 * Runs the start of the game as one sequence: remote settings if there are any, then the core,
 * then the main scene. Missing or failed settings only cost time, whereas a core that is not ready
 * ends the sequence with the failure message.
 */
#include "game/boot/loading_screen_controller.h"

#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "framework/core/core.h"
#include "framework/logging/dev_log.h"
#include "framework/scene_flow/goto_scene.h"
#include "services/remote/firebase_core.h"
#include "ui/boot/loading_screen.h"

namespace {

bool IsCoreReady() {
    return Core::Instance() && Core::Instance()->IsInitialized();
}

} // namespace

void LoadingScreenController::OnStart() {
    const FirebaseCore* liveOps = Core::GetService<FirebaseCore>();
    remoteSettings = liveOps ? liveOps->RemoteSettings() : nullptr;
    // Both nodes must survive the scene change, or the sequence could not go on to close the
    // screen.
    loadingScreenObject->KeepAcrossScenes();
    GetNode().KeepAcrossScenes();
    loadingScreen->Open();
    StartSequence(LoadGame());
}

Sequence LoadingScreenController::LoadGame() {
    if (remoteSettings) co_await FetchRemoteSettings();

    const std::function<bool()> isCoreReady = IsCoreReady;
    co_await WaitForStart(isCoreReady);
    // The wait ends in the same way on success and on timeout, so the state is asked again.
    if (!IsCoreReady()) {
        loadingScreen->ShowFailure();
        co_return;
    }

    sceneLoader->GotoAsync(scene);
    co_await While([this] { return sceneLoader->IsLoading(); });
    loadingScreen->Close();
}

Sequence LoadingScreenController::WaitForStart(std::function<bool()> hasStarted) const {
    // The condition is tested before the first wait, so something already started costs no frame.
    for (float waited = 0; !hasStarted() && waited < startTimeout; waited += Time::Delta()) co_await NextFrame();
}

Sequence LoadingScreenController::FetchRemoteSettings() {
    const std::function<bool()> isReady = [this] { return remoteSettings->IsInitialized(); };
    co_await WaitForStart(isReady);
    if (!isReady()) co_return;

    // The reply may come after this component is gone, hence the checked reference instead of a
    // bare `this`.
    const auto finish = [self = Ref(this)] {
        if (self) self->remoteSettingsDone = true;
    };
    remoteSettings->RequestRemoteSettings(finish, [self = Ref(this), finish](FailureReason) {
        DevLog::Log(self.Get(), "", "[Remote Settings] Fetch Failed");
        finish();
    });
    // This wait has no time limit of its own, so the failure callback has to set the flag as well.
    co_await Until([this] { return remoteSettingsDone; });
}
