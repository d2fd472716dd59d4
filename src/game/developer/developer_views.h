// The looks of the developer's tools. Each is added to a screen canvas, and starts hidden.
#pragma once

#include "game/developer/cursor_hand.h"
#include "game/developer/developer_options.h"
#include "game/developer/ui_save_slots.h"

UI_SaveSlots& BuildSaveSlotsPanel(Node& canvas);
// Options of one group must follow one another.
DeveloperOptions& BuildDeveloperOptions(Node& canvas, const std::vector<DeveloperOption>& options);
CursorHandController& BuildCursorHand(Node& canvas);
