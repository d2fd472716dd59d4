/*
 * Loads the table of unit types and answers lookups from it with a linear search.
 */
#include "game/settings/art/icon_settings.h"

#include <algorithm>

#include "engine/records/data_file.h"

ArtSettings::IconSettings ArtSettings::IconSettings::Authored() {
    return LoadDataFile<IconSettings>("art/icons.json");
}

Sprite ArtSettings::IconSettings::GetIcon(UnitType type) const {
    // The first entry of a type wins, so a later duplicate is never reached.
    const auto entry = std::ranges::find(sprites, type, &IconInfo::type);
    return entry == sprites.end() ? Sprite() : entry->sprite;
}

std::string ArtSettings::IconSettings::GetName(UnitType type) const {
    const auto entry = std::ranges::find(sprites, type, &IconInfo::type);
    return entry == sprites.end() ? "" : entry->name;
}
