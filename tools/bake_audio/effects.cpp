/*
 * Shapes whole signals one sample at a time: echo, reverb, rumble filter, loudness meter and
 * limiter. The reverb is a network of DelayLine rings in Room, which Reverberate feeds through a
 * high-pass Filter. AddEcho, Reverberate and RemoveRumble make room for the tail they cause, while
 * Limit keeps the length. Loudness and Limit take the length from the first channel, so there must
 * be at least one and the others must match it.
 */
#include "effects.h"

#include <array>
#include <numeric>

#include "dsp.h"

namespace {

// A ring buffer of at least one frame. Read gives the sample written a full length ago and Write
// replaces it, so each frame must read first.
class DelayLine {
public:
    explicit DelayLine(std::size_t frames) : samples(frames) {}

    float Seconds() const { return static_cast<float>(samples.size()) / sampleRate; }
    float Read() const { return samples[position]; }

    void Write(float sample) {
        samples[position] = sample;
        if (++position == samples.size()) position = 0;
    }

    // As an all-pass filter, which smears a click without colouring it.
    float Diffuse(float input) {
        constexpr float feedback = 0.62f;
        const float delayed = Read();
        const float stored = input + feedback * delayed;
        Write(stored);
        return delayed - feedback * stored;
    }

private:
    Signal samples;
    std::size_t position = 0;
};

// Eight delay lines of prime lengths, each feeding all the others.
class Room {
public:
    // Each line loses what the whole room loses in the time the line lasts, so long and short
    // lines fade at one rate. A line lasting a tenth of `decay` gets a gain of about 0.5, or -6
    // dB.
    explicit Room(float decay) {
        for (std::size_t i = 0; i < size; ++i) gains[i] = Decayed(lines[i].Seconds(), decay);
    }

    std::array<float, 2> Process(float input) {
        constexpr float brightness = 0.68f;
        for (DelayLine& diffuser : diffusers) input = diffuser.Diffuse(input);
        // A one-pole low-pass in each loop, so highs die sooner than lows. All lines must be read
        // before the mixing below.
        for (std::size_t i = 0; i < size; ++i) damped[i] += brightness * (lines[i].Read() * gains[i] - damped[i]);

        // Subtracting a quarter of the sum mixes the lines without changing their energy: a lone 1
        // becomes one 0.75 and seven of -0.25, whose squares add up to 1. So only the gains and
        // the damping make the room fall silent.
        const float reflected = std::accumulate(damped.begin(), damped.end(), 0.0f) * 2 / size;
        std::array<float, 2> output{};
        for (std::size_t i = 0; i < size; ++i) {
            lines[i].Write(damped[(i + 3) % size] - reflected + (i % 3 == 0 ? -input : input));
            output[i % 2] += (i % 4 < 2 ? 0.4f : -0.4f) * damped[i];
        }
        return output;
    }

private:
    static constexpr std::size_t size = 8;

    std::array<DelayLine, 4> diffusers{DelayLine(113), DelayLine(167), DelayLine(281), DelayLine(397)};
    std::array<DelayLine, size> lines{DelayLine(709),  DelayLine(863),  DelayLine(1013), DelayLine(1187),
                                      DelayLine(1361), DelayLine(1559), DelayLine(1787), DelayLine(2027)};
    std::array<float, size> gains{};
    std::array<float, size> damped{};
};

} // namespace

void AddEcho(Signal& signal, float delay, float gain) {
    constexpr float brightness = 0.5f;
    const std::size_t frames = ToFrames(delay);
    // The repeats until the echo is 60 dB down: for a gain of 0.5, log(0.001) / log(0.5) = 9.97,
    // so 10. The gain must be below 1, where the logarithm is negative.
    const auto audibleRepeats = static_cast<std::size_t>(std::ceil(std::log(0.001f) / std::log(gain)));
    signal.resize(signal.size() + frames * audibleRepeats);
    float damped = 0;
    // Runs forwards over its own output, so each echo is echoed in turn, and duller every time.
    for (std::size_t i = frames; i < signal.size(); ++i) {
        damped += brightness * (signal[i - frames] + 1e-20f - damped);
        signal[i] += gain * damped;
    }
}

Channels Reverberate(const Signal& input, float decay) {
    Room room(decay);
    Filter mud;
    mud.Tune(220, 0.6f);
    Channels output(2, Signal(input.size() + ToFrames(decay + 0.1)));
    for (std::size_t i = 0; i < output[0].size(); ++i) {
        // The offset against denormals is added after the high-pass, which would filter it out.
        const auto [left, right] = room.Process(mud.Process(i < input.size() ? input[i] : 0).high + 1e-20f);
        output[0][i] = left;
        output[1][i] = right;
    }
    return output;
}

void RemoveRumble(Signal& signal) {
    Filter filter;
    filter.Tune(35, 0.707f);
    signal.resize(signal.size() + ToFrames(0.1));
    for (float& sample : signal) sample = filter.Process(sample).high;
}

float Loudness(const Channels& channels, float window) {
    constexpr float presenceBoost = 0.585f; // 4 dB
    Signal power(channels.front().size());
    for (const Signal& signal : channels) {
        Filter lows;
        Filter presence;
        lows.Tune(70, 0.5f);
        presence.Tune(1200, 0.707f);
        for (std::size_t i = 0; i < signal.size(); ++i) {
            const float audible = lows.Process(signal[i]).high;
            const Filter::Outputs split = presence.Process(audible);
            const float weighted = audible + presenceBoost * (split.high + 0.6f * split.band);
            power[i] += weighted * weighted / static_cast<float>(channels.size());
        }
    }

    // A sliding sum over the last `frames` samples. It is divided by the full window even when the
    // signal is shorter, so a brief sound measures quieter than a long one of the same strength.
    // The floor of 1e-12 keeps the logarithm of silence finite.
    const std::size_t frames = ToFrames(window);
    double sum = 0;
    double loudest = 1e-12;
    for (std::size_t i = 0; i < power.size(); ++i) {
        sum += power[i];
        if (i >= frames) sum -= power[i - frames];
        loudest = std::max(loudest, sum);
    }
    return static_cast<float>(10 * std::log10(loudest / static_cast<double>(frames)));
}

void Limit(Channels& channels, float ceiling, bool loops) {
    const std::size_t frames = channels.front().size();
    Signal gain(frames, 1);
    for (const Signal& signal : channels) {
        // All channels share the lowest gain, which keeps the stereo balance. A silent sample
        // divides to infinity and so asks for no reduction.
        for (std::size_t i = 0; i < frames; ++i) gain[i] = std::min(gain[i], ceiling / std::abs(signal[i]));
    }

    // Lets the gain drop at once but recover gradually. Run backwards, that becomes a 2 ms fade
    // into each peak. Values are only ever lowered, so the ceiling still holds. For a loop, the
    // second lap starts from the gain at the end of the first, which carries the recovery across
    // the seam.
    const auto smooth = [loops](auto begin, auto end, float seconds) {
        const float recovery = 1 / (seconds * sampleRate);
        float previous = 1;
        for (int lap = 0; lap < (loops ? 2 : 1); ++lap) {
            for (auto at = begin; at != end; ++at) previous = *at = std::min(*at, previous + (1 - previous) * recovery);
        }
    };
    smooth(gain.rbegin(), gain.rend(), 0.002f);
    smooth(gain.begin(), gain.end(), 0.02f);

    for (Signal& signal : channels) {
        for (std::size_t i = 0; i < frames; ++i) signal[i] *= gain[i];
    }
}
