#include "app/start_game.h"

void StartGame() {
    // TODO(game): Scenes::Register each of the game's scenes in build order, then Scenes::Load(0)
}
