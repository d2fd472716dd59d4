/*
 * Turns the authored audio data into the lookup tables that playback uses, and builds the nodes
 * that sounds come from. `Load` reads the authored lists, and `Initialize` must follow it, because
 * the libraries themselves are not part of the stored record.
 */
#include "game/audio/audio_settings_asset.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/format/format.h"
#include "engine/records/data_file.h"
#include "game/audio/cross_fade_audio.h"
#include "game/audio/pooled_audio_source.h"
#include "game/run/run_state.h"

namespace {

template <class Library, class Entry>
void AddOnce(Library& library, const Entry& entry) {
    if (library.Contains(entry.ID)) throw std::invalid_argument(Format("The audio settings list {0} twice", entry.ID));
    library.Add(entry.ID, entry);
}

} // namespace

void AudioClipReference::FromStored(std::string stored) {
    name = std::move(stored);
    loaded = name.empty() ? nullptr : AudioClip::Load(name);
}

// The one callback builds both sources of the player, which come out disabled until a song is put
// on them.
void BuildMusicPlayer(Node& node) {
    node.SetName("MusicPlayer");
    node.Add<CrossFadeAudio>().InitializeSources([](Node& source) {
        source.SetName("Source");
        // Nothing restarts a song that has ended.
        source.Add<AudioSource>().SetLoop(true);
    });
}

void BuildPooledAudioSource(Node& node) {
    node.SetName("PooledAudioSource");
    node.Add<PooledAudioSource>().source = node.Add<AudioSource>();
}

// Any state but `Menu` gets the battle song, so a newly added `RunState` value does too until it
// has a case here.
AudioMusicID AudioSettingsAsset::Music::GetMusicId(RunState runState) {
    return runState == RunState::Menu ? AudioMusicID::Menu : AudioMusicID::BattleGeneric;
}

AudioSettingsAsset AudioSettingsAsset::Load() {
    return LoadDataFile<AudioSettingsAsset>("audio.json");
}

void AudioSettingsAsset::Initialize() {
    // Cleared first, since a second call would otherwise meet its own ids and throw.
    samples.library.clear();
    // The four lists share one library, so an id that stands in both `ui` and `weapons` throws
    // just like one repeated within a list.
    for (const auto* category : {&samples.ui, &samples.weapons, &samples.traits, &samples.lootbox}) {
        for (const AudioSampleEntry& entry : *category) {
            // Entries without variants are dropped before the duplicate check, so an empty entry
            // may repeat an id.
            if (!entry.samples.empty()) AddOnce(samples.library, entry);
        }
    }

    music.library.lookup.clear();
    for (const MusicTrack& track : music.library.tracks) {
        // A song dropped here for want of a clip is later logged by `MusicStart` as one it could
        // not load, so the player is not handed a null clip.
        if (track.ID > AudioMusicID::SILENT && track.clip.loaded) AddOnce(music.library.lookup, track);
    }
}
