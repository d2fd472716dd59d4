/*
 * Exercises the audio service on a simulated clock, from its stored settings to single samples and
 * cross-fading music. The fixture builds a creator and a service from it, and StartService can
 * replace both within a test. Sample tests follow a handle and its callback until the source is
 * released; music tests look up which of the cross-fader's two sources plays a song and how loud.
 * Fades and releases take time, so tests call Run between an action and its delayed result.
 */
#include "game/audio/audio_service.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
#include "game/audio/cross_fade_audio.h"
#include "game/audio/music_controller.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum AudioSampleID;
using enum AudioMusicID;

class AudioServiceTest : public EngineTest {
protected:
    void SetUp() override { StartService(); }

    void StartService() {
        // The old service has to go first, because replacing the creator destroys the one it was
        // built from.
        audio.reset();
        audio.emplace(creator.emplace());
        audio->Initialize();
    }

    // Declared before the service, so it is destroyed after it.
    std::optional<AudioServiceCreator> creator;
    std::optional<AudioService> audio;
};

TEST_F(AudioServiceTest, VolumesDriveTheSwitchesAndAllFourSurviveARestart) {
    EXPECT_TRUE(audio->SamplesEnabled() && audio->MusicEnabled());
    audio->SetSampleVolume(0);
    audio->SetMusicVolume(0);
    EXPECT_FALSE(audio->SamplesEnabled() || audio->MusicEnabled());
    // Raising a volume from 0 turns its switch back on. Switching off below leaves the volumes
    // alone, so 0.3 and 0.8 are read back after the restart.
    audio->SetSampleVolume(0.3f);
    audio->SetMusicVolume(0.8f);
    EXPECT_TRUE(audio->SamplesEnabled() && audio->MusicEnabled());
    audio->SetSamplesEnabled(false);
    audio->SetMusicEnabled(false);

    Restart();
    // Plays through the static entry before the new service is started, which has to pass without
    // harm.
    AudioSamplesExtension::Play(UI_Win);
    StartService();
    EXPECT_FALSE(audio->SamplesEnabled() || audio->MusicEnabled());
    EXPECT_EQ(audio->SampleVolume(), 0.3f);
    EXPECT_EQ(audio->MusicVolume(), 0.8f);
}

TEST_F(AudioServiceTest, AnIdListedTwiceIsRefusedByName) {
    AudioSettingsAsset settings = AudioSettingsAsset::Load();
    // Puts a copy of the last weapon entry into a second list, so that one id appears twice across
    // lists.
    settings.samples.lootbox.push_back(settings.samples.weapons.back());
    EXPECT_THAT([&] { settings.Initialize(); }, testing::ThrowsMessage<std::exception>(HasSubstr("Weapon_Cannon")));
}

// Receives sample callbacks. OnDone goes through a replaceable function, so a test can count calls
// or do something else in their place.
struct Caller : Object {
    void OnDone() { onDone(); }
    SampleCallback Callback() { return {this, &Caller::OnDone}; }

    int calls = 0;
    std::function<void()> onDone = [this] { ++calls; };
};

using SamplesTest = AudioServiceTest;

TEST_F(SamplesTest, TheCallbackComesOnceAfterDelayClipAndMarginEvenAcrossAScene) {
    Caller caller;
    const SampleHandle sample = audio->Play(UI_Win, caller.Callback(), 1);
    EXPECT_EQ(sample->source->Volume(), 0.5f);
    // On a sample that doesn't loop this must change nothing: the callback still comes at its
    // normal time.
    sample->StopLooping();
    Scenes::Register("Next", [] {});
    Scenes::Load("Next");

    // The delay of 1, the clip and 0.15 pass without a call, and 0.1 later it has come. The
    // release therefore falls between 0.15 and 0.25 after the clip's end.
    Run(1 + sample->source->Clip()->Length() + 0.15f);
    EXPECT_EQ(caller.calls, 0);
    Run(0.1f);
    EXPECT_EQ(caller.calls, 1);
    // The handle empties on release, so it can't be used to reach the source from here on.
    EXPECT_FALSE(sample);
    Run(5);
    EXPECT_EQ(caller.calls, 1);
}

TEST_F(SamplesTest, ACallbackMayPlayAgainOnTheSameSource) {
    Caller first;
    Caller second;
    SampleHandle replay;
    first.onDone = [&] { replay = audio->Play(UI_Win, second.Callback()); };
    const SampleHandle sample = audio->Play(Weapon_Punch, first.Callback());
    const PooledAudioSource* source = sample.Get();

    Run(1);
    EXPECT_FALSE(sample);
    // The source must already be free when the callback runs, or the new sample would land on
    // another one.
    EXPECT_EQ(replay.Get(), source);
    EXPECT_TRUE(replay->source->IsPlaying());
    Run(3);
    EXPECT_EQ(second.calls, 1);
}

TEST_F(SamplesTest, AStrangerCanStopASampleButItsOwnerIsTheOneTold) {
    Caller owner;
    Caller stranger;
    // Stopping tells the owner at once, before any time passes, and the callback given to Stop
    // isn't called for a sample of someone else.
    audio->Play(UI_Win, owner.Callback())->Stop(stranger.Callback());
    EXPECT_EQ(owner.calls, 1);
    EXPECT_EQ(stranger.calls, 0);

    // The release that was scheduled must not end the source's next sample.
    const SampleHandle loop = audio->PlayLooping(UI_SpinningStart);
    Run(5);
    EXPECT_TRUE(loop->source->IsPlaying());
    loop->StopLooping();
    EXPECT_FALSE(loop);
}

TEST_F(SamplesTest, SwitchingOffStopsEverythingNewestFirstAndPlaysNoMore) {
    std::vector<int> order;
    std::array<Caller, 3> callers;
    for (int i = 0; i < 3; ++i) {
        callers[i].onDone = [&order, i] { order.push_back(i); };
        audio->Play(UI_Win, callers[i].Callback());
    }
    // Silent and unknown ids give an empty handle and never call back; otherwise 0 would appear
    // more than once in the order below.
    EXPECT_FALSE(audio->Play(Silent, callers[0].Callback()));
    EXPECT_FALSE(audio->Play(AudioSampleID{999}, callers[0].Callback()));

    audio->SetSamplesEnabled(false);
    EXPECT_FALSE(audio->Play(UI_Win, callers[0].Callback()));
    Run(5);
    EXPECT_THAT(order, ElementsAre(2, 1, 0));
}

class MusicTest : public AudioServiceTest {
protected:
    CrossFadeAudio& Player() { return *audio->Music().Source(); }
    // The volume of a settled song at the settings used here, by which Level divides.
    float FullVolume() { return 0.5f * audio->Settings().music.maxVolume; }

    // Either source can hold a song, as they swap roles in a cross-fade. A source that holds the
    // clip but isn't playing doesn't count, and null means the song isn't heard.
    const AudioSource* SourceOf(AudioMusicID song) {
        for (const AudioSource* source : {&Player().SourceActive(), &Player().SourceOther()}) {
            if (source->IsPlaying() && source->Clip() == audio->Settings().music.library.lookup.At(song).clip.loaded) {
                return source;
            }
        }
        return nullptr;
    }

    // From 0 to 1.
    float Level(AudioMusicID song) { return SourceOf(song) ? SourceOf(song)->Volume() / FullVolume() : 0; }

    void PlayUntilSettled(AudioMusicID song) {
        AudioSamplesExtension::Play(song);
        Run(5);
    }
};

TEST_F(MusicTest, TheOldSongFadesOutWhileTheNewOneFadesInLater) {
    PlayUntilSettled(Menu);
    // Starting the song that already plays begins no cross-fade.
    audio->MusicStart(Menu);
    EXPECT_FALSE(Player().IsCrossFading());

    audio->MusicStart(BattleGeneric);
    Run(1.5f);
    EXPECT_NEAR(Level(Menu), 0.5f, 0.02f);
    // Halfway through the old song's fade the new one has only reached a third, so the two don't
    // mirror each other.
    EXPECT_NEAR(Level(BattleGeneric), 1.0f / 3, 0.02f);
    Run(60);
    EXPECT_EQ(SourceOf(Menu), nullptr);
    EXPECT_FLOAT_EQ(Level(BattleGeneric), 1);
}

TEST_F(MusicTest, SurvivesAQuickBackAndForthAtAnySpeed) {
    // Turns back early in the fade, in its middle, and late with time at double speed.
    for (const auto& [timeScale, wait] : {std::pair{1.0f, 0.2f}, {1.0f, 1.5f}, {2.0f, 2.5f}}) {
        PlayUntilSettled(Menu);
        Time::SetScale(timeScale);
        audio->MusicStart(BattleGeneric);
        Run(wait);
        PlayUntilSettled(Menu);
        EXPECT_FLOAT_EQ(Level(Menu), 1) << wait;
        EXPECT_EQ(SourceOf(BattleGeneric), nullptr) << wait;
    }
}

TEST_F(MusicTest, PausesEvenInACrossFadeAndResumesInPlaceWhileSamplesPlayOn) {
    PlayUntilSettled(Menu);
    audio->MusicStart(BattleGeneric);
    Run(1.5f);
    const float position = SourceOf(BattleGeneric)->PlaybackTime();
    const SampleHandle loop = audio->PlayLooping(UI_SpinningStart);

    audio->MuteAllSound(true);
    Run(10);
    EXPECT_FALSE(audio->IsPlaying());
    EXPECT_TRUE(loop->source->IsPlaying());

    audio->MuteAllSound(false);
    // No time has run since the sound came back, so resuming finishes the interrupted fade at
    // once: the new song is at full volume and the old one gone.
    EXPECT_FLOAT_EQ(Level(BattleGeneric), 1);
    EXPECT_EQ(SourceOf(BattleGeneric)->PlaybackTime(), position);
    EXPECT_EQ(SourceOf(Menu), nullptr);
}

TEST_F(MusicTest, RemembersTheLastSongWhileSwitchedOff) {
    PlayUntilSettled(Menu);
    audio->SetMusicEnabled(false);
    PlayUntilSettled(BattleGeneric);
    // SILENT doesn't replace the remembered song: BattleGeneric is what returns. Lifting the mute
    // doesn't bring it back either while the switch is off.
    PlayUntilSettled(SILENT);
    audio->MuteAllSound(false);
    EXPECT_FALSE(audio->IsPlaying());

    audio->SetMusicEnabled(true);
    Run(5);
    EXPECT_FLOAT_EQ(Level(BattleGeneric), 1);
}

TEST_F(MusicTest, AnUnknownSongIsAnErrorThatLeavesTheMusicPlaying) {
    PlayUntilSettled(Menu);
    PlayUntilSettled(AudioMusicID{7});
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("[Music] could not load song for: 7")));
    EXPECT_FLOAT_EQ(Level(Menu), 1);
}

} // namespace
