#include "game/cards/card_asset.h"

#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"

BigValue ItemWorldCardSetup::GetCardValue(const GameController& gameController) const {
    if (!gameController.GameMode().CampaignActive()) return fallback.GetValue();
    // TODO(modes/campaign): the range of the first entry of `worlds` for the campaign's GetCurrentWorld().typeId
    return fallback.GetValue();
}
