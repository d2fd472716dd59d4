// A type id names a kind of world, a state id one saved level record. Campaign worlds use one number for both; the
// arena has one type and five slots.
#pragma once

#include <algorithm>
#include <array>

#include "engine/records/record.h"

NAMED_ENUM(LevelStateId, None = -1, Campaign_Medieval = 0, Campaign_Modern = 1000, Campaign_Future = 2000,
           Campaign_SuperHero = 3000, Campaign_GamerGirl = 4000, Campaign_Endless = 99000, Event_Slot0 = 100000,
           Event_Slot1, Event_Slot2, Event_Slot3, Event_Slot4);

NAMED_ENUM(LevelTypeId, INVALID = -2147483648, Campaign_Medieval = 0, Campaign_Modern = 1000, Campaign_Future = 2000,
           Campaign_SuperHero = 3000, Campaign_GamerGirl = 4000, Campaign_Endless = 99000, Event_Arena = 100000);

namespace LevelStateStatics {

inline constexpr int PER_CAMPAIGN_CATEGORY_SPACING = 1000;
inline constexpr int PER_GAMEMODE_SPACING = 100000;

inline constexpr std::array EventSlots = {LevelStateId::Event_Slot0, LevelStateId::Event_Slot1,
                                          LevelStateId::Event_Slot2, LevelStateId::Event_Slot3,
                                          LevelStateId::Event_Slot4};

constexpr bool IsValidEventSlot(LevelStateId id) {
    return std::ranges::count(EventSlots, id) > 0;
}

} // namespace LevelStateStatics

struct ActiveEvent {
    LevelStateId id = LevelStateId::None;
    LevelTypeId type = LevelTypeId::Event_Arena;

    RECORD(ActiveEvent, id, type);
};
