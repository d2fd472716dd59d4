/*
 * Plays one sample on a pooled source and hands the source back to its controller afterwards.
 * `Play` and `PlayLooping` share `BasicPlay`; a one-shot then schedules its own release, while a
 * loop waits to be stopped. Both ways of ending meet in `Release`, which returns the source and
 * runs the callback. `Initialize` has to come first, since without a controller nothing plays.
 */
#include "game/audio/pooled_audio_source.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "framework/logging/dev_log.h"
#include "game/audio/audio_settings_asset.h"

void PooledAudioSource::Initialize(IPooledAudioController& owner) {
    controller = owner;
    callbackDelay = owner.CallbackDelay();
}

bool PooledAudioSource::Play(const AudioSample& sample, const Vector3& worldPosition, float delay,
                             SampleCallback callbackWhenDone) {
    if (!BasicPlay(sample, worldPosition, delay, false)) return false;
    // Stored after `BasicPlay`, which clears the callback of the previous sample.
    callbackOnStop = std::move(callbackWhenDone);
    const float length = sample.clip.loaded ? sample.clip.loaded->Length() : 0;
    // With a clip of 1.5 seconds, a callback delay of 0.2 and a start delay of 0.5, the release
    // comes after 2.2 seconds. Without a clip the length counts as 0.
    scheduledRelease = StartSequence(ReleaseAfter(length + callbackDelay + delay));
    return true;
}

bool PooledAudioSource::PlayLooping(const AudioSample& sample, const Vector3& worldPosition, float delay) {
    return BasicPlay(sample, worldPosition, delay, true);
}

void PooledAudioSource::Stop(const SampleCallback& proofOfOwnership) {
    if (proofOfOwnership != callbackOnStop && controller) {
        controller->LogWarning("Callbacks do not match, you are not the owner of this sample");
    }
    // Cancelled so that the timer does not release the source a second time, when it may already
    // carry another sample.
    scheduledRelease.Stop();
    Release();
}

void PooledAudioSource::StopLooping() {
    if (source->Loop()) StopForced();
}

bool PooledAudioSource::BasicPlay(const AudioSample& sample, const Vector3& worldPosition, float delay, bool loop) {
    if (!controller) {
        DevLog::LogWarning(this, "",
                           "[PooledAudioSource] was called without being initialized (or after it was destroyed)");
        return false;
    }
    GetNode().SetActive(true);
    callbackOnStop = {};
    source->GetNode().SetPosition(worldPosition);
    source->SetLoop(loop);
    source->SetPitch(sample.pitchRange.GetRandom());
    // The global volume is read once, as the sample starts.
    source->SetVolume(sample.volumeRange.GetRandom() * controller->GlobalVolume());
    source->SetClip(sample.clip.loaded);
    source->PlayDelayed(delay);
    return true;
}

Sequence PooledAudioSource::ReleaseAfter(float seconds) {
    co_await Seconds(seconds);
    Release();
}

void PooledAudioSource::Release() {
    source->SetClip(nullptr);
    // Taken out first, since the callback may play a new sample on this very source.
    const SampleCallback callback = std::exchange(callbackOnStop, {});
    // Returned before the callback runs, so that a sample played from there can get this source
    // again.
    if (controller) controller->ReleaseSource(*this);
    // For a loop the callback is empty, and calling it does nothing.
    callback();
}
