// The look of a team card.
#pragma once

#include <string>

#include "battle/team/team_bonus.h"
#include "engine/scene/node.h"
#include "ui/kit/theme.h"

class UI_TeamCard;

// At the node's own size; `slot` builds each slot button.
UI_TeamCard& BuildTeamCard(Node& node, TeamCardId id, std::string title, Tone tone, Template slot);
