// A third knight arrives and merges with the two that wait.
#include "battle/units/pawns_controller.h"
#include "battle/world/world_controller.h"
#include "driver/battlefield.h"
#include "gallery/gallery.h"

namespace {

// Sets two knights among the player's units, pictures the hint over them, then spawns the third
// and follows the merge by fixed waits alone, with no check of its state.
void ShowMerge(Driver& driver, Album& album) {
    using enum CardID;
    Battlefield field(driver);
    field.SetOut({.units = {{C_Knight, Team::Player, {2, 3}},
                            {C_Knight, Team::Player, {1, -1}},
                            {C_Rogue, Team::Player, {3, -1}},
                            {E_Orc, Team::Enemy, {5, 3}}}});
    PawnsController& roster = *field.World().pawns;
    roster.ActiveEnemyPawns().front()->SetUnitLevel(12);
    roster.UpdateMergeVisuals(C_Knight, true, false);
    roster.BenchedPlayerPawns().back()->ShowExtraStar(true);
    driver.Wait(0.5f);
    album.Take("1-hint");

    roster.SpawnPlayerPawn(C_Knight, 1, true);
    driver.Wait(0.35f);
    album.Take("2-gathering");
    // The waits add up from the spawn, so this picture comes 0.35 + 0.55 = 0.9 seconds after it,
    // and changing the first wait moves both.
    driver.Wait(0.55f);
    album.Take("3-fused");
}

const Registered<GalleryPage> mergePage({.name = "merge", .show = ShowMerge, .startsGame = true});

} // namespace
