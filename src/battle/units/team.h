// The two sides of a battle.
#pragma once

#include "engine/records/named_enum.h"

NAMED_ENUM(Team, Player, Enemy, INVALID);
