// The overlay of a run: arranging the units, the arena's set-up, and the round slots in battle.
#include "battle/team/team_bonus_controller.h"
#include "battle/world/world_controller.h"
#include "driver/battlefield.h"
#include "gallery/gallery.h"
#include "game/cards/card_collection_controller.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "modes/campaign/campaign_game_mode.h"
#include "modes/campaign/campaign_level.h"

namespace {

void ShowHud(Driver& driver, Album& album) {
    using enum CardID;
    driver.WaitForGame();
    GameModeController& modes = *GameController::Current()->progression;
    CampaignGameMode& campaign = *modes.campaignGameMode;
    campaign.SetCurrentWorldIndex(1);
    campaign.SetCurrentStageIndex(1);
    WorldData world;
    world.unitLimit = 4;
    Battlefield field(driver, world);

    field.SetOut({.world = world,
                  .units = {{C_Knight, Team::Player, {2, 2}, 2},
                            {C_Ranger, Team::Player, {1, 4}},
                            {C_Rogue, Team::Player, {0, -1}},
                            {C_Wizard, Team::Player, {2, -1}},
                            {U_Grunt, Team::Enemy, {5, 2}},
                            {E_Orc, Team::Enemy, {6, 4}}}});
    driver.Wait(2);
    album.Take("preparing");

    // A legendary in the team's slot, and another among the enemies: each side's bonus above the field.
    campaign.CardCollection().AddCard(L_Prince, 1);
    field.SetOut({.world = world,
                  .units = {{C_Knight, Team::Player, {2, 2}, 2},
                            {C_Ranger, Team::Player, {1, 4}},
                            {U_Grunt, Team::Enemy, {5, 2}},
                            {L_Pirate, Team::Enemy, {6, 4}}}});
    field.World().teamBonus->RecalculateTeamBonus();
    driver.Wait(2);
    album.Take("preparing-legendaries");

    modes.SetCurrentGameMode(GameModeType::MultiplayerEvent); // as far as the overlay can tell
    modes.SetRunState(RunState::Event_EditSetup);
    driver.Wait(1);
    album.Take("arena-set-up");

    modes.SetCurrentGameMode(GameModeType::Campaign);
    modes.SetRunState(RunState::PreparingForBattle);
    driver.Wait(1);
    field.World().StartBattle();
    campaign.CampaignLevel().SetBattleRound(1);
    driver.Wait(2);
    album.Take("battle");
    campaign.CampaignLevel().SetBattleRound(8);
    driver.Wait(2);
    album.Take("boss-ahead");
}

const Registered<GalleryPage> hudPage({.name = "hud", .show = ShowHud, .startsGame = true});

} // namespace
