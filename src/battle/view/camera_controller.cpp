/*
 * Places the battle camera by run state and grid width, and fits its field of view to the screen's
 * aspect. The first update places it, and later run state changes do so again. A check before
 * rendering reports changes of resolution, and shakes are passed to a separate component.
 */
#include "battle/view/camera_controller.h"

#include "battle/grid/dynamic_grid.h"
#include "battle/world/world_controller.h"
#include "engine/records/data_file.h"
#include "engine/render/camera.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/art/camera_grid_adjustment.h"
#include "ui/kit/theme.h"

ArtSettings::ShakeSettings ArtSettings::ShakeSettings::Authored() {
    return LoadDataFile<ShakeSettings>("battle/shakes.json");
}

void CameraController::OnInitialize() {
    // Kept unscaled, so that applying the aspect ratio again does not compound the factor.
    originalFOV = camera->fieldOfView;
    ApplyAspectRatio();
    prevResolution = camera->PixelSize();
    camera->onPreRender.AddLazyListener(this, &CameraController::CheckResolution);
    GameMode().onRunStateChanged.AddLazyListener(this, &CameraController::OnRunStateChanged);
}

void CameraController::HandleUpdate() {
    // The exchange clears the flag, so this runs on the first update only.
    if (std::exchange(updateScreen, false)) OnRunStateChanged(GameMode().RunState());
}

float CameraController::FOVRatio() const {
    // An aspect of 9:16 gives 1. A taller 9:18 screen gives 0.5625 / 0.5 = 1.125, which turns a
    // field of view of 40 into 45.
    return referenceFOV / camera->Aspect();
}

void CameraController::ApplyAspectRatio() {
    camera->fieldOfView = originalFOV * FOVRatio();
}

void CameraController::OnRunStateChanged(RunState state) {
    if (state == RunState::Menu) {
        ReturnCameraToBasePosition();
    } else {
        AdaptCameraToSize();
    }
}

void CameraController::ReturnCameraToBasePosition() {
    camera->GetNode().SetPosition(ArtSettings().camera->basePosition);
}

void CameraController::AdaptCameraToSize() {
    const auto& layout = *ArtSettings().camera;
    // With a baseSize of 5, a grid 7 wide has two extra columns and moves the camera two back-off
    // steps from its base position. A grid no wider than baseSize leaves the camera where it is.
    const int extraColumns = World().grid->Width() - layout.baseSize;
    if (extraColumns <= 0) return;
    camera->GetNode().SetPosition(layout.basePosition +
                                  static_cast<float>(extraColumns) * layout.backOffPerIncreasedSize);
}

void CameraController::Shake(int index) {
    // An index outside the loaded array throws, as the lookup uses at().
    Shake((*ArtSettings().shake)[index]);
}

void CameraController::SetBackground(std::shared_ptr<const Texture> texture) {
    camera->backdrop = std::move(texture);
}

void CameraController::CheckResolution() {
    const Vector2Int resolution = camera->PixelSize();
    // The new size is stored as the old one is compared, so each change is reported once.
    if (std::exchange(prevResolution, resolution) != resolution) onResolutionChange.Invoke();
}

void BuildBattleCamera(GameController& root) {
    Node& node = root.GetNode().AddChild("Camera");
    node.SetLocalPosition(root.ArtSettings().camera->basePosition);
    auto& controller = node.Add<CameraController>();
    controller.camera = node.Add<Camera>();
    // Must be set before OnInitialize runs, which takes this value as the original.
    controller.camera->fieldOfView = 40; // at 9:16 the usual field then fills seven eighths of the width
    controller.camera->backgroundColor = Theme::night;
    controller.shake = node.Add<CameraShake>();
    root.cameraController = controller;
}
