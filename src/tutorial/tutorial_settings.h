// What the tutorial changes for a new player.
#pragma once

#include "engine/records/data_file.h"
#include "modes/arena/event_difficulty_settings.h"

struct TutorialSettings {
    // The first arena battles are gentler.
    struct ChallengeRivals {
        int damageReductionBattleCount = 0;
        float damageReduciton = 0;
        EventDifficultySettings difficultySettings;

        RECORD(ChallengeRivals, damageReductionBattleCount, damageReduciton, difficultySettings);
    };

    ChallengeRivals multiplayerEventChallengeRivals;

    RECORD(TutorialSettings, multiplayerEventChallengeRivals);

    static TutorialSettings Authored() { return LoadDataFile<TutorialSettings>("tutorial/settings.json"); }
};
