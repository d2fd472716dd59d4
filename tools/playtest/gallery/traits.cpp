// Every trait at work: the markers before a battle, and four skirmishes in which the traits are shared out.
#include "battle/world/world_controller.h"
#include "driver/battlefield.h"
#include "gallery/gallery.h"
#include "modes/sandbox/sandbox.h"

namespace {

// Heroes fill column 3 from row 0 down, in the order given, at most six to match the enemies'
// rows. The enemies are the same each time, so the pictures differ by the heroes' traits.
void ShowSkirmish(Driver& driver, Album& album, Battlefield& field, const std::string& name,
                  const std::vector<CardID>& heroes) {
    constexpr int rows = 6;
    BattlePlan setup;
    for (int row = 0; const CardID hero : heroes) {
        setup.units.push_back({hero, Team::Player, {3, row}, 2});
        ++row;
    }
    for (int row = 0; row < rows; ++row) {
        setup.units.push_back({row % 2 == 0 ? CardID::E_OneHitGuy : CardID::U_Grunt, Team::Enemy, {4, row}});
        // Rangers stand behind the front line in columns 5 and 6 by turns, so that they do not
        // form a straight line.
        setup.units.push_back({CardID::C_Ranger, Team::Enemy, {5 + row % 2, row}});
    }
    field.SetOut(setup);
    driver.Wait(0.5f);
    album.Take(name + "_before");

    field.World().StartBattle();
    // The waits add up: the pictures come 0.3, 1.2, 1.9 and 4.1 seconds after the start, close
    // together at first and then later in the fight.
    for (int picture = 1; const float wait : {0.3f, 0.9f, 0.7f, 2.2f}) {
        driver.Wait(wait);
        album.Take(name + "_" + std::to_string(picture++));
    }
}

void ShowTraits(Driver& driver, Album& album) {
    using enum CardID;
    // One field serves all four skirmishes; each sets out its own plan on it.
    Battlefield field(driver);
    ShowSkirmish(driver, album, field, "support", {R_Thor, R_Ange, E_DeadPuddle, C_Ninja, R_Farmer, R_InsectMan});
    ShowSkirmish(driver, album, field, "attacks",
                 {R_Executioner, E_Orc, R_JollyNurse, E_DarkSideMan, E_BatDude, R_Grenadier});
    ShowSkirmish(driver, album, field, "control", {R_Crusader, C_Fighter, C_ZapMan, R_Witch, R_Lancer});
    ShowSkirmish(driver, album, field, "legendary", {L_Pirate, L_Prince, C_Knight, L_MajorCanada});
}

const Registered<GalleryPage> traitsPage({.name = "traits", .show = ShowTraits, .startsGame = true});

} // namespace
