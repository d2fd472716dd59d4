// The interface's rules that the game, rather than the art, decides.
#pragma once

#include "engine/records/data_file.h"
#include "engine/scene/node.h"
#include "game/settings/game_settings.h"

// One slot of the battle's progression bar.
void BuildBattleSlot(Node& node);

struct UIGameSettings {
    struct ProgressionBarSettings {
        int battleRoundGroupSize = 4; // rounds shown at a time, at least 1
        Template prefabBattleSlot = BuildBattleSlot;

        RECORD(ProgressionBarSettings, battleRoundGroupSize);

        int GroupSize() const { return std::max(battleRoundGroupSize, 1); }
    };

    ProgressionBarSettings progressionBar;

    RECORD(UIGameSettings, progressionBar);

    static UIGameSettings Authored() { return LoadDataFile<UIGameSettings>("ui/ui_game_settings.json"); }
};
