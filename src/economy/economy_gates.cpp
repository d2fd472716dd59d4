#include "economy/economy_gates.h"

#include "game/run/game_mode_controller.h"
#include "ui/menu/bottom_ui.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/shell/ui_controller.h"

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
    const MenuState tab = game.UI().MenuButtons().MenuState();
    return IsFreeInMenu(game) && !game.UIPages().IsShowingPage() &&
           (tab == MenuState::Stages || tab == MenuState::Worlds);
}
