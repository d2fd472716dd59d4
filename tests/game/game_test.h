// A fixture that runs the real game, from its first scene to the started root, for a player who has consented.
#pragma once

#include "game/root/game_behaviour.h"
#include "game/root/game_controller.h"
#include "support/engine_test.h"

class GameTest : public EngineTest {
protected:
    // Calls `Launch`. Override it to prepare the platform first.
    void SetUp() override { Launch(); }

    void Launch();

    // Both start the game again on the same data: after an orderly quit, and with no chance to save.
    void Relaunch();
    void Kill();

    // Waits until the hero roll's cards have stopped, and picks the first, as a player would.
    void PickFirstHero();

    static GameController& Root() { return *GameController::Current(); }

    // The game's own lessons are held back. Tests of the tutorial itself set this to leave them out instead, and
    // bring steps of their own.
    bool ownTutorialSteps = false;

    // Gives a test the shortcuts that every component has: game->HardCurrency().
    Ref<GameBehaviour> game;
};
