// The look of the team tab.
#pragma once

#include "engine/scene/node.h"

class UI_TeamSetup;

// Fills `node`, which fills the screen.
UI_TeamSetup& BuildTeamSetup(Node& node);
