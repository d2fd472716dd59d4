/*
 * Values a world-dependent item drop by looking up the campaign's current world in the authored
 * list and drawing from the range found there.
 */
#include "game/cards/card_asset.h"

#include <algorithm>

#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "modes/campaign/campaign_game_mode.h"

BigValue ItemWorldCardSetup::GetCardValue(const GameController& gameController) const {
    const GameModeController& modes = gameController.GameMode();
    const auto world =
        std::ranges::find(worlds, modes.campaignGameMode->GetCurrentWorld().typeId, &WorldSpecificSteppedRange::level);
    // The mode is tested as well as the lookup, because the campaign's current world may be listed
    // while the arena is being played.
    return (modes.CampaignActive() && world != worlds.end() ? world->minMax : fallback).GetValue();
}
