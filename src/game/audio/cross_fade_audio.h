// The music player. Of its two sources one is current; a new song comes in on the other, and then they swap.
// Its waits run in scaled time and its fades in unscaled time.
#pragma once

#include <functional>
#include <memory>

#include "engine/events/event.h"
#include "engine/scene/node.h"

class AudioClip;
class AudioSource;

class CrossFadeAudio : public Component {
public:
    using GetVolume = std::function<float()>;

    Ref<AudioSource> sourceA;
    Ref<AudioSource> sourceB;

    // A factor on every volume that is set on a source.
    GetVolume globalVolume;

    Event<> songNearingCompletion;

    // Disables both sources; the second form first builds those that are missing, as children.
    void InitializeSources();
    void InitializeSources(const Template& sourceTemplate);

    AudioSource& SourceActive() const { return *(currentIsSourceA ? sourceA : sourceB); }
    AudioSource& SourceOther() const { return *(currentIsSourceA ? sourceB : sourceA); }
    bool IdenticalSources() const { return sourceA == sourceB; }

    bool IsPlaying() const;
    bool IsCrossFading() const { return crossFading.IsRunning(); }

    // Before the global factor.
    float Volume() const { return targetVolume; }
    void SetVolume(float value);
    float GlobalVolume() const { return globalVolume ? globalVolume() : 1; }

    // The old song fades out from now, and the new one fades in after the delay.
    void PlayCrossFade(std::shared_ptr<const AudioClip> newClip, float volume, float fadeTime, float delayBetweenSongs);

    // Cuts a cross-fade short, leaving the incoming song as loud as it has become.
    void StopCrossFade();

    // Also completes a cross-fade at once.
    void SetPause(bool pause);
    void Stop();

private:
    void PlaySong(std::shared_ptr<const AudioClip> newClip, float crossFadeTime, float delayBetweenSongs);
    void StopPlayback(AudioSource& source);
    void StopTrackingSong() { trackingSongEnd.Stop(); }
    void SwapSources() { currentIsSourceA = !currentIsSourceA; }

    Sequence CrossFade(float crossFadeTime, float delayBetweenSongs);
    Sequence FadeOut(Ref<AudioSource> source, float duration);
    Sequence FadeIn(Ref<AudioSource> source, float duration);
    Sequence Fade(Ref<AudioSource> source, float duration, bool towardsTarget);
    Sequence AnnounceSongEnd(float seconds);

    SequenceHandle crossFading;
    SequenceHandle fadingOut;
    SequenceHandle fadingIn;
    SequenceHandle trackingSongEnd;
    bool currentIsSourceA = false;
    float targetVolume = 1;
};
