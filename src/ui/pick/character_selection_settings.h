// The pauses of the hero roll's merge of three alike.
#pragma once

#include "engine/records/data_file.h"
#include "game/settings/art_settings.h"

struct ArtSettings::CharacterSelectionSettings {
    float fusionDelay = 0.25f;      // seconds from the start of the merge to the two-star hero
    float disapearanceDelay = 1.5f; // seconds from then to the pick

    RECORD(CharacterSelectionSettings, fusionDelay, disapearanceDelay);

    static CharacterSelectionSettings Authored() {
        return LoadDataFile<CharacterSelectionSettings>("ui/character_selection.json");
    }
};
