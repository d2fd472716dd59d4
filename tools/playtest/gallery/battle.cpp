// A round from the arranging of the units to the thick of the fight.
#include "battle/team/team_bonus_controller.h"
#include "battle/world/world_controller.h"
#include "driver/battlefield.h"
#include "gallery/gallery.h"
#include "game/cards/card_collection_controller.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "modes/sandbox/sandbox.h"

namespace {

// Takes five pictures along one round, so each step starts from the state that the one before it
// left: arranging, picking, two stat pop-ups, then the fight.
void ShowBattle(Driver& driver, Album& album) {
    using enum CardID;
    Battlefield field(driver);
    field.Units().CardCollection().AddCard(L_Prince, 1);
    field.Units().CardCollection().AddCard(L_Pirate, 1);
    // Row -1 lies off the field: five of the player's units wait there while four stand on the
    // board against three enemies.
    field.SetOut({.units = {{C_Knight, Team::Player, {3, 3}, 2},
                            {C_Ranger, Team::Player, {1, 2}},
                            {L_Prince, Team::Player, {2, 0}},
                            {C_Wizard, Team::Player, {0, 5}, 3},
                            {C_Rogue, Team::Player, {0, -1}},
                            {E_Orc, Team::Player, {1, -1}, 3},
                            {R_Witch, Team::Player, {2, -1}},
                            {L_Pirate, Team::Player, {3, -1}, 3},
                            {C_Ninja, Team::Player, {4, -1}, 2},
                            {U_Grunt, Team::Enemy, {4, 1}},
                            {E_Orc, Team::Enemy, {5, 3}, 2},
                            {L_Pirate, Team::Enemy, {7, 4}, 2}}});
    // The bonus follows from the units, so it is recalculated once they are set out.
    field.World().teamBonus->RecalculateTeamBonus();
    field.World().teamBonus->SetBonusVisualsActive(true);
    driver.Wait(2.5f);
    album.Take("arranging");

    // A detour to the choice of a pawn; the state must return to PreparingForBattle before the
    // taps and the fight below.
    GameController::Current()->GameMode().SetRunState(RunState::ChoosingPawn);
    driver.Wait(3.5f);
    album.Take("picking");
    GameController::Current()->GameMode().SetRunState(RunState::PreparingForBattle);
    driver.Wait(3.5f);

    // The ranger set out above stands on this cell; {2, -1} below is the witch on the bench.
    // Moving either unit means moving its tap.
    field.Tap({1, 2});
    driver.Wait(0.6f);
    album.Take("stats");
    field.Tap({2, -1});
    driver.Wait(0.6f);
    album.Take("stats-trait");

    field.World().StartBattle();
    // The waits add up: the pictures come about 2.1 and 4.2 seconds into the fight.
    for (const char* moment : {"closing", "fighting"}) {
        driver.Wait(2.1f);
        album.Take(moment);
    }
}

const Registered<GalleryPage> battlePage({.name = "battle", .show = ShowBattle, .startsGame = true});

} // namespace
