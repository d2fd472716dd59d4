// The lessons of the menus, each phase as the player meets it: the quests' claims, the upgrade, the star reward, the
// way back into a run, the battle pass and the traits. The lessons before them are marked done.
#include "driver/lessons.h"
#include "driver/on_screen.h"
#include "gallery/gallery.h"
#include "game/cards/card_collection_controller.h"
#include "game/cards/cards_controller.h"
#include "game/cards/unit_card.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/game_settings.h"
#include "modes/quests/campaign_quest_controller.h"
#include "modes/quests/quest_system.h"
#include "screens/battle_pass/battle_pass_pages.h"
#include "screens/battle_pass/battle_pass_widgets.h"
#include "screens/collection/character_stats.h"
#include "screens/collection/collection.h"
#include "screens/collection/collection_detail.h"
#include "screens/collection/unit_skins.h"
#include "screens/lootbox/lootbox_opening_ui.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/tutorial_settings.h"
#include "ui/hud/ui_hud.h"
#include "ui/kit/controls.h"
#include "ui/kit/smart_controls.h"
#include "ui/menu/bottom_ui.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/quests/quest_controller.h"
#include "ui/quests/quest_visuals.h"
#include "ui/shell/ui_controller.h"
#include "ui/traits/trait_display.h"
#include "ui/worlds/stage_select.h"
#include "ui/worlds/world_select.h"

namespace {

// Looked up anew at each call, so it stays right after the restart below.
GameController& MenuRoot() {
    return *GameController::Current();
}

// Reports just what is left: a goal of 5 with 2 done gets 3 more. Any quest but WinBattles is
// reported as defeated enemies, so a quest of a third kind would need its own type here.
void FinishQuest(QuestID id) {
    CampaignQuestController& quests = MenuRoot().quests->Campaign();
    const QuestState& quest = *quests.GetQuestState(id);
    const auto type = id == QuestID::WinBattles ? QuestProgressType::BattleWon : QuestProgressType::EnemyDefeated;
    quests.UpdateQuests({.type = type, .progressAmount = quest.goal - quest.progress});
}

// Until the lesson runs and its guidance has faded in.
void AwaitLesson(Driver& driver, std::string_view name) {
    // The name is captured as a view, which is fine while callers pass literals.
    driver.WaitUntil([name] { return MenuRoot().tutorial->CurrentActiveTutrorial() == name; }, name);
    driver.Wait(1.5f);
}

void AwaitNoLesson(Driver& driver) {
    driver.WaitUntil([] { return !MenuRoot().tutorial->IsActive(); }, "the end of the lesson");
    driver.Wait(0.5f);
}

// Opens a chest by tapping on until it is gone, since the number of taps depends on what it holds.
void TapThroughChest(Driver& driver) {
    LootboxOpeningUI& chest = *MenuRoot().uiController->uiPages->lootboxes;
    driver.WaitUntil([&] { return chest.IsVisible(); }, "the chest");
    // The limit keeps a chest that does not close from holding the page forever: 80 taps with 0.8
    // seconds after each are 64 seconds.
    for (int tap = 0; tap < 80 && chest.IsRequestedOrVisible(); ++tap) {
        // A position means that the claim button can be tapped now; until then the taps go to the
        // middle of the screen, 60% along its height, to move the chest on.
        if (OnScreen::Aim(chest.claimButton->GetNode()).position) {
            driver.Tap(chest.claimButton->GetNode());
        } else {
            driver.Tap(OnScreen::Bounds().Size() * Vector2(0.5f, 0.6f));
        }
        driver.Wait(0.8f);
    }
    driver.Wait(0.5f);
}

void ShowMenuLessons(Driver& driver, Album& album) {
    driver.WaitForGame();
    CompleteLessonsBesideTheMenus(*MenuRoot().tutorial);
    // Saved before the restart, so that the restarted game loads the lessons as done.
    MenuRoot().SaveData();
    driver.Restart();
    driver.WaitForGame();
    // Lets the lessons start. It comes after the restart, when the others are already marked done.
    App().Local<TutorialHold>().holdSteps = false;
    driver.WaitUntil([] { return MenuRoot().tutorial->FTUE_LaunchFirstQuest() == TutorialState::Completed; },
                     "the tutorial's quests");

    // These references are taken only now, from the restarted game.
    UIController& ui = *MenuRoot().uiController;
    UIPageController& pages = *ui.uiPages;
    // The hero to upgrade and the texts waited for come from the game's own settings, so the page
    // follows when those change.
    const TutorialSettings& authored = *ui.GameSettings().tutorialSettings;
    const CardID hero = authored.upgradeTutorial.unitToUpgrade;
    ui.Cards().GetCard(hero)->SetStarVariantSeen(2);
    // The quest is complete before the menu opens, as the first lesson is about claiming it.
    FinishQuest(QuestID::WinBattles);
    ui.GameMode().SetRunState(RunState::Menu);
    driver.Wait(0.5f);
    ui.MenuButtons().SetMenuState(MenuState::Stages);

    AwaitLesson(driver, "FTUE_CompleteQuest");
    album.Take("claim-quest");
    driver.Tap(ui.hud->topUI->quests->GetQuestVisual(QuestID::WinBattles)->claimButton->GetNode());
    AwaitNoLesson(driver);
    // The claim opens a chest, which has to be gone before the next lesson's buttons can be
    // reached.
    TapThroughChest(driver);

    AwaitLesson(driver, "FTUE_UpgradeTutorial");
    album.Take("upgrade-collection");
    driver.Tap("Collection");
    driver.Wait(1.5f);
    album.Take("upgrade-hero");
    driver.Tap(ui.Collection().GetCardItem(hero)->SelectButton()->GetNode());
    driver.Wait(1.5f);
    album.Take("upgrade-button");
    driver.Tap(pages.collectionDetail->statistics->upgrade->upgradeButtonActive->GetNode());
    AwaitNoLesson(driver);
    // The upgrade opens the page of the hero's new strength; taps low on the screen go on until it
    // has closed and the star reward can be seen.
    while (pages.characterStats->IsRequestedOrVisible()) {
        driver.Tap(OnScreen::Bounds().Size() * Vector2(0.5f, 0.9f));
        driver.Wait(0.5f);
    }

    AwaitLesson(driver, "FTUE_UnitVariantClaim");
    album.Take("star-reward");
    driver.Tap(pages.collectionDetail->starVariants->GetClaimableVariant()->claimButton->GetNode());
    driver.Wait(2.5f);
    album.Take("star-reward-close");
    driver.Tap(pages.collectionDetail->closeButton->GetNode());
    AwaitNoLesson(driver);

    AwaitLesson(driver, "FTUE_PressWorldsButton");
    album.Take("worlds");
    driver.Tap("Worlds");
    driver.Wait(1.5f);
    // The tap on Worlds can lead to the list of worlds or straight to the stages. Only the first
    // needs its own start button, so "worlds-play" is taken only in that case.
    if (ui.MenuButtons().CurrentState() == MenuState::Worlds) {
        album.Take("worlds-play");
        driver.Tap(ui.WorldSelect().startButton->GetNode());
        driver.Wait(1.5f);
    }
    album.Take("worlds-start");
    // Starts a run, which ends this lesson.
    driver.Tap(ui.StageSelect().startButton->GetNode());
    AwaitNoLesson(driver);

    // The second run is over.
    ui.GameMode().SetRunState(RunState::Menu);
    driver.Wait(0.5f);
    ui.MenuButtons().SetMenuState(MenuState::Stages);
    // Again finished from the menu, for the second claim.
    FinishQuest(QuestID::DefeatEnemies);
    AwaitLesson(driver, "FTUE_CompleteQuest_2");
    album.Take("claim-quest-2");
    driver.Tap(ui.hud->topUI->quests->GetQuestVisual(QuestID::DefeatEnemies)->claimButton->GetNode());
    AwaitNoLesson(driver);

    AwaitLesson(driver, "FTUE_BattlePass");
    album.Take("battle-pass-bar");
    driver.Tap(*ui.hud->topUI->battlePassTopBar->particleAttractor);
    UIPage_BattlePassMilestones& milestones = *pages.battlePassMilestones;
    // The lesson's second phase is recognised by its text on the screen, since its name stays the
    // same.
    driver.WaitUntil([&] { return OnScreen::ShowsText(authored.battlePass.button2.textContent); }, "the reward");
    driver.Wait(1);
    album.Take("battle-pass-reward");
    // The free reward of the first row; at() throws if there is none.
    driver.Tap(milestones.Rows().at(0)->freeReward->claimButton->GetNode());
    AwaitNoLesson(driver);
    TapThroughChest(driver);
    // The milestones stay open under the chest, so they are closed last, to uncover the menu.
    driver.Tap(milestones.closeButton->GetNode());

    // Asked from the cards at this point and not from the settings, as the traits' hero need not
    // be the upgraded one.
    const CardID traited = ui.Cards().UnitWithTraitUnlocked();
    AwaitLesson(driver, "FTUE_TraitsTutorial");
    album.Take("traits-collection");
    driver.Tap("Collection");
    driver.Wait(1.5f);
    album.Take("traits-hero");
    driver.Tap(ui.Collection().GetCardItem(traited)->SelectButton()->GetNode());
    driver.WaitUntil([&] { return OnScreen::ShowsText(authored.traits.selectTrait.textContent); }, "the trait");
    driver.Wait(1.5f);
    // The page ends here with the lesson still running, as no picture follows.
    album.Take("traits-trait");
}

const Registered<GalleryPage> menuLessonsPage({.name = "tutorial-menus", .show = ShowMenuLessons, .startsGame = true});

} // namespace
