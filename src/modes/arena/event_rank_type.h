// The ranks of the arena.
#pragma once

#include "engine/records/named_enum.h"

NAMED_ENUM(EventRankType, None = 0, Grey = 100, Bronze = 200, Silver = 300, Gold = 400, Diamond = 500);
