// How the bottom bar of the main menu marks a locked tab.
#pragma once

#include "engine/math/color.h"
#include "engine/records/record.h"
#include "game/settings/art_settings.h"

struct ArtSettings::BottomUISettings {
    // The outline of a locked tab's title, in place of its own.
    Color lockedButtonTitleOutlinePreset = Color::Hex(0x4a4560);

    RECORD(BottomUISettings, lockedButtonTitleOutlinePreset);

    static BottomUISettings Authored() { return {}; }
};
