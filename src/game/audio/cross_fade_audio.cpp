/*
 * Plays songs on two sources, blending from the current one to the other. `PlayCrossFade` first
 * settles a blend still under way, then puts the new song on the idle source at volume 0 and
 * starts the `CrossFade` sequence, which runs the two fades and finally swaps the roles. The
 * handles let a later call stop these sequences midway. `targetVolume` is kept without the global
 * factor, which is multiplied in when a source's volume is set.
 */
#include "game/audio/cross_fade_audio.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/time/time.h"

void CrossFadeAudio::InitializeSources() {
    sourceA->SetEnabled(false);
    sourceB->SetEnabled(false);
}

void CrossFadeAudio::InitializeSources(const Template& sourceTemplate) {
    for (Ref<AudioSource>* source : {&sourceA, &sourceB}) {
        if (!*source) *source = Instantiate<AudioSource>(sourceTemplate, &GetNode());
    }
    InitializeSources();
}

bool CrossFadeAudio::IsPlaying() const {
    return SourceActive().IsPlaying() || SourceOther().IsPlaying();
}

void CrossFadeAudio::SetVolume(float value) {
    targetVolume = value;
    SourceActive().SetVolume(targetVolume * GlobalVolume());
}

void CrossFadeAudio::PlayCrossFade(std::shared_ptr<const AudioClip> newClip, float volume, float fadeTime,
                                   float delayBetweenSongs) {
    targetVolume = Math::Clamp01(volume);
    // Must come before `PlaySong`. If A is fading out and B in, this makes B current and clears A,
    // so the new song lands on A and B becomes the one to fade out.
    StopCrossFade();
    PlaySong(std::move(newClip), fadeTime, delayBetweenSongs);
    crossFading = StartSequence(CrossFade(fadeTime, delayBetweenSongs));
}

void CrossFadeAudio::StopCrossFade() {
    // At a raised time scale the fades outlast their cross-fade.
    const bool hasOutgoingSong = IsCrossFading() || fadingOut.IsRunning();
    // Makes the incoming song current and leaves the outgoing one as `SourceOther` for the
    // clean-up below. It has to precede the `Stop` calls, after which `IsCrossFading` would be
    // false.
    if (IsCrossFading()) SwapSources();
    crossFading.Stop();
    fadingOut.Stop();
    fadingIn.Stop();
    if (hasOutgoingSong) StopPlayback(SourceOther());
}

void CrossFadeAudio::SetPause(bool pause) {
    StopCrossFade();
    // `StopCrossFade` may leave the incoming song at a partial volume, so it is raised to the full
    // target here.
    SetVolume(targetVolume);
    pause ? SourceActive().Pause() : SourceActive().Play();
}

// The sequences run on. A song stopped during its delay has no clip left when `FadeIn` starts,
// which then does nothing.
void CrossFadeAudio::Stop() {
    sourceA->SetClip(nullptr);
    sourceB->SetClip(nullptr);
}

void CrossFadeAudio::PlaySong(std::shared_ptr<const AudioClip> newClip, float crossFadeTime, float delayBetweenSongs) {
    StopTrackingSong();
    // The length is read before the clip is moved into the source below, and the clip must not be
    // null.
    trackingSongEnd = StartSequence(AnnounceSongEnd(crossFadeTime - delayBetweenSongs + newClip->Length()));

    AudioSource& source = SourceOther();
    source.SetEnabled(true);
    source.SetClip(std::move(newClip));
    source.SetVolume(0);
    source.PlayDelayed(delayBetweenSongs);
}

void CrossFadeAudio::StopPlayback(AudioSource& source) {
    source.SetClip(nullptr);
    source.SetEnabled(false);
    StopTrackingSong();
}

Sequence CrossFadeAudio::CrossFade(float crossFadeTime, float delayBetweenSongs) {
    if (SourceActive().IsPlaying()) fadingOut = StartSequence(FadeOut(SourceActive(), crossFadeTime));
    if (delayBetweenSongs > 0) co_await Seconds(delayBetweenSongs);
    fadingIn = StartSequence(FadeIn(SourceOther(), crossFadeTime));
    // With a fade of 3 seconds and a delay of 0.5, at normal time scale the new song reaches its
    // target after about 3.5 seconds and the swap follows at about 4, when both fades are over.
    co_await Seconds(crossFadeTime + delayBetweenSongs);
    co_await NextFrame();
    SwapSources();
}

Sequence CrossFadeAudio::FadeOut(Ref<AudioSource> source, float duration) {
    co_await Fade(source, duration, false);
    StopPlayback(*source);
}

Sequence CrossFadeAudio::FadeIn(Ref<AudioSource> source, float duration) {
    if (source->Clip()) co_await Fade(source, duration, true);
}

Sequence CrossFadeAudio::Fade(Ref<AudioSource> source, float duration, bool towardsTarget) {
    const float start = source->Volume(); // the global factor is already in it
    for (float progress = 0; progress < 1;) {
        co_await NextFrame();
        // A duration of 0 finishes in a single step. Otherwise a fade of 3 seconds advances by
        // 0.01 in a frame of 0.03 seconds.
        progress += duration > 0 ? Time::UnscaledDelta() / duration : 1;
        // The target is read anew in each frame, so a fade-in follows a volume change made while
        // it runs.
        source->SetVolume(Math::Lerp(start, towardsTarget ? targetVolume * GlobalVolume() : 0, progress));
    }
}

Sequence CrossFadeAudio::AnnounceSongEnd(float seconds) {
    co_await Seconds(seconds);
    songNearingCompletion.Invoke();
}
