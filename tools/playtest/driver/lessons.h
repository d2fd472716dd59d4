// For tests and pictures of what only a player past the early lessons sees: the shop, its videos and the battle
// pass.
#pragma once

#include "tutorial/tutorial_controller.h"

inline void CompleteShopLessons(TutorialController& tutorial) {
    tutorial.SetFTUE_TapPawn(TutorialState::Completed);
    tutorial.SetFTUE_BattlePass(TutorialState::Completed);
    tutorial.SetFTUE_ShopUnlock(TutorialState::Completed);
    tutorial.SetFTUE_ShopBuyChest(TutorialState::Completed);
}

// The team tab opens only once its lesson is done.
inline void CompleteSetupLesson(TutorialController& tutorial) {
    tutorial.SetFTUE_SetupTutorial(TutorialState::Completed);
}
