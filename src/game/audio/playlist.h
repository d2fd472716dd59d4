// Named lists of songs.
#pragma once

#include <string>
#include <vector>

#include "game/audio/audio_ids.h"

// `SongIDs` gives the enum names of the songs in list order, repeats included, and an empty list
// gives an empty result; both lists below hold a single song.
struct Playlist {
    std::string name;
    std::vector<AudioMusicID> songs;

    std::vector<std::string> SongIDs() const {
        std::vector<std::string> names;
        for (AudioMusicID song : songs) names.push_back(EnumName(song));
        return names;
    }
};

namespace Playlists {

inline const Playlist menu{"Menu", {AudioMusicID::Menu}};
inline const Playlist battle{"Battle", {AudioMusicID::BattleGeneric}};

} // namespace Playlists
