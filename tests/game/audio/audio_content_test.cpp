/*
 * Loads the game's audio settings and measures the samples of the clips themselves. Waveform takes
 * one channel of a clip and derives its peak, its ends, its loudness over time and the smoothness
 * of its loop seam. One test holds the sounds to limits on these figures, the other the songs.
 * Clips that loop are judged by their seam, one-shot sounds by how quiet their ends are.
 */
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "game/audio/audio_settings_asset.h"
#include "support/engine_test.h"

namespace {

using testing::AllOf;
using testing::Gt;
using testing::Lt;

// One channel of a clip, with full scale at 1.
class Waveform {
public:
    // Channels are interleaved, so starting at the channel's index and stepping by the channel
    // count picks out one of them. The clip must not be empty, since Peak and Ends need at least
    // one sample.
    Waveform(const AudioClip& clip, int channel) : sampleRate(clip.SampleRate()) {
        const std::vector<std::int16_t> all = clip.ReadSamples();
        for (std::size_t i = channel; i < all.size(); i += clip.Channels()) samples.push_back(all[i] / 32768.0f);
    }

    float Peak() const { return std::max(std::ranges::max(samples), -std::ranges::min(samples)); }
    float Ends() const { return std::max(std::abs(samples.front()), std::abs(samples.back())); }

    // The level in decibels of each tenth of a second.
    std::vector<float> Levels() const {
        const std::size_t block = sampleRate / 10;
        // Rounding up gives a short last block its own entry. The tiny start value keeps the
        // logarithm finite: pure silence reads about -120.
        std::vector<float> levels((samples.size() + block - 1) / block, 1e-12f);
        // Sums up the mean square, so a steady 0.1 gives 0.01, or -20 decibels. A short last block
        // is divided by the full length too and reads lower.
        for (std::size_t i = 0; i < samples.size(); ++i) levels[i / block] += samples[i] * samples[i] / block;
        for (float& level : levels) level = 10 * std::log10(level);
        return levels;
    }

    // How sharply the wave bends across its seam, against the sharpest bend of the moment before.
    float SeamSharpness() const {
        // Negative indices count from the end, which puts the last sample at -1 right before the
        // first at 0.
        const auto at = [&](int i) { return samples[i < 0 ? samples.size() + i : i]; };
        // The second difference is 0 on a straight line and grows with a kink.
        const auto bend = [&](int i) { return std::abs(at(i - 1) - 2 * at(i) + at(i + 1)); };
        float before = 0;
        // Covers about the last two milliseconds, leaving out the bend at -1, which already
        // reaches over the seam.
        for (int i = 1; i < sampleRate / 500; ++i) before = std::max(before, bend(-1 - i));
        return std::max(bend(-1), bend(0)) / before;
    }

private:
    std::vector<float> samples;
    int sampleRate;
};

class AudioContentTest : public EngineTest {
protected:
    AudioContentTest() { settings.Initialize(); }

    AudioSettingsAsset settings = AudioSettingsAsset::Load();
};

TEST_F(AudioContentTest, EverySoundHasACleanClipOfItsOwnAtAnEvenLevel) {
    const std::set loops{AudioSampleID::UI_SpinningStart, AudioSampleID::Trait_SuperShieldFlying};
    std::set<std::vector<std::int16_t>> heard;
    for (AudioSampleID id : EnumValues<AudioSampleID>()) {
        if (id == AudioSampleID::Silent) continue;
        SCOPED_TRACE(EnumName(id));
        ASSERT_TRUE(settings.samples.library.Contains(id));
        for (const AudioSample& sample : settings.samples.library.At(id).samples) {
            ASSERT_TRUE(sample.clip.loaded);
            // The insertion fails when an earlier sound had identical samples.
            EXPECT_TRUE(heard.insert(sample.clip.loaded->ReadSamples()).second);

            const Waveform wave(*sample.clip.loaded, 0);
            EXPECT_LT(wave.Peak(), 0.9f);
            EXPECT_THAT(std::ranges::max(wave.Levels()), AllOf(Gt(-28), Lt(-12)));
            if (loops.contains(id)) {
                EXPECT_LT(wave.SeamSharpness(), 1.5f);
            } else {
                EXPECT_LT(wave.Ends(), 0.001f);
            }
        }
    }
}

TEST_F(AudioContentTest, EverySongIsLongAndLoopsWithoutAClickOrAGap) {
    for (AudioMusicID id : EnumValues<AudioMusicID>()) {
        if (id == AudioMusicID::SILENT) continue;
        SCOPED_TRACE(EnumName(id));
        const AudioClip& clip = *settings.music.library.lookup.At(id).clip.loaded;
        EXPECT_GE(clip.Length(), 45);
        for (int channel = 0; channel < clip.Channels(); ++channel) {
            const Waveform wave(clip, channel);
            EXPECT_LT(wave.Peak(), 0.9f);
            EXPECT_LT(wave.SeamSharpness(), 1.5f);
            // Each tenth of a second must pass, not just the loudest, so a silent gap would fall
            // below -50.
            EXPECT_THAT(wave.Levels(), testing::Each(AllOf(Gt(-50), Lt(-12))));
        }
    }
}

} // namespace
