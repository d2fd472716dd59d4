// A fixture that runs the real game, from its first scene to the started root, for a player who has consented.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "framework/storage/base_save_controller.h"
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

    // Changes one saved record as a damaged file could have it, then starts again from that save.
    template <class Record, class Edit>
    void KillWithSaved(const std::string& key, Edit edit) {
        Root().SaveData();
        auto stored = Root().SaveGame()->GetObject<std::optional<Record>>(key);
        if (!stored) throw std::runtime_error("Nothing is saved as " + key);
        edit(*stored);
        Root().SaveGame()->SetObject(key, *stored);
        Root().SaveGame()->Save();
        Kill();
    }

    // Replaces every `from` in the text of a saved record, as an older game's save could hold it, in every slot of the
    // save, then starts again.
    void KillWithSavedText(const std::string& key, const std::string& from, const std::string& to);

    // Waits until the hero roll's cards have stopped, and picks the first, as a player would.
    void PickFirstHero();

    static GameController& Root() { return *GameController::Current(); }

    // The game's own lessons are held back. Tests of the tutorial itself set this to leave them out instead, and
    // bring steps of their own.
    bool ownTutorialSteps = false;

    // Gives a test the shortcuts that every component has: game->HardCurrency().
    Ref<GameBehaviour> game;
};
