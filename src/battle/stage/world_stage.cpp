/*
 * Keeps the background of the battle: builds it for the theme and stage, scales it with the grid
 * and can draw it into a texture. ApplyThemeVisuals and LoadBackground both end in the overload
 * that replaces what hangs under `backgroundVisuals`, the node that sizing and rendering then act
 * on. The stage, the grid and the bench are reached through the virtual methods of the derived
 * world.
 */
#include "battle/stage/world_stage.h"

#include <utility>

#include "battle/stage/world_background.h"
#include "battle/view/camera_controller.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "framework/extensions/utility_extensions.h"
#include "framework/logging/dev_log.h"
#include "game/root/game_controller.h"
#include "game/settings/art/camera_grid_adjustment.h"
#include "game/settings/art/world_settings.h"

void WorldStage::ApplyThemeVisuals(WorldTheme themeId) {
    if (themeId == currentVisualWorldID) return;
    const auto& worldSettings = ArtSettings().GetWorldSettings(themeId);
    LoadBackground(worldSettings);
    // Set before OnThemeApplied, so that a LoadBackground called from there already works with the
    // new theme.
    currentVisualWorldID = themeId;
    OnThemeApplied(worldSettings);
}

void WorldStage::LoadBackground() {
    // Builds the current theme anew, which ApplyThemeVisuals would refuse; this is the way to
    // follow a change of stage.
    LoadBackground(ArtSettings().GetWorldSettings(currentVisualWorldID));
}

void WorldStage::LoadBackground(const ArtSettings::WorldSettings& worldSettings) {
    UtilityExtensions::DestroyChildren(backgroundVisuals);
    // The old background went with the children. If no scenery is found the reference stays empty,
    // and the methods that use it do nothing.
    currentBackground = {};
    const StageScenery* scenery = worldSettings.GetBackground(BackgroundStageIndex());
    if (!scenery) {
        DevLog::LogError("WorldController", "Could not find background for stage");
        return;
    }
    const Template build = [scenery](Node& node) { WorldBackground::Build(node, *scenery); };
    currentBackground = Instantiate<WorldBackground>(build, &*backgroundVisuals);
    currentBackground->Initialize(*this);
}

void WorldStage::SetBackgroundVisuals(bool state) {
    if (currentBackground) currentBackground->GetNode().SetActive(state);
}

void WorldStage::UpdateBackground(RunState state) {
    if (state == RunState::Menu) {
        ScaleBackgroundToOriginalSize();
    } else {
        UpdateBackgroundSize();
    }
}

void WorldStage::UpdateBackgroundSize() {
    const auto& camera = *ArtSettings().camera;
    const int extra = GridWidth() - camera.baseSize;
    // A grid no wider than the base size leaves the scale as it is; ScaleBackgroundToOriginalSize
    // is what resets it.
    if (extra < 1) return;
    backgroundVisuals->SetLocalScale(camera.baseBackgroundSize +
                                     static_cast<float>(extra) * camera.enlargementPerIncreasedSize);
}

void WorldStage::ScaleBackgroundToOriginalSize() {
    backgroundVisuals->SetLocalScale(ArtSettings().camera->baseBackgroundSize);
}

void WorldStage::PrerenderBackground() {
    CameraController& view = *GameController().cameraController;
    Camera* camera = view.camera.Get();
    // The texture is kept between calls and made anew when the camera's pixel size has changed.
    if (!preRendered || preRendered->Size() != camera->PixelSize()) {
        preRendered = Texture::RenderTarget(camera->PixelSize());
    }

    SetBackgroundRendering(true);
    // Narrowed to the background layer for this one drawing, so that units and the rest stay out
    // of the texture; the old mask is put back below.
    const auto cullingMask = std::exchange(camera->cullingMask, Layers::Mask(Layers::background));
    view.SetBackground(nullptr); // it may be the very texture that is drawn into
    camera->targetTexture = preRendered;
    camera->Render();
    camera->targetTexture = nullptr;
    view.SetBackground(preRendered);
    camera->cullingMask = cullingMask;
    // From here on the texture stands in for the live scenery, which is switched off while the
    // bench comes back.
    SetBackgroundRendering(false);
}

void WorldStage::SetBackgroundRendering(bool enabled) {
    ShowBenchVisuals(!enabled);
    backgroundVisuals->SetActive(enabled);
}

void WorldStage::TriggerLegendaryAnimation(float intensity) {
    TriggerLegendaryOnGrid(intensity);
    if (currentBackground) currentBackground->OnLegendary(intensity);
}
