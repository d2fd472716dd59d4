// The one way into the game, shared by the shipped program and playtest.
#pragma once

// Registers the game's scenes with the running application, and loads the first.
void StartGame();
