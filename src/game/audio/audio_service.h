// The game's sound and music, as a service of the core. It passes each request on to one of its two controllers.
#pragma once

#include <memory>

#include "framework/core/service.h"
#include "game/audio/audio_interfaces.h"
#include "game/audio/audio_settings_asset.h"

class AudioServiceCreator;
class BaseSaveController;
class MusicController;
class SamplesController;

class AudioService : public IAudioService, public ITallowService, public Object {
public:
    // The creator must outlive the service.
    explicit AudioService(AudioServiceCreator& creator);
    ~AudioService() override;

    // The one way to the service, for the game's shortcut and for the static ones: the core's audio service from its
    // initialisation until it is disabled, and none otherwise.
    static AudioService* Find();

    void Initialize() override;
    void Disable() override;
    bool IsInitialized() const override { return initialized; }

    bool MusicEnabled() const override;
    void SetMusicEnabled(bool value) override;
    float MusicVolume() const override;
    void SetMusicVolume(float value) override;
    bool IsPlaying() const override;
    void MusicStart(AudioMusicID song) override;
    void MusicPause(bool pause) override;
    void MusicStop() override;

    bool SamplesEnabled() const override;
    void SetSamplesEnabled(bool value) override;
    float SampleVolume() const override;
    void SetSampleVolume(float value) override;
    SampleHandle PlaySample(const SampleRequest& request) override;

    // For going to the background and back. Only the music pauses; samples play on.
    void MuteAllSound(bool pause) { MusicPause(pause); }

    const AudioSettingsAsset& Settings() const;
    BaseSaveController& Preferences() const { return *preferences; }
    MusicController& Music() const { return *music; }
    SamplesController& Sampler() const { return *sampler; }

private:
    AudioServiceCreator& creator;
    std::unique_ptr<BaseSaveController> preferences;
    std::unique_ptr<MusicController> music;
    std::unique_ptr<SamplesController> sampler;
    bool initialized = false;
};

class AudioServiceCreator : public ServiceCreator {
public:
    std::shared_ptr<ITallowService> CreateService() override;

    AudioSettingsAsset audioSettings = AudioSettingsAsset::Load();

    // Set once the service has been initialised.
    Ref<AudioService> service;
};
