/*
 * Decides which song should sound and hands it to a cross-fading player held for the whole
 * application. The last requested song and the on/off switch are kept apart, so turning music back
 * on can bring that song back. Volume and switch are written to the preferences when they are set
 * and read back in `Initialize`, which must run before a song is started or the volume set.
 */
#include "game/audio/music_controller.h"

#include "engine/core/application.h"
#include "framework/logging/dev_log.h"
#include "framework/storage/base_save_controller.h"
#include "game/audio/cross_fade_audio.h"

namespace {

constexpr auto musicVolumeKey = "MusicVolume";
constexpr auto musicEnabledKey = "MusicEnabled";
constexpr float defaultVolume = 0.5f;

struct SharedPlayer {
    Ref<CrossFadeAudio> player;
};

CrossFadeAudio& FindOrCreatePlayer(const Template& prefab) {
    Ref<CrossFadeAudio>& player = App().Local<SharedPlayer>().player;
    if (!player) {
        player = Instantiate<CrossFadeAudio>(prefab);
        player->GetNode().KeepAcrossScenes();
    }
    return *player;
}

} // namespace

void MusicController::Initialize() {
    player = FindOrCreatePlayer(settings.prefab);
    // The player can outlive this controller, so the callback holds a `Ref` and falls back to a
    // factor of 1 once the controller is gone.
    player->globalVolume = [self = Ref(this)] { return self ? self->settings.maxVolume : 1; };
    player->SetVolume(preferences.GetFloat(musicVolumeKey, defaultVolume));
    // Changes nothing when the stored value is true, because `enabled` starts out that way.
    SetMusicEnabled(preferences.GetBool(musicEnabledKey, enabled));
    player->InitializeSources();
}

void MusicController::SetMusicEnabled(bool value) {
    if (value == enabled) return;
    enabled = value;
    preferences.SetBool(musicEnabledKey, enabled);
    onEnabledChanged.Invoke(enabled);
    // `enabled` has to be updated by now, because `MusicStart` would otherwise just note the song
    // and return.
    enabled ? MusicStart(lastSong) : MusicStop();
}

float MusicController::MusicVolume() const {
    return player ? player->Volume() : 0;
}

void MusicController::SetMusicVolume(float value) {
    player->SetVolume(value);
    preferences.SetFloat(musicVolumeKey, value);
    // Comes after the volume is set, so that a song started here fades to the new level. Going
    // from 0 to 0.3 turns music on and brings the last song in at 0.3 times the global factor,
    // while going to 0 turns it off.
    SetMusicEnabled(value > 0);
}

bool MusicController::IsPlaying() const {
    return player && player->IsPlaying();
}

void MusicController::MusicStart(AudioMusicID song) {
    if (song == AudioMusicID::SILENT) return MusicStop();
    if (song == lastSong && IsPlaying()) return;
    lastSong = song;
    if (!enabled) return;

    if (const MusicTrack* track = settings.library.lookup.Find(song)) {
        player->PlayCrossFade(track->clip.loaded, player->Volume(), settings.crossFadeTime,
                              settings.delayFadeInNewSong);
    } else {
        DevLog::LogError("", "[Music] could not load song for: {0}", song);
    }
}

// Acts when the request would change something: pausing needs a playing song, resuming a silent
// one.
void MusicController::MusicPause(bool pause) {
    if (lastSong != AudioMusicID::SILENT && IsPlaying() == pause) player->SetPause(pause);
}

// Leaves `lastSong` alone, which is what lets `SetMusicEnabled` start it again.
void MusicController::MusicStop() {
    if (player) player->Stop();
}
