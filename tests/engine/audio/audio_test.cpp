/*
 * Runs one audio source in two setups: with no device, where playback is judged by engine time
 * alone, and with an OpenAL loopback output, whose rendered samples are measured for loudness. The
 * two clocks are separate: Run moves the engine on, while Listen draws sound from the output
 * without stepping the engine. Tests with sound therefore choose which of them to advance.
 */
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/openal_output.h"
#include "platform/files.h"
#include "support/engine_test.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class AudioSourceTest : public EngineTest {
protected:
    AudioSourceTest() { source.SetClip(AudioClip::Load("ui/win")); }

    AudioSource& source = Node::Create("Speaker").Add<AudioSource>();
};

TEST_F(AudioSourceTest, PlaysInUnscaledTimeAtItsPitchWithNoDevice) {
    Time::SetScale(0);
    source.SetPitch(2);
    source.Play();
    // At pitch 2 the clip lasts half its length, so this stops 0.05 seconds before the end and the
    // next run passes it.
    Run(source.Clip()->Length() / 2 - 0.05f);
    EXPECT_TRUE(source.IsPlaying());
    Run(0.1f);
    EXPECT_FALSE(source.IsPlaying());

    source.SetLoop(true);
    source.Play();
    // One pass takes half the length; the 0.25 seconds left over, at pitch 2, put the second pass
    // at 0.5.
    Run(source.Clip()->Length() / 2 + 0.25f);
    EXPECT_NEAR(source.PlaybackTime(), 0.5f, 0.05f);
}

TEST_F(AudioSourceTest, CountsAsPlayingDuringItsDelayAndResumesInPlace) {
    source.PlayDelayed(0.5f);
    Run(0.25f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.PlaybackTime(), 0);

    source.Pause();
    Run(5);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    // Half of the 0.5 second delay had passed before the pause, so 0.25 of these 1.25 seconds
    // finish it and 1 second is played.
    Run(1.25f);
    EXPECT_NEAR(source.PlaybackTime(), 1, 0.04f);

    source.Play();
    EXPECT_EQ(source.PlaybackTime(), 0);
}

TEST_F(AudioSourceTest, IsSilentWhileInactive) {
    source.Play();
    source.GetNode().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ABadFileIsRefusedByName) {
    EXPECT_THAT([] { AudioClip::Load("ui/nothing"); }, ThrowsMessage<std::runtime_error>(HasSubstr("ui/nothing.wav")));

    const std::string good = *Files::Read(platform.AssetsFolder() / "audio/ui/win.wav");
    const std::filesystem::path file = platform.DataFolder() / "bad.wav";
    for (const std::string& content : {good.substr(0, 20), good.substr(0, 2000), std::string(100, 'x')}) {
        Files::Replace(file, content);
        EXPECT_THAT([&] { AudioClip{file}; }, ThrowsMessage<std::runtime_error>(HasSubstr("bad.wav")));
    }
}

class OpenALTest : public AudioSourceTest {
protected:
    static constexpr int sampleRate = 48000;

    void SetUp() override {
        auto opened = OpenALOutput::OpenLoopback(sampleRate);
        ASSERT_TRUE(opened);
        // Taken first, because opened no longer owns the output after the move.
        output = opened.get();
        AttachAudioOutput(std::move(opened));
    }

    // The root mean square of what is heard next, after the moment in which changes are smoothed.
    float Listen(float seconds) {
        output->Capture(sampleRate / 20);
        const std::vector<float> samples = output->Capture(static_cast<int>(seconds * sampleRate));
        float sum = 0;
        for (float sample : samples) sum += sample * sample;
        return std::sqrt(sum / static_cast<float>(samples.size()));
    }

    static constexpr float silence = 1e-4f;
    OpenALOutput* output = nullptr;
};

TEST_F(OpenALTest, FollowsVolumePauseAndStop) {
    source.Play();
    const float opening = Listen(0.5f);
    const float sequel = Listen(0.5f);
    EXPECT_GT(opening, 0.01f);
    // The two stretches must differ by over a tenth, or the check after the pause could not tell
    // resuming in place from starting over.
    EXPECT_GT(sequel, opening * 1.1f);

    source.SetVolume(0.5f);
    source.Play();
    // Play restarts a playing source, so this hears the same stretch as opening, at half the
    // amplitude.
    EXPECT_NEAR(Listen(0.5f), opening / 2, opening / 50);
    source.Pause();
    // Three silent seconds must not use up the clip: the next Listen has to match sequel.
    EXPECT_LT(Listen(3), silence);
    source.Play();
    EXPECT_NEAR(Listen(0.5f), sequel / 2, sequel / 50);

    source.Stop();
    EXPECT_LT(Listen(0.2f), silence);
}

TEST_F(OpenALTest, FollowsDelayPitchAndLoop) {
    const float length = source.Clip()->Length();
    source.SetPitch(2);
    source.PlayDelayed(0.2f);
    EXPECT_LT(Listen(0.1f), silence);
    Run(0.25f);
    EXPECT_GT(Listen(length / 2), 0.01f);
    // At pitch 2 the capture above, length / 2 plus its lead of 0.05 seconds, covers the whole
    // clip.
    EXPECT_LT(Listen(0.2f), silence);

    source.SetLoop(true);
    source.Play();
    // Twice the length is four passes at pitch 2, so what sounds next can only come from looping.
    Listen(length * 2);
    EXPECT_GT(Listen(length), 0.01f);
}

} // namespace
