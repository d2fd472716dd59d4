// Which clips the sound and music ids stand for, and how they are played. Authored in assets/data/audio.json.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "framework/values/min_max.h"
#include "game/audio/audio_ids.h"

class AudioClip;
enum class RunState;

// A clip, stored by its name. The empty name is no clip; an unknown one is a mistake in the data.
struct AudioClipReference {
    std::string name;
    std::shared_ptr<const AudioClip> loaded;

    std::string ToStored() const { return name; }
    void FromStored(std::string stored);
};

// One variant of a sound.
struct AudioSample {
    AudioClipReference clip;
    MinMaxFloat pitchRange{1, 1};
    MinMaxFloat volumeRange{1, 1};

    RECORD(AudioSample, clip, pitchRange, volumeRange);
};

struct AudioSampleEntry {
    AudioSampleID ID = AudioSampleID::Silent;
    std::vector<AudioSample> samples; // each play picks one

    RECORD(AudioSampleEntry, ID, samples);
};

struct MusicTrack {
    AudioMusicID ID = AudioMusicID::SILENT;
    AudioClipReference clip;

    RECORD(MusicTrack, ID, clip);
};

using AudioSampleLibrary = OrderedDictionary<AudioSampleID, AudioSampleEntry>;

struct AudioMusicLibrary {
    std::vector<MusicTrack> tracks;
    OrderedDictionary<AudioMusicID, MusicTrack> lookup;

    RECORD(AudioMusicLibrary, tracks);
};

void BuildMusicPlayer(Node& node);
void BuildPooledAudioSource(Node& node);

struct AudioSettingsAsset {
    struct Music {
        float crossFadeTime = 3;         // seconds
        float delayFadeInNewSong = 0.5f; // seconds
        AudioMusicLibrary library;
        float maxVolume = 1;
        Template prefab = BuildMusicPlayer;

        RECORD(Music, crossFadeTime, delayFadeInNewSong, library, maxVolume);

        static AudioMusicID GetMusicId(RunState runState);
    };

    struct Samples {
        AudioSampleLibrary library;
        Template prefab = BuildPooledAudioSource;
        float soundDoneCallbackDelay = 0.2f; // seconds for which a source is kept after its clip
        std::vector<AudioSampleEntry> traits;
        std::vector<AudioSampleEntry> ui;
        std::vector<AudioSampleEntry> weapons;
        std::vector<AudioSampleEntry> lootbox;

        RECORD(Samples, soundDoneCallbackDelay, traits, ui, weapons, lootbox);
    };

    // The sounds of common actions.
    struct UI {
        AudioSampleID advanceLootboxClick = AudioSampleID::UI_ButtonClick_Character;
        AudioSampleID currencyEarn = AudioSampleID::UI_CurrencyEarn;
        AudioSampleID inputDeletePawn = AudioSampleID::UI_ButtonClick_Character;
        AudioSampleID inputPickUpPawn = AudioSampleID::UI_ButtonClick_Character;
        AudioSampleID inputReleasePawn = AudioSampleID::UI_ButtonClick_Character;
        AudioSampleID mergeCard = AudioSampleID::UI_MergeCard;

        RECORD(UI, advanceLootboxClick, currencyEarn, inputDeletePawn, inputPickUpPawn, inputReleasePawn, mergeCard);
    };

    Music music;
    Samples samples;
    UI ui;

    RECORD(AudioSettingsAsset, music, samples, ui);

    static AudioSettingsAsset Load();

    // Rebuilds both libraries, leaving out entries with nothing to play. Throws at an id that is listed twice.
    void Initialize();
};
