/*
 * Stores the battle round and, in the stage at the frontier, raises the highest battle along with
 * it, then tells the listeners.
 */
#include "modes/campaign/campaign_level.h"

#include "modes/campaign/campaign_game_mode.h"

void CampaignLevel::SetBattleRound(int value) {
    if (value == State().battleRound) return;
    Edit().battleRound = value;
    if (campaignGameMode->CurrentStageIndex() == campaignGameMode->UnlockedStageIndex()) {
        // Round 4 is recorded as battle 5. The maximum keeps a reset to round 0 from lowering the
        // record.
        Edit().highestBattle = std::max(State().highestBattle, value + 1);
    }
    campaignGameMode->OnBattleRoundChanged.Invoke(value);
}
