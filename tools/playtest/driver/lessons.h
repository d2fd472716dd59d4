// For tests and pictures of what only a player past the early lessons sees: the shop, its videos and the battle
// pass.
#pragma once

#include "driver/driver.h"
#include "economy/lootboxes/lootbox_controller.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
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

// Every lesson but those of the menus between runs (quests, upgrade, star reward, the way back, battle pass, traits),
// for tests and pictures that walk through those.
inline void CompleteLessonsBesideTheMenus(TutorialController& tutorial) {
    constexpr auto done = TutorialState::Completed;
    tutorial.SetFTUE_RiggedCharacterSelection_1(done);
    tutorial.SetFTUE_RiggedCharacterSelection_2(done);
    tutorial.SetFTUE_StartBattle_1(done);
    tutorial.SetFTUE_StartBattle_2(done);
    tutorial.SetFTUE_StartBattle_3(done);
    tutorial.SetFTEU_PlacementTutorial(done);
    tutorial.SetFTUE_MergeTutorial(done);
    tutorial.SetFTUE_DuplicatesTutorial(done);
    tutorial.SetFTUE_TapPawn(done);
    tutorial.SetFTUE_SetupTutorial(done);
    tutorial.SetFTUE_ShopUnlock(done);
    tutorial.SetFTUE_ShopBuyChest(done);
    tutorial.SetFTUE_MultiplayerEventLeaderboard(done);
    tutorial.SetFTUE_MultiplayerEventRollHeroes(done);
    tutorial.SetFTUE_MultiplayerEventChallengeRivals(done);
    tutorial.SetFTUE_MultiplayerEventQuests(done);
}

// Every lesson is done; a test then opens again the ones it walks through, before the game is launched anew.
inline void CompleteAllLessons(TutorialController& tutorial) {
    CompleteLessonsBesideTheMenus(tutorial);
    constexpr auto done = TutorialState::Completed;
    tutorial.SetFTUE_LaunchFirstQuest(done);
    tutorial.SetFTUE_QuestCompleted(done);
    tutorial.SetFTUE_QuestCompleted_2(done);
    tutorial.SetFTUE_UpgradeTutorial(done);
    tutorial.SetFTUE_UnitVariantClaim(done);
    tutorial.SetFTUE_GoToWorlds(done);
    tutorial.SetFTUE_BattlePass(done);
    tutorial.SetFTUE_TraitsTutorial(done);
}

// In the menu of a game past the shop's lessons. The menu reads them when it starts, so a game that has not had them
// starts again once they are marked. The chests bought from here wait in their queue, so that their pages cover
// nothing: they have tests and pictures of their own.
inline GameController& EnterMenuPastShopLessons(Driver& driver) {
    driver.WaitForGame();
    if (GameController::Current()->tutorial->FTUE_ShopBuyChest() != TutorialState::Completed) {
        CompleteShopLessons(*GameController::Current()->tutorial);
        driver.Restart();
        driver.WaitForGame();
    }
    GameController& game = *GameController::Current();
    game.lootboxes->DelayOpening(LootboxHolder::Scripted, true);
    game.GameMode().SetRunState(RunState::Menu);
    driver.Wait(1);
    return game;
}

// The same, with the shop open.
inline GameController& EnterShopPastLessons(Driver& driver) {
    GameController& game = EnterMenuPastShopLessons(driver);
    driver.Tap("Shop");
    driver.Wait(1.5f);
    return game;
}
