/*
 * Renders one note by building each layer at twice the output rate, scaling it against its own
 * peak, mixing the layers and bringing the sum down to the output rate once. Within a layer the
 * source comes first, then the filters, the envelope and the saturation, and that order shapes the
 * sound. Pitch, FM index and envelope are worked out as control signals in coarse steps. One noise
 * generator serves the layers in turn, so adding or moving a noisy layer changes the noise of
 * those after it.
 */
#include "voice.h"

#include <array>
#include <random>

#include "dsp.h"

namespace {

// Voices run at twice the output rate, so that what FM and saturation add above it can be filtered out.
constexpr int voiceRate = 2 * sampleRate;
// At 64000 frames a second a step lasts 0.25 ms, so the default attack of 2 ms still spans eight
// of them.
constexpr std::size_t framesPerControlStep = 16;

float TimeOf(std::size_t frame) {
    return static_cast<float>(frame) / voiceRate;
}

// Samples `value(time)` now and then, and joins the results with straight lines.
template <class Function>
Signal Control(std::size_t frames, Function value) {
    Signal control(frames);
    float from = value(0.0f);
    for (std::size_t start = 0; start < frames; start += framesPerControlStep) {
        const float to = value(TimeOf(start + framesPerControlStep));
        for (std::size_t i = 0; i < framesPerControlStep && start + i < frames; ++i) {
            control[start + i] = from + (to - from) * static_cast<float>(i) / framesPerControlStep;
        }
        // The end of one step is the start of the next, so the line has no jumps and each point is
        // computed once.
        from = to;
    }
    return control;
}

// The top 24 bits of a draw fit a float exactly: 0 gives -1 and the largest gives just under 1.
// The standard fixes the sequence of mt19937, so a seed means the same noise everywhere.
class Noise {
public:
    explicit Noise(unsigned seed) : generator(seed) {}

    // From -1 to 1. The standard distributions differ between libraries, so none is used.
    float Next() { return static_cast<float>(generator() >> 8) / (1 << 23) - 1; }

private:
    std::mt19937 generator;
};

// Flooring also brings negative phases into range: -0.25 becomes 0.75. FM needs this, as its bend
// goes both ways.
float Wrap(float phase) {
    return phase - std::floor(phase);
}

// The correction that band-limits a step at phase 0.
float SmoothedStep(float phase, float increment) {
    // `increment` is the phase covered in one frame, so only the frame on either side of the step
    // is corrected.
    if (phase < increment) return -std::pow(1 - phase / increment, 2.0f);
    if (phase > 1 - increment) return std::pow(1 - (1 - phase) / increment, 2.0f);
    return 0;
}

// At phase 0 the bare ramp is -1 and the correction adds 1; just before phase 1 it is 1 and the
// correction takes 1 away. Both sides of the jump meet at 0.
float Saw(float phase, float increment) {
    return 2 * phase - 1 - SmoothedStep(phase, increment);
}

float Shape(const Layer& layer, float phase, float increment) {
    switch (layer.wave) {
        case Wave::Triangle:
            return 1 - 4 * std::abs(Wrap(phase + 0.25f) - 0.5f);
        case Wave::Saw:
            return Saw(phase, increment);
        case Wave::Square:
            // The difference of two saws is a pulse that averages zero at any width: a width of
            // 0.5 gives -1 and 1, and 0.25 gives -0.5 for three quarters of the cycle and 1.5 for
            // the rest.
            return Saw(phase, increment) - Saw(Wrap(phase + layer.width), increment);
        default:
            return std::sin(2 * pi * phase);
    }
}

Signal Oscillate(const Layer& layer, const Signal& hz, float ratio, float phase) {
    // The index is in radians and phases here are in cycles, hence the division.
    const Signal index = Control(hz.size(), [&](float time) { return layer.fmIndex.At(time) / (2 * pi); });
    Signal signal(hz.size());
    float modulator = 0;
    for (std::size_t i = 0; i < hz.size(); ++i) {
        const float increment = hz[i] * ratio / voiceRate;
        // An unset sweep reads as 1, so without this check every plain wave would be modulated.
        const float bend = layer.fmIndex.IsSet() ? index[i] * std::sin(2 * pi * modulator) : 0;
        signal[i] = Shape(layer, Wrap(phase + bend), increment);
        phase = Wrap(phase + increment);
        modulator = Wrap(modulator + increment * layer.fmRatio);
    }
    return signal;
}

Signal Unison(const Layer& layer, const Signal& hz) {
    Signal signal = Oscillate(layer, hz, 1, 0);
    if (layer.detune > 0) {
        // A detune of 12 puts the copies 12 cents above and about 10 below. The uneven spread
        // makes them beat against the middle one at different rates, and the separate starting
        // phases keep them from lining up at the onset.
        MixInto(signal, Oscillate(layer, hz, std::exp2(layer.detune / 1200), 0.27f), 0.55f);
        MixInto(signal, Oscillate(layer, hz, std::exp2(-0.83f * layer.detune / 1200), 0.81f), 0.55f);
    }
    return signal;
}

Signal Strike(const Layer& layer, const Signal& hz) {
    Signal signal(hz.size());
    for (const Partial& partial : layer.partials) {
        const std::size_t frames = std::min(hz.size(), ToFrames(partial.decay * 1.3, voiceRate));
        const float fall = Decayed(TimeOf(1), partial.decay);
        float amplitude = partial.amplitude;
        float phase = 0;
        // The output rate is half the voice rate, the limit above which a sine would fold back to
        // a lower pitch. A partial that reaches it stops for good, even if the pitch falls again.
        for (std::size_t i = 0; i < frames && hz[i] * partial.ratio < sampleRate; ++i) {
            signal[i] += amplitude * std::sin(2 * pi * phase);
            amplitude *= fall;
            phase = Wrap(phase + hz[i] * partial.ratio / voiceRate);
        }
    }
    return signal;
}

// A burst of noise that circles a delay line of one period, losing its highs as a string does.
Signal Pluck(const Signal& hz, Noise& noise) {
    constexpr float brightness = 0.45f;
    // The low-pass filter in the loop delays low frequencies by this many frames, about 1.22. The
    // delay line is shortened by as much to stay in tune: 440 Hz needs 145.45 frames in all, so
    // the line gives 144.23.
    constexpr float filterDelay = (1 - brightness) / brightness;
    const float firstPeriod = voiceRate / hz.front();
    Signal signal(hz.size());
    float filtered = 0;
    for (std::size_t i = 0; i < hz.size(); ++i) {
        const auto frame = static_cast<float>(i);
        // At least two frames back, so that both samples read for the interpolation have already
        // been written.
        const float source = frame - std::max(voiceRate / hz[i] - filterDelay, 2.0f);
        // The ramp gives every pluck the same body, whatever the noise happens to hold.
        float input = frame < firstPeriod ? 0.7f * noise.Next() + 1 - 2 * frame / firstPeriod : 0;
        if (source >= 0) {
            const auto whole = static_cast<std::size_t>(source);
            input += std::lerp(signal[whole], signal[whole + 1], source - static_cast<float>(whole));
        }
        filtered += brightness * (input - filtered);
        signal[i] = filtered;
    }
    return signal;
}

Signal Hiss(std::size_t frames, Noise& noise) {
    Signal signal(frames);
    for (float& sample : signal) sample = noise.Next();
    return signal;
}

// Short pops of noise at random times: embers, gravel, splinters.
Signal Crackle(const Signal& popsPerSecond, Noise& noise) {
    const float fall = Decayed(TimeOf(1), 0.012f);
    Signal signal(popsPerSecond.size());
    float amplitude = 1;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        // The absolute value is spread evenly from 0 to 1, so 640 pops per second give a chance of
        // 0.01 in each frame. A pop starts at a level between 0.2 and 1.
        if (std::abs(noise.Next()) < popsPerSecond[i] / voiceRate) amplitude = 0.6f + 0.4f * noise.Next();
        signal[i] = amplitude * noise.Next();
        // The floor keeps the fading level out of the denormal range.
        amplitude = std::max(amplitude * fall, 1e-6f);
    }
    return signal;
}

Signal Source(const Layer& layer, const Signal& hz, Noise& noise) {
    if (!layer.partials.empty()) return Strike(layer, hz);
    switch (layer.wave) {
        case Wave::Pluck:
            return Pluck(hz, noise);
        case Wave::Noise:
            return Hiss(hz.size(), noise);
        case Wave::Crackle:
            return Crackle(hz, noise);
        default:
            return Unison(layer, hz);
    }
}

float Frequency(const Layer& layer, int pitch, float time) {
    const float base = layer.hz.IsSet() ? layer.hz.At(time) : 440 * std::exp2(static_cast<float>(pitch - 69) / 12);
    // As with a player, the vibrato comes in once the note has settled: here after one of its own cycles.
    const float cycles = layer.vibrato.rate * time;
    const float semitones = layer.vibrato.depth * Ease(cycles / 1.5f) * std::sin(2 * pi * cycles);
    return base * layer.ratio.At(time) * std::exp2(semitones / 12);
}

// Without a sustain the note's length plays no part: the default layer lasts 0.302 s for any note.
float Duration(const Layer& layer, float length) {
    return layer.sustain > 0 ? length + layer.release : layer.attack + layer.hold + layer.decay;
}

float Envelope(const Layer& layer, float length, float time) {
    const float decaying = std::max(time - layer.attack - layer.hold, 0.0f);
    float level = Ease(time / layer.attack);
    // Falls from 1 towards the sustain level. Partials are left out because Strike has already
    // given each its own decay.
    if (layer.partials.empty()) level *= std::lerp(layer.sustain, 1.0f, Decayed(decaying, layer.decay));
    if (layer.sustain > 0 && time > length) level *= Decayed(time - length, layer.release);
    level *= 1 - layer.tremolo.depth * (0.5f - 0.5f * std::cos(2 * pi * layer.tremolo.rate * time));
    // The decays only approach silence, so the last 4 ms are faded to end the layer without a
    // click.
    return level * Ease((Duration(layer, length) - time) / 0.004f);
}

void ApplyFilter(Signal& signal, const Sweep& cutoff, float q, float Filter::Outputs::*output) {
    // An unset sweep would read as a cutoff of 1 Hz.
    if (!cutoff.IsSet()) return;
    Filter filter;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        if (i % framesPerControlStep == 0) filter.Tune(cutoff.At(TimeOf(i)), q, voiceRate);
        signal[i] = filter.Process(signal[i]).*output;
    }
}

void Saturate(Signal& signal, float drive) {
    // Measured against the peak, so a drive of 2 takes the loudest sample to tanh(2), about 0.96,
    // however loud the source was.
    const float gain = drive / Peak(signal);
    for (float& sample : signal) sample = std::tanh(sample * gain);
}

Signal RenderLayer(const Layer& layer, int pitch, float length, Noise& noise) {
    const std::size_t frames = ToFrames(Duration(layer, length), voiceRate);
    Signal signal = Source(layer, Control(frames, [&](float time) { return Frequency(layer, pitch, time); }), noise);
    ApplyFilter(signal, layer.highpass, 0.707f, &Filter::Outputs::high);
    ApplyFilter(signal, layer.bandpass, layer.q, &Filter::Outputs::band);
    ApplyFilter(signal, layer.lowpass, layer.q, &Filter::Outputs::low);

    const Signal envelope = Control(frames, [&](float time) { return Envelope(layer, length, time); });
    for (std::size_t i = 0; i < frames; ++i) signal[i] *= envelope[i];
    // Coming after the envelope, the distortion is strongest at the loudest part and eases as the
    // note fades.
    if (layer.drive > 0) Saturate(signal, layer.drive);
    return signal;
}

// Down to the output rate, through a windowed-sinc low-pass filter.
Signal Decimate(const Signal& signal) {
    // An even count puts the centre between two taps, so x runs from -19.5 to 19.5 and the
    // division below never meets zero.
    constexpr std::size_t taps = 40;
    constexpr float cutoff = 0.215f; // of the voice rate
    std::array<float, taps> kernel{};
    for (std::size_t i = 0; i < taps; ++i) {
        const float x = static_cast<float>(i) - (taps - 1) / 2.0f;
        const float window = 0.42f + 0.5f * std::cos(2 * pi * x / taps) + 0.08f * std::cos(4 * pi * x / taps);
        kernel[i] = window * std::sin(2 * pi * cutoff * x) / (pi * x);
    }

    Signal padded(signal.size() + 2 * taps);
    std::ranges::copy(signal, padded.begin() + taps);
    // The extra 20 frames hold the filter's tail. Output i reads the 40 input frames before 2 * i,
    // which the padding in front makes valid from the first.
    Signal result((signal.size() + taps) / 2);
    for (std::size_t i = 0; i < result.size(); ++i) {
        float sum = 0;
        for (std::size_t tap = 0; tap < taps; ++tap) sum += padded[2 * i + tap] * kernel[tap];
        result[i] = sum;
    }
    return result;
}

} // namespace

float Sweep::At(float time) const {
    if (points.empty()) return 1;
    // The points must be in order of time. This finds the first one later than `time`, so the
    // divisor below is above zero, and of two points at one time the second takes over at once.
    const auto next = std::ranges::upper_bound(points, time, {}, &Point::time);
    if (next == points.begin()) return next->value;
    const Point& last = *std::prev(next);
    if (next == points.end()) return last.value;
    // From 200 at 0 s to 800 at 1 s, the value at 0.5 s is 400, not 500. Values must be positive
    // for this.
    return last.value * std::pow(next->value / last.value, (time - last.time) / (next->time - last.time));
}

Signal RenderNote(const Instrument& instrument, int pitch, float length, unsigned seed) {
    Noise noise(seed);
    Signal note;
    for (const Layer& layer : instrument) {
        const Signal signal = RenderLayer(layer, pitch, length, noise);
        // Brings the layer's peak to its gain, so -6 dB peaks near 0.5. The lower bound keeps a
        // silent layer from dividing by zero.
        MixInto(note, signal, FromDecibels(layer.gain) / std::max(Peak(signal), 1e-9f));
    }
    return Decimate(note);
}
