// Plays one clip at a time. Playback follows the engine's unscaled time, with or without a device, and the place of
// the node does not colour the sound. Disabling the source stops it.
#pragma once

#include <memory>

#include "engine/audio/audio_output.h"
#include "engine/scene/component.h"

class AudioSource : public Component {
public:
    const std::shared_ptr<const AudioClip>& Clip() const { return clip; }

    // Stops what was playing.
    void SetClip(std::shared_ptr<const AudioClip> value);

    // From 0 to 1.
    float Volume() const { return settings.volume; }
    void SetVolume(float value);

    // The speed of playback.
    float Pitch() const { return settings.pitch; }
    void SetPitch(float value);

    bool Loop() const { return settings.loop; }
    void SetLoop(bool value);

    // Resumes a paused clip in place, and otherwise starts it over. A source without a clip, or disabled, stays silent.
    void Play();
    void PlayDelayed(float seconds);
    void Pause();
    void Stop();

    // True during the delay too, and false while paused.
    bool IsPlaying() const { return state == State::Playing; }

    // Seconds into the clip.
    float PlaybackTime() const { return static_cast<float>(position); }

protected:
    void OnDisabled() override { Stop(); }

private:
    friend class AudioPlayback;

    enum class State { Stopped, Playing, Paused };

    void Advance(float seconds);
    void StartVoice();
    void UpdateVoice();

    std::shared_ptr<const AudioClip> clip;
    VoiceSettings settings;
    State state = State::Stopped;
    float delayLeft = 0;
    double position = 0;
    std::unique_ptr<AudioVoice> voice;
};
