// The overlay of a run: arranging the units, the arena's set-up, and the round slots in battle.
#include "battle/team/team_bonus_controller.h"
#include "battle/world/world_controller.h"
#include "driver/battlefield.h"
#include "driver/lessons.h"
#include "economy/ads/game_ad_settings.h"
#include "economy/battle_pass/battle_pass_controller.h"
#include "gallery/gallery.h"
#include "game/cards/card_collection_controller.h"
#include "game/player/player_controller.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/game_settings.h"
#include "modes/campaign/campaign_game_mode.h"
#include "modes/campaign/campaign_level.h"
#include "ui/hud/battle_prep.h"
#include "ui/hud/ui_hud.h"
#include "ui/kit/smart_controls.h"
#include "ui/shell/ui_controller.h"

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

    // Nobody on the field yet: the hint says where the heroes go.
    field.SetOut(
        {.world = world,
         .units = {
             {C_Rogue, Team::Player, {0, -1}}, {C_Wizard, Team::Player, {2, -1}}, {U_Grunt, Team::Enemy, {5, 2}}}});
    driver.Wait(2);
    album.Take("preparing-empty-field");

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

    // Past the first lessons and a first round, a video may give a unit one more star.
    CompleteShopLessons(*GameController::Current()->tutorial);
    GameAdSettingsData& ads = *campaign.GameSettings().ads;
    ads.minPlayTime = 0;
    ads.extraStar.unlockAfterBattlesLost = 0;
    ads.extraStar.showAfterXBattles = 0;
    campaign.CampaignLevel().SetBattleRound(1);
    modes.SetRunState(RunState::Battle);
    field.SetOut({.world = world,
                  .units = {{C_Knight, Team::Player, {2, 2}, 2},
                            {C_Ranger, Team::Player, {1, 4}},
                            {C_Rogue, Team::Player, {0, -1}},
                            {U_Grunt, Team::Enemy, {5, 2}}}});
    driver.Wait(2);
    album.Take("preparing-extra-star");
    driver.SetOnline(false);
    driver.Wait(5.5f); // the next check of the network
    album.Take("preparing-extra-star-offline");
    driver.SetOnline(true);
    driver.Wait(5.5f);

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

    // A holder of the pass's perks may double the battle's speed: the button off, then on.
    GameController& game = *GameController::Current();
    game.battlePass->HandlePremiumPurchase(false);
    driver.Wait(6); // past the celebration of the pass
    if (game.player->IsDoubleSpeedActive()) game.player->ToggleBattleSpeed();
    field.SetOut(
        {.world = world,
         .units = {
             {C_Knight, Team::Player, {2, 2}, 2}, {C_Ranger, Team::Player, {1, 4}}, {U_Grunt, Team::Enemy, {5, 2}}}});
    driver.Wait(2);
    album.Take("battle-speed-off");
    driver.Tap(game.uiController->hud->battleSpeedButton->button->GetNode());
    driver.Wait(1);
    album.Take("battle-speed-on");
    game.player->ToggleBattleSpeed();
    campaign.CampaignLevel().SetBattleRound(8);
    driver.Wait(2);
    album.Take("boss-ahead");
}

const Registered<GalleryPage> hudPage({.name = "hud", .show = ShowHud, .startsGame = true});

} // namespace
