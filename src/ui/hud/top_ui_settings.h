// The looks and pauses of the battle's top bar.
#pragma once

#include "engine/records/data_file.h"
#include "engine/render/sprite.h"
#include "game/settings/art_settings.h"

struct ArtSettings::TopUISettings {
    struct ProgressionBarSettings {
        Sprite chestLockedSprite;
        Sprite chestUnlockedSprite;
        // Seconds the progression bar waits before it advances to a later round.
        float delayAfterLastKill = 1.3f;

        RECORD(ProgressionBarSettings, chestLockedSprite, chestUnlockedSprite, delayAfterLastKill);
    };

    ProgressionBarSettings progressionBar;
    // Share of a move that the progression bar's arrow covers per second, not a distance: 2
    // completes a move in half a second, be it one slot or three.
    float arrowAnimationSpeed = 2;
    float delayAfterLastKillVictory = 1.5f; // seconds
    float delayAfterLastKillDefeat = 1.5f;

    RECORD(TopUISettings, progressionBar, arrowAnimationSpeed, delayAfterLastKillVictory, delayAfterLastKillDefeat);

    static TopUISettings Authored() { return LoadDataFile<TopUISettings>("ui/top_bar.json"); }
};
