/*
 * Answers yes-or-no questions about lessons and menus from the current state of the game, and
 * keeps nothing itself.
 */
#include "economy/economy_gates.h"

#include "game/run/game_mode_controller.h"
#include "tutorial/tutorial_controller.h"
#include "ui/menu/bottom_ui.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/shell/ui_controller.h"

namespace {

TutorialState SavedState(const GameBehaviour& game, EconomyGates::Lesson lesson) {
    const TutorialController& tutorial = game.Tutorial();
    switch (lesson) {
        case EconomyGates::Lesson::TapPawn:
            return tutorial.FTUE_TapPawn();
        case EconomyGates::Lesson::BattlePass:
            return tutorial.FTUE_BattlePass();
        case EconomyGates::Lesson::ShopUnlock:
            return tutorial.FTUE_ShopUnlock();
        case EconomyGates::Lesson::ShopBuyChest:
            return tutorial.FTUE_ShopBuyChest();
    }
    // Reached by a value outside the enum, or by a new lesson that has no case above.
    throw std::invalid_argument("No such lesson");
}

} // namespace

// Stricter than IsDone: a lesson that was ignored does not count here.
bool EconomyGates::IsCompleted(const GameBehaviour& game, Lesson lesson) {
    return SavedState(game, lesson) == TutorialState::Completed;
}

bool EconomyGates::IsDone(const GameBehaviour& game, Lesson lesson) {
    return TutorialController::IsCompleted(SavedState(game, lesson));
}

bool EconomyGates::IsFreeInMenu(const GameBehaviour& game) {
    return game.GameMode().IsInMenu() && !game.Tutorial().IsActive();
}

bool EconomyGates::CanShowOffer(const GameBehaviour& game) {
    // The tab is read before the test for the menu, so the menu buttons must be there even when
    // the answer turns out to be no.
    const MenuState tab = game.UI().MenuButtons().MenuState();
    return IsFreeInMenu(game) && !game.UIPages().IsShowingPage() &&
           (tab == MenuState::Stages || tab == MenuState::Worlds);
}
