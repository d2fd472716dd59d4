// The interface's rules that the game, rather than the art, decides.
#pragma once

#include "engine/records/data_file.h"
#include "engine/scene/node.h"
#include "game/settings/game_settings.h"

// One slot of the battle's progression bar.
void BuildBattleSlot(Node& node);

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
    struct ProgressionBarSettings {
        int battleRoundGroupSize = 4; // rounds shown at a time, at least 1
        Template prefabBattleSlot = BuildBattleSlot;

        RECORD(ProgressionBarSettings, battleRoundGroupSize);

        int GroupSize() const { return std::max(battleRoundGroupSize, 1); }
    };

    ProgressionBarSettings progressionBar;
    SlotSettings slots;

    RECORD(UIGameSettings, progressionBar, slots);

    static UIGameSettings Authored() { return LoadDataFile<UIGameSettings>("ui/ui_game_settings.json"); }
};
