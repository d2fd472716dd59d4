// The camera that looks at the field. It shows about the same width on every screen, backs off from a wide field, and
// shakes.
#pragma once

#include <memory>
#include <vector>

#include "framework/motion/camera_shake.h"
#include "game/root/game_behaviour.h"
#include "game/run/run_state.h"
#include "game/settings/art_settings.h"

class Texture;

struct ArtSettings::ShakeSettings {
    static constexpr int defeat = 0;

    std::vector<CameraShake::ShakeData> array;

    RECORD(ShakeSettings, array);

    static ShakeSettings Authored();

    const CameraShake::ShakeData& operator[](int index) const { return array.at(index); }
};

class CameraController : public GameBehaviour {
public:
    static constexpr float referenceFOV = 9.0f / 16; // an aspect, whatever the name says

    void HandleUpdate() override;

    // Above 1 on a screen that is taller than the reference.
    float FOVRatio() const;
    void ApplyAspectRatio();
    void ReturnCameraToBasePosition();
    void AdaptCameraToSize();

    void Shake(int index);
    void Shake(const CameraShake::ShakeData& data) { shake->Shake(data); }

    // The scene is drawn over it.
    void SetBackground(std::shared_ptr<const Texture> texture);

    // The field of view does not follow.
    Event<> onResolutionChange;

    // Set by the scene.
    Ref<Camera> camera;
    Ref<CameraShake> shake;

private:
    void OnInitialize() override;
    void OnRunStateChanged(RunState state);
    void CheckResolution();

    float originalFOV = 1;
    Vector2Int prevResolution;
    bool updateScreen = true; // the camera has yet to be placed
};

void BuildBattleCamera(GameController& root);
