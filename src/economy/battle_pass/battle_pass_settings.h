// The authored season of the battle pass, and its perks.
#pragma once

#include "engine/records/data_file.h"

struct BattlePassSettings {
    float increasedSpeed = 2; // of battles, as a perk

    // TODO(economy): the season's fields
    RECORD(BattlePassSettings, increasedSpeed);

    static BattlePassSettings Authored() { return LoadDataFile<BattlePassSettings>("economy/battle_pass.json"); }
};
