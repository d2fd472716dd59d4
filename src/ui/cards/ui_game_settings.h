// The interface's own settings in the game's settings.
#pragma once

#include "engine/records/data_file.h"
#include "game/settings/game_settings.h"

// How the cards of a hero roll spin like the reels of a slot machine before they show their heroes.
struct SlotSettings {
    bool slotAnimation = true;  // otherwise the heroes show at once
    float totalRollTime = 1.5f; // seconds
    float rollSpeed = 1;        // of the rolling animation
    float revealDelay = 1;      // seconds between one card's stop and the next; keep it above half the reveal
    float revealTime = 1;       // seconds

    float HalfRevealTime() const { return revealTime * 0.5f; }

    RECORD(SlotSettings, slotAnimation, totalRollTime, rollSpeed, revealDelay, revealTime);
};

struct UIGameSettings {
    SlotSettings slots;

    RECORD(UIGameSettings, slots);

    static UIGameSettings Authored() { return LoadDataFile<UIGameSettings>("ui/interface.json"); }
};
