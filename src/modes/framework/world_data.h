// What the worlds of all modes have in common.
#pragma once

#include <string>

#include "economy/lootboxes/lootbox_id.h"
#include "game/cards/card_id.h"
#include "game/run/level_ids.h"

struct WorldData {
    WorldTheme themeId = WorldTheme::Medieval;
    std::string worldName = "Default Name";
    LootboxID worldQuestLootbox = LootboxID::Invalid;
    int unitLimit = 4; // on the field
    int benchSize = 5;
    int gridSizeX = 8;
    int gridSizeY = 6;

    RECORD(WorldData, themeId, worldName, worldQuestLootbox, unitLimit, benchSize, gridSizeX, gridSizeY);

    // Each side needs a column. Beyond the upper limit no screen could show the field.
    static constexpr bool IsPlayableGrid(int sizeX, int sizeY) {
        constexpr int largestSide = 32;
        return sizeX >= 2 && sizeY >= 1 && sizeX <= largestSide && sizeY <= largestSide;
    }
};

struct WorldLoadParameter {
    LevelTypeId typeId = LevelTypeId::Campaign_Medieval;
    LevelStateId stateId = LevelStateId::None;

    RECORD(WorldLoadParameter, typeId, stateId);
};
