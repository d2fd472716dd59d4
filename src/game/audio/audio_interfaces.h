// What the game can ask of its audio. Volumes run from 0 to 1, and setting one to 0 switches that kind of sound off.
#pragma once

#include <optional>

#include "game/audio/audio_ids.h"
#include "game/audio/pooled_audio_source.h"

class IAudioMusic {
public:
    virtual ~IAudioMusic() = default;

    virtual bool MusicEnabled() const = 0;
    virtual void SetMusicEnabled(bool value) = 0;
    virtual float MusicVolume() const = 0;
    virtual void SetMusicVolume(float value) = 0;
    virtual bool IsPlaying() const = 0;

    // Cross-fades to the song, unless it is playing. While music is off it is remembered for later.
    virtual void MusicStart(AudioMusicID song) = 0;
    virtual void MusicPause(bool pause) = 0;
    virtual void MusicStop() = 0;
};

struct SampleRequest {
    AudioSampleID id = AudioSampleID::Silent;
    float delay = 0; // seconds
    std::optional<Vector3> worldPosition;
    SampleCallback callbackWhenDone; // not for loops
    bool loop = false;
};

class IAudioSampler {
public:
    virtual ~IAudioSampler() = default;

    virtual bool SamplesEnabled() const = 0;
    virtual void SetSamplesEnabled(bool value) = 0;
    virtual float SampleVolume() const = 0;
    virtual void SetSampleVolume(float value) = 0;

    // When nothing plays the handle is empty, and the callback is never called.
    virtual SampleHandle PlaySample(const SampleRequest& request) = 0;

    void Play(AudioSampleID id, float delay = 0) { PlaySample({id, delay}); }
    void Play(AudioSampleID id, const Vector3& worldPosition, float delay = 0) {
        PlaySample({id, delay, worldPosition});
    }

    SampleHandle Play(AudioSampleID id, const SampleCallback& callbackWhenDone, float delay = 0) {
        return PlaySample({id, delay, {}, callbackWhenDone});
    }

    SampleHandle Play(AudioSampleID id, const Vector3& worldPosition, const SampleCallback& callbackWhenDone,
                      float delay = 0) {
        return PlaySample({id, delay, worldPosition, callbackWhenDone});
    }

    // A loop plays until it is stopped through its handle.
    SampleHandle PlayLooping(AudioSampleID id, float delay = 0) { return PlaySample({id, delay, {}, {}, true}); }

    SampleHandle PlayLooping(AudioSampleID id, const Vector3& worldPosition, float delay = 0) {
        return PlaySample({id, delay, worldPosition, {}, true});
    }
};

class IAudioService : public IAudioMusic, public IAudioSampler {};
