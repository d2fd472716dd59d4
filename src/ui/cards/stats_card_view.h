// The look of a hero's card.
#pragma once

#include <string>

#include "engine/ui/rect_transform.h"

class UI_StatsCard;

// In the proportions of Theme::card, at any width.
UI_StatsCard& BuildStatsCard(Node& parent, std::string name, const Place& place);
