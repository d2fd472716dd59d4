// Plays the short sounds, and keeps the player's volume and switch for them in the preferences.
#pragma once

#include "framework/events/typed_events.h"
#include "game/audio/audio_interfaces.h"
#include "game/audio/audio_settings_asset.h"

class BaseSaveController;
class PooledAudioSources;

class SamplesController : public IAudioSampler, public IPooledAudioController {
public:
    // Both must outlive the controller.
    SamplesController(const AudioSettingsAsset::Samples& settings, BaseSaveController& preferences)
        : settings(settings), preferences(preferences) {}

    void Initialize();

    // Silences and destroys every source, without calling their callbacks.
    void OnServiceDisable();

    bool SamplesEnabled() const override { return enabled; }
    void SetSamplesEnabled(bool value) override;
    float SampleVolume() const override { return volume; }
    void SetSampleVolume(float value) override;
    SampleHandle PlaySample(const SampleRequest& request) override;

    float GlobalVolume() const override { return volume; }
    float CallbackDelay() const override { return settings.soundDoneCallbackDelay; }
    Vector3 DefaultPosition() const override { return {}; }
    void LogWarning(const std::string& message) const override;
    void ReleaseSource(PooledAudioSource& source) override;

    BoolEvent onEnabledChanged;

private:
    const AudioSettingsAsset::Samples& settings;
    BaseSaveController& preferences;
    Ref<PooledAudioSources> pool;
    bool enabled = true;
    float volume = 0.5f;
};
