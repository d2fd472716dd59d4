/*
 * Renders each track to one mono signal, scales it to its level by measured loudness, and adds it
 * to the panned mix and a shared reverb send. A loop is then folded onto itself before mastering,
 * so that the limiter sees the overlapping tails. A sound that does not loop is trimmed after
 * mastering, as its threshold applies to the final level.
 */
#include "mixer.h"

#include <map>
#include <tuple>

#include "dsp.h"
#include "voice.h"

namespace {

constexpr float ceiling = -1.5f;    // dB; leaves room for the peaks that resampling adds
constexpr float inaudible = -54.0f; // dB

Signal RenderTrack(const Track& track, unsigned seed) {
    // Music repeats its notes, so each is synthesised only for its first few takes.
    constexpr unsigned takes = 2;
    // Length shapes only a sustained voice. Others are cached without it, and alternate between
    // takes so that repeats differ.
    const bool sustains = std::ranges::any_of(track.instrument, [](const Layer& layer) { return layer.sustain > 0; });
    std::map<std::tuple<int, float, unsigned>, Signal> rendered;

    Signal signal;
    unsigned played = 0;
    for (const Note& note : track.notes) {
        const unsigned take = sustains ? 0 : played++ % takes;
        Signal& voice = rendered[{note.pitch, sustains ? note.length : 0, take}];
        // Velocity is left out, as it is applied while mixing. Seeds never collide between tracks:
        // track 1 uses 2 and 3, track 2 uses 4 and 5.
        if (voice.empty()) voice = RenderNote(track.instrument, note.pitch, note.length, seed * takes + take);
        MixInto(signal, voice, note.velocity, ToFrames(note.start));
    }
    if (track.echoGain > 0) AddEcho(signal, track.echoDelay, track.echoGain);
    return signal;
}

// The squares of the two gains add up to 2, so panning keeps the power: 1 and 1 in the centre, 0
// and 1.41 at the far right.
float PanGain(float pan, int channel, int channels) {
    return channels == 1 ? 1 : std::sqrt(1 + (channel == 0 ? -pan : pan));
}

Channels Mix(const Sound& sound) {
    Channels mix(sound.channels);
    Signal reverbSend;
    unsigned seed = 0;
    for (const Track& track : sound.tracks) {
        const Signal signal = RenderTrack(track, ++seed);
        const float gain = FromDecibels(track.level - Loudness({signal}, sound.loudnessWindow));
        for (int channel = 0; channel < sound.channels; ++channel) {
            MixInto(mix[channel], signal, gain * PanGain(track.pan, channel, sound.channels));
        }
        if (track.reverb > 0) MixInto(reverbSend, signal, gain * track.reverb);
    }

    // This has two channels, so a sound may have one or two; mono takes the left.
    const Channels reverb = Reverberate(reverbSend, sound.room);
    for (int channel = 0; channel < sound.channels; ++channel) {
        MixInto(mix[channel], reverb[channel], 1);
        RemoveRumble(mix[channel]);
    }
    return mix;
}

// `frames` must not be 0. Tails longer than the loop fold repeatedly: with 100 frames, sample 250
// lands on 50. A shorter signal is filled up with silence.
void WrapAround(Signal& signal, std::size_t frames) {
    for (std::size_t i = frames; i < signal.size(); ++i) signal[i % frames] += signal[i];
    signal.resize(frames);
}

void TrimTail(Channels& channels) {
    const float threshold = FromDecibels(inaudible);
    std::size_t frames = channels.front().size();
    const auto isAudible = [&](const Signal& signal) { return std::abs(signal[frames - 1]) > threshold; };
    while (frames > 1 && std::ranges::none_of(channels, isAudible)) --frames;

    // A quarter of a very short sound at most, so that its start survives. The last sample is
    // multiplied by 0.
    const std::size_t fade = std::min(ToFrames(0.04), frames / 4);
    for (Signal& signal : channels) {
        signal.resize(frames);
        for (std::size_t i = 0; i < fade; ++i) signal[frames - 1 - i] *= Ease(static_cast<float>(i) / fade);
    }
}

// Limiting takes some loudness away, so a second pass makes up for it.
void Master(Channels& mix, const Sound& sound) {
    for (int pass = 0; pass < 2; ++pass) {
        const float gain = FromDecibels(sound.loudness - Loudness(mix, sound.loudnessWindow));
        for (Signal& signal : mix) {
            for (float& sample : signal) sample *= gain;
        }
        Limit(mix, FromDecibels(ceiling), sound.loop.has_value());
    }
}

} // namespace

Channels Render(const Sound& sound) {
    Channels mix = Mix(sound);
    if (sound.loop) {
        for (Signal& signal : mix) WrapAround(signal, ToFrames(*sound.loop));
    }
    Master(mix, sound);
    if (!sound.loop) TrimTail(mix);
    return mix;
}
