/*
 * Keeps a clip's playback position on the engine's clock and drives a device voice alongside when
 * there is one. Starting a source registers it with the playback system, which advances it in each
 * Audio phase until it is no longer playing. The output belongs to that system, and so lasts as
 * long as the application's locals.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/application.h"
#include "engine/math/scalar.h"

// Moves the sources that are playing along, once in a frame.
class AudioPlayback : public System {
public:
    void Track(AudioSource& source) {
        // A source listed twice would advance twice in a frame.
        if (std::ranges::find(sources, Ref(source)) == sources.end()) sources.emplace_back(source);
    }

    void Run(FramePhase phase) override {
        if (phase != FramePhase::Audio) return;
        // Paused sources drop out too, and `Play` tracks them again.
        std::erase_if(sources, [](const Ref<AudioSource>& source) { return !source || !source->IsPlaying(); });
        for (const Ref<AudioSource>& source : sources) source->Advance(Time::UnscaledDelta());
    }

    std::unique_ptr<AudioOutput> output;

private:
    std::vector<Ref<AudioSource>> sources;
};

void AttachAudioOutput(std::unique_ptr<AudioOutput> output) {
    AudioPlayback& playback = App().Local<AudioPlayback>();
    if (playback.output) throw std::logic_error("An audio output is already attached");
    playback.output = std::move(output);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> value) {
    Stop();
    clip = std::move(value);
}

void AudioSource::SetVolume(float value) {
    settings.volume = Math::Clamp01(value);
    UpdateVoice();
}

void AudioSource::SetPitch(float value) {
    settings.pitch = std::max(value, 0.0f);
    UpdateVoice();
}

void AudioSource::SetLoop(bool value) {
    settings.loop = value;
    UpdateVoice();
}

void AudioSource::Play() {
    // Only a paused source resumes, with what is left of its delay. One that is playing starts
    // over.
    if (state != State::Paused) return PlayDelayed(0);
    state = State::Playing;
    App().Local<AudioPlayback>().Track(*this);
    if (voice) voice->Resume();
}

void AudioSource::PlayDelayed(float seconds) {
    Stop();
    if (!clip || !IsActiveAndEnabled()) return;
    state = State::Playing;
    delayLeft = seconds;
    App().Local<AudioPlayback>().Track(*this);
    if (delayLeft <= 0) StartVoice();
}

void AudioSource::Pause() {
    if (state != State::Playing) return;
    state = State::Paused;
    if (voice) voice->Pause();
}

void AudioSource::Stop() {
    state = State::Stopped;
    position = 0;
    voice.reset();
}

void AudioSource::Advance(float seconds) {
    // The delay ignores the pitch, and its overshoot is dropped: with 0.1 left and frames of 0.04
    // the voice starts on the third, and the position moves from the fourth.
    if (delayLeft > 0) {
        delayLeft -= seconds;
        if (delayLeft <= 0) StartVoice();
        return;
    }
    position += seconds * settings.pitch;
    if (settings.loop) {
        // Copes with a frame longer than the clip: 2.5 seconds into a 1 second clip becomes 0.5.
        position = std::fmod(position, clip->Length());
    } else if (position >= clip->Length()) {
        Stop();
    }
}

void AudioSource::StartVoice() {
    AudioOutput* output = App().Local<AudioPlayback>().output.get();
    // Without a voice the position still moves, so the source ends at the same time.
    if (output) RunGuarded([&] { voice = output->Start(clip, settings); });
}

void AudioSource::UpdateVoice() {
    if (voice) voice->Apply(settings);
}
