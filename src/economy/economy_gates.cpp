#include "economy/economy_gates.h"

#include "game/run/game_mode_controller.h"
#include "ui/pages/ui_page_controller.h"

bool EconomyGates::IsCompleted(const GameBehaviour& /*game*/, Lesson /*lesson*/) {
    // TODO(tutorial): whether the lesson's saved FTUE_ state is Completed
    return true;
}

bool EconomyGates::IsDone(const GameBehaviour& game, Lesson lesson) {
    // TODO(tutorial): or the lesson's saved FTUE_ state is Ignored
    return IsCompleted(game, lesson);
}

bool EconomyGates::IsFreeInMenu(const GameBehaviour& game) {
    // TODO(tutorial): and no step is running
    return game.GameMode().IsInMenu();
}

bool EconomyGates::CanShowOffer(const GameBehaviour& game) {
    // TODO(ui): and the bottom menu is on Stages or Worlds
    return IsFreeInMenu(game) && !game.UIPages().IsShowingPage();
}
