// The single upgrades, each named for the version that it leads to. They work on the stored entries, and skip a record
// that the save does not hold.
#pragma once

class GameController;

namespace SaveUpgrades {

void SaveUpgrade_v0050(GameController& gameController); // too old to convert: deletes the save
void SaveUpgrade_v0071(GameController& gameController); // videos began to wait for time played
void SaveUpgrade_v0080(GameController& gameController); // quests were split by mode, and the field got a unit limit
void SaveUpgrade_v0090(GameController& gameController); // the daily deals changed
void SaveUpgrade_v0110(GameController& gameController); // analytics moved, timers run from midnight, benches shrank
void SaveUpgrade_v0120(GameController& gameController); // lost runs began to be counted
void SaveUpgrade_v0141(GameController& gameController); // the third world lost a stage
void SaveUpgrade_v0150(GameController& gameController); // the endless world got another id
void SaveUpgrade_v1010_Collection(GameController& gameController); // new heroes began to be announced
void SaveUpgrade_v1020(GameController& gameController);            // the one deck became the first team card

} // namespace SaveUpgrades
