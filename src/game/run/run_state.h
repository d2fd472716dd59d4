// The steps of a run, and the two modes that runs are played in. Saves hold both.
#pragma once

#include "engine/events/event.h"
#include "engine/records/named_enum.h"

NAMED_ENUM(RunState, Menu, PrepareRound, ChoosingPawn, DeletePawn, PawnSpawn, PreparingForBattle, Battle,
           WinningSequence, LosingSequence, Event_AddedPawn, Event_EditSetup);

NAMED_ENUM(GameModeType, Campaign = 0, MultiplayerEvent = 100);

using RunStateEvent = Event<RunState>;

// The highest world of the campaign that is open, and the highest stage open in it. Both count from 0.
struct CampaignProgress {
    int unlockedWorldIndex = 0;
    int unlockedStageIndex = 0;
};
