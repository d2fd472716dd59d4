// Chooses what the music player plays, and keeps the player's volume and switch for music in the preferences.
#pragma once

#include "framework/events/typed_events.h"
#include "game/audio/audio_interfaces.h"
#include "game/audio/audio_settings_asset.h"

class BaseSaveController;
class CrossFadeAudio;

class MusicController : public IAudioMusic, public Object {
public:
    // Both must outlive the controller.
    MusicController(const AudioSettingsAsset::Music& settings, BaseSaveController& preferences)
        : settings(settings), preferences(preferences) {}

    void Initialize();
    void OnServiceDisable() { MusicStop(); }

    bool MusicEnabled() const override { return enabled; }
    void SetMusicEnabled(bool value) override;
    float MusicVolume() const override;
    void SetMusicVolume(float value) override;
    bool IsPlaying() const override;
    void MusicStart(AudioMusicID song) override;
    void MusicPause(bool pause) override;
    void MusicStop() override;

    // None before `Initialize`.
    CrossFadeAudio* Source() const { return player.Get(); }

    BoolEvent onEnabledChanged;

private:
    const AudioSettingsAsset::Music& settings;
    BaseSaveController& preferences;
    Ref<CrossFadeAudio> player;
    AudioMusicID lastSong = AudioMusicID::SILENT;
    bool enabled = true;
};
