// A unit's role, and where on its half of the field it prefers to stand.
#pragma once

#include "engine/records/named_enum.h"

NAMED_ENUM(UnitType, None = 0, Melee = 1000, Ranged = 2000, Defense = 3000, All = 100000);
NAMED_ENUM(FieldPlacement, Anywhere = 0, Front = 1000, Center = 2000, Back = 3000);
