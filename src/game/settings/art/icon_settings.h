// The icon and the name of each role that a hero can have.
#pragma once

#include <vector>

#include "battle/units/unit_type.h"
#include "engine/render/sprite.h"
#include "game/settings/art_settings.h"

struct ArtSettings::IconSettings {
    struct IconInfo {
        UnitType type = UnitType::None;
        Sprite sprite;
        std::string name = "Ranged";

        RECORD(IconInfo, type, sprite, name);
    };

    std::vector<IconInfo> sprites;

    RECORD(IconSettings, sprites);

    static IconSettings Authored();

    // Both are empty for a type without an entry.
    Sprite GetIcon(UnitType type) const;
    std::string GetName(UnitType type) const;
};
