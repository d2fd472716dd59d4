// The lessons of the menus, walked by taps from the save in which each begins: the tutorial's quests and their claims,
// the upgrade, the star reward and the way back into a run, the battle pass and the traits.
#include <gmock/gmock.h>

#include "driver/driver.h"
#include "driver/lessons.h"
#include "driver/on_screen.h"
#include "economy/battle_pass/battle_pass_controller.h"
#include "economy/lootboxes/lootbox_controller.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/ui_query.h"
#include "game/cards/card_asset_database.h"
#include "game/cards/card_collection_controller.h"
#include "game/cards/card_collection_data.h"
#include "game/cards/cards_controller.h"
#include "game/cards/unit_card.h"
#include "game/currencies/currency.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/game_settings.h"
#include "modes/campaign/campaign_game_mode.h"
#include "modes/quests/campaign_quest_controller.h"
#include "modes/quests/quest_system.h"
#include "screens/battle_pass/battle_pass_pages.h"
#include "screens/battle_pass/battle_pass_widgets.h"
#include "screens/collection/character_stats.h"
#include "screens/collection/collection.h"
#include "screens/collection/collection_detail.h"
#include "screens/collection/unit_skins.h"
#include "screens/lootbox/lootbox_opening_ui.h"
#include "support/lesson_bubble.h"
#include "tutorial/steps/collection_steps.h"
#include "tutorial/tutorial.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/tutorial_focus.h"
#include "tutorial/tutorial_settings.h"
#include "tutorial/ui_tutorial.h"
#include "ui/hud/ui_hud.h"
#include "ui/kit/controls.h"
#include "ui/kit/smart_controls.h"
#include "ui/menu/bottom_ui.h"
#include "ui/menu/main_menu.h"
#include "ui/menu/sidebar.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/quests/quest_controller.h"
#include "ui/quests/quest_visuals.h"
#include "ui/shell/settings_menu.h"
#include "ui/shell/ui_controller.h"
#include "ui/traits/trait_display.h"
#include "ui/traits/trait_info_page.h"
#include "ui/worlds/stage_select.h"
#include "ui/worlds/world_select.h"

namespace {

// Google Test builds this fixture afresh for each test, so each one gets a driver of its own with
// the tutorial switched on. The accessors look everything up from the current GameController at
// each call instead of caching it, because StartAt and the kill test start the game again halfway
// through a test.
class MenuLessonsJourney : public testing::Test {
protected:
    MenuLessonsJourney() : driver(DriverOptions{.tutorial = true}) {}

    static GameController& Root() { return *GameController::Current(); }
    static TutorialController& Lessons() { return *Root().tutorial; }
    static UIController& Ui() { return *Root().uiController; }
    static UIPageController& Pages() { return *Ui().uiPages; }
    static CampaignQuestController& CampaignQuests() { return Root().quests->Campaign(); }
    // Expected hints are read from the settings that the lessons themselves use, so rewording a
    // hint there does not break a test. The trait lesson's rarity sentence is the exception, since
    // the tests spell it out.
    static const TutorialSettings& Authored() { return *Root().GameSettings().tutorialSettings; }

    // A new game as far as its first quests, saved with the lessons that `completeEarlier` marks done, and started
    // again in the menu.
    void StartAt(const std::function<void(TutorialController&)>& completeEarlier) {
        // The steps depend on their order. The first quests must exist before `completeEarlier`
        // may replace them, and SaveData must come after it, because the restarted game knows only
        // what was saved. Anything a test changes after StartAt returns exists in the running game
        // alone until something saves it.
        driver.Launch();
        driver.WaitForGame();
        driver.WaitUntil([] { return Lessons().FTUE_LaunchFirstQuest() == TutorialState::Completed; },
                         "the tutorial's quests");
        CompleteLessonsBesideTheMenus(Lessons());
        completeEarlier(Lessons());
        Root().SaveData();
        driver.Restart();
        driver.WaitForGame();
        // The lessons tested here begin in the menu, so the run state is put there by hand after
        // the restart, with a second for the menu to settle.
        Root().GameMode().SetRunState(RunState::Menu);
        driver.Wait(1);
    }

    // Kept apart from StartAt so that a test can first fill a quest or grant a reward, and only
    // then open the screen on which the lesson is to begin.
    void ShowStages() {
        Ui().MenuButtons().SetMenuState(MenuState::Stages);
        driver.Wait(1);
    }

    // Every lesson before the battle pass's done, and its first milestone full.
    void StartAtTheBattlePass() {
        // The battle pass lesson is the one left open here. The quests are emptied as well, so
        // that no tutorial quest is still waiting for its claim beside it.
        StartAt([](TutorialController& tutorial) {
            // The setters share one signature, so a list of member pointers marks all six lessons
            // done in one loop.
            for (auto set :
                 {&TutorialController::SetFTUE_QuestCompleted, &TutorialController::SetFTUE_QuestCompleted_2,
                  &TutorialController::SetFTUE_UpgradeTutorial, &TutorialController::SetFTUE_UnitVariantClaim,
                  &TutorialController::SetFTUE_GoToWorlds, &TutorialController::SetFTUE_TraitsTutorial}) {
                (tutorial.*set)(TutorialState::Completed);
            }
            CampaignQuests().OverrideActiveQuests({});
        });
        // ExperienceNeeded is read at the moment of the gain, so the amount is exactly what fills
        // the milestone, whatever the settings ask for. It is gained after the restart and before
        // the stages open, so the reward is already waiting when the lesson looks for it.
        Root().battlePass->GainExperience(Root().battlePass->ExperienceNeeded());
        ShowStages();
    }

    // Tests compare this name to tell which lesson runs. A name that stays the same after a tap
    // shows that the tap did not end the lesson.
    static std::string Running() { return Lessons().CurrentActiveTutrorial(); }

    // The name serves both as the condition and as the description of the wait. Tests that must
    // act before the guidance appears call WaitUntil themselves, since this helper lets another
    // 1.5 seconds pass.
    void WaitForLesson(std::string_view name) {
        driver.WaitUntil([name] { return Running() == name; }, name);
        driver.Wait(1.5f); // the guidance fades in
    }

    // This waits until no lesson is active at that moment. The next one may start soon after, so
    // tests check the finished lesson's state and then wait for the following lesson by name.
    void WaitUntilNoLesson() {
        driver.WaitUntil([] { return !Lessons().IsActive(); }, "the end of the lesson");
    }

    // A tap on the shade, away from the cut-out.
    void TapElsewhere() {
        // The position is fixed, near the left edge, so a lesson whose cut-out reached it would be
        // pressed rather than missed. Tests follow this with a check that the same lesson still
        // runs, or simply carry on with the step that it must not have skipped.
        driver.Tap(Vector2(40, 600));
        driver.Wait(0.5f);
    }

    // Throwing stops the test with a readable message where a null card would crash it. Callers
    // can therefore use the reference directly, but only while the quest has a card in the top
    // bar.
    static UI_QuestVisuals& QuestCard(QuestID id) {
        UI_QuestVisuals* card = Ui().hud->topUI->quests->GetQuestVisual(id);
        if (!card) throw std::logic_error("no card shows the quest");
        return *card;
    }

    // The quest must be active, because its state is dereferenced without a check. The update
    // carries the missing amount: a goal of 20 with 5 done would send 15. It names a type of
    // progress and no quest, and every id other than WinBattles counts as defeated enemies.
    static void ReachGoal(QuestID id) {
        const QuestState& quest = *CampaignQuests().GetQuestState(id);
        const auto type = id == QuestID::WinBattles ? QuestProgressType::BattleWon : QuestProgressType::EnemyDefeated;
        CampaignQuests().UpdateQuests({.type = type, .progressAmount = quest.goal - quest.progress});
    }

    // Taps through a chest until it has gone.
    void OpenChest() {
        LootboxOpeningUI& chest = *Pages().lootboxes;
        driver.WaitUntil([&] { return chest.IsVisible(); }, "the chest");
        // The claim button is pressed as soon as it can be aimed at; until then a tap low on the
        // screen moves the opening along. Eighty taps at 0.8 seconds apart allow about 64 seconds,
        // so a chest that never closes fails the check below instead of hanging the test.
        for (int tap = 0; tap < 80 && chest.IsRequestedOrVisible(); ++tap) {
            if (OnScreen::Aim(chest.claimButton->GetNode()).position) {
                driver.Tap(chest.claimButton->GetNode());
            } else {
                driver.Tap(Vector2(270, 700));
            }
            driver.Wait(0.8f);
        }
        // A fatal assertion leaves only this helper, not the test that called it, so the test goes
        // on after the failure has been recorded.
        ASSERT_FALSE(chest.IsRequestedOrVisible());
        driver.Wait(0.5f);
    }

    // Once the hand and the shade have had the time to fade.
    bool ShowsGuidance() {
        // Without the wait, a hand or shade still fading out from the lesson just finished would
        // count as guidance. Either the text or the focus is enough for a yes.
        driver.Wait(0.6f);
        UI_Tutorial& overlay = *Ui().tutorial;
        return overlay.UI_textTransform->GetNode().IsActiveInHierarchy() ||
               overlay.UI_focus->GetNode().IsActiveInHierarchy();
    }

    static UIPage_CollectionDetail& Detail() { return *Pages().collectionDetail; }

    Driver driver;
};

// This test alone does without StartAt: it looks at the quests exactly as a new game creates them,
// before any lesson is marked done or the game restarted.
TEST_F(MenuLessonsJourney, ANewGameStartsOnTheTutorialsQuestsAloneAndNormalOnesFollowTheLastClaim) {
    driver.Launch();
    driver.WaitForGame();
    driver.WaitUntil([] { return Lessons().FTUE_LaunchFirstQuest() == TutorialState::Completed; },
                     "the tutorial's quests");
    std::vector<QuestID> ids;
    for (const QuestState& quest : CampaignQuests().ActiveQuests()) {
        EXPECT_TRUE(quest.isTutorial);
        ids.push_back(quest.questID);
    }
    // ElementsAre also checks the order, so the battles quest must come first. Other tests rely on
    // it when they take `states.at(1)` for the quest of defeated enemies.
    EXPECT_THAT(ids, testing::ElementsAre(QuestID::WinBattles, QuestID::DefeatEnemies));

    // Both claimed, outside any lesson: the authored first quests come in.
    ReachGoal(QuestID::WinBattles);
    ReachGoal(QuestID::DefeatEnemies);
    ASSERT_TRUE(CampaignQuests().TryCompleteQuest(QuestID::WinBattles, nullptr));
    driver.Wait(0.5f);
    // One claim alone must not bring in the normal quests: exactly one tutorial quest is left, and
    // the list is refilled only when that one is claimed too.
    ASSERT_EQ(CampaignQuests().ActiveQuests().size(), 1u);
    ASSERT_TRUE(CampaignQuests().TryCompleteQuest(QuestID::DefeatEnemies, nullptr));
    ASSERT_FALSE(CampaignQuests().ActiveQuests().empty());
    for (const QuestState& quest : CampaignQuests().ActiveQuests()) EXPECT_FALSE(quest.isTutorial);
}

TEST_F(MenuLessonsJourney, TheFirstClaimLeadsThroughTheUpgradeAndTheStarRewardIntoTheSecondRun) {
    StartAt([](TutorialController&) {});
    // The first run made a two-star hero of the forced pick.
    const CardID hero = Authored().upgradeTutorial.unitToUpgrade;
    // Done after the restart and before the stages open. It leaves the hero with a star reward to
    // claim, which the third lesson of this chain needs once the upgrade is over.
    Ui().Cards().GetCard(hero)->SetStarVariantSeen(2);
    ReachGoal(QuestID::WinBattles);
    ShowStages();

    WaitForLesson("FTUE_CompleteQuest");
    EXPECT_TRUE(OnScreen::ShowsText(Authored().completeQuest.textContent));
    ExpectBubbleBeside(QuestCard(QuestID::WinBattles).claimButton->GetNode(), "the first claim");
    EXPECT_FALSE(OnScreen::CanTap("Collection"));
    TapElsewhere();
    EXPECT_EQ(Running(), "FTUE_CompleteQuest");
    // Only the first quest may be claimed meanwhile.
    EXPECT_TRUE(CampaignQuests().IsTutorialBlocking(QuestID::DefeatEnemies));
    EXPECT_FALSE(CampaignQuests().IsTutorialBlocking(QuestID::WinBattles));

    // Taken before the claim, since the claim brings the chest, and compared once the chest has
    // closed. The chest's contents are not fixed here, so the test asks only for more coins than
    // before.
    const std::int64_t coins = Ui().MediumCurrency().Current();
    driver.Tap(QuestCard(QuestID::WinBattles).claimButton->GetNode());
    WaitUntilNoLesson();
    EXPECT_EQ(Lessons().FTUE_QuestCompleted(), TutorialState::Completed);
    // The lesson ends with the claim itself, while the chest is still to be opened. The upgrade
    // lesson is awaited only after the chest is gone.
    OpenChest();
    EXPECT_GT(Ui().MediumCurrency().Current(), coins);

    // The chest paid for the upgrade.
    WaitForLesson("FTUE_UpgradeTutorial");
    EXPECT_TRUE(OnScreen::ShowsText(Authored().upgradeTutorial.goToCollectionText));
    ExpectBubbleBeside(LessonCutOut(), "the collection's tab");
    ExpectNoPressReaches(
        {&Ui().MenuButtons().shopButton->button->GetNode(), &Ui().MenuButtons().worldsButton->button->GetNode()},
        "beside the collection's tab");
    ExpectTheWholeFrameTakesThePress(Ui().MenuButtons().collectionButton->button->GetNode(),
                                     Ui().MenuButtons().collectionButton->button->GetNode(), "the collection's tab");
    EXPECT_FALSE(OnScreen::CanTap("Worlds"));
    TapElsewhere();
    driver.Tap("Collection");
    driver.Wait(1.5f);
    // Only the hand shows on the list: the filters and the other heroes that the lesson holds back look held back.
    for (const Ref<CollectionFilterButton>& filter : Ui().Collection().filterButtons) {
        EXPECT_FALSE(filter->button->IsInteractable()) << filter->GetNode().Name();
    }
    CollectionItem* other = nullptr;
    for (const Ref<CollectionItem>& item : Ui().Collection().Items()) {
        if (!item->IsOwned()) continue;
        // The comparison works both ways: the lesson's hero must be pressable and every other
        // owned hero must not be. Heroes not yet owned are left out.
        EXPECT_EQ(item->SelectButton()->IsInteractable(), item->ID() == hero) << EnumName(item->ID());
        // Keeps the last owned hero that is active in the list, for a press that must do nothing
        // now and for the check after the lesson that its button works again.
        if (item->ID() != hero && item->GetNode().IsActiveInHierarchy()) other = item.Get();
    }
    ASSERT_TRUE(other);
    // The press goes to a place on the screen rather than to the node, as a finger would, because
    // this button is expected not to respond. FlipY is needed because ScreenRect and the driver's
    // taps measure height from opposite ends of the screen.
    driver.Tap(OnScreen::FlipY(UiQuery::ScreenRect(other->SelectButton()->GetNode()).Center()));
    driver.Wait(1);
    EXPECT_FALSE(Detail().IsRequestedOrVisible());
    CollectionItem& row = *Ui().Collection().GetCardItem(hero);
    driver.Tap(row.SelectButton()->GetNode());
    driver.Wait(1.5f);
    ASSERT_EQ(Detail().CurrentlyViewing(), hero);
    EXPECT_TRUE(OnScreen::ShowsText(Authored().upgradeTutorial.textContent));
    ExpectBubbleBeside(LessonCutOut(), "the upgrade");
    // Read just before the press, so the check below proves one level gained, whatever level the
    // hero started from.
    const int level = Ui().Cards().GetUnitCard(hero, false)->Level();
    driver.Tap(Detail().statistics->upgrade->upgradeButtonActive->GetNode());
    WaitUntilNoLesson();
    EXPECT_EQ(Ui().Cards().GetUnitCard(hero, false)->Level(), level + 1);
    EXPECT_EQ(Lessons().FTUE_UpgradeTutorial(), TutorialState::Completed);
    EXPECT_TRUE(other->SelectButton()->IsInteractable());
    UIPage_CharacterStats& stats = *Pages().characterStats;
    // The stats page opens over the hero's page after an upgrade and may need more than one tap to
    // go. It has to be gone before the star reward beneath it can be pointed at and pressed.
    while (stats.IsRequestedOrVisible()) {
        driver.Tap(Vector2(270, 1100));
        driver.Wait(0.5f);
    }

    // The hero's page is still up, on the hero with the star reward.
    WaitForLesson("FTUE_UnitVariantClaim");
    EXPECT_TRUE(OnScreen::ShowsText(Authored().unitVariantClaim.mergeRewardText));
    ExpectBubbleBeside(LessonCutOut(), "the star reward");
    TapElsewhere();
    UI_UnitStarVariantEntry& entry = *Detail().starVariants->GetClaimableVariant();
    ExpectTheWholeFrameTakesThePress(entry.GetNode(), entry.claimButton->GetNode(), "the star reward");
    // The two currencies are added up so that the check holds whichever of them the star reward
    // pays in.
    const std::int64_t before = Ui().HardCurrency().Current() + Ui().MediumCurrency().Current();
    driver.Tap(entry.claimButton->GetNode());
    driver.Wait(2.5f);
    EXPECT_GT(Ui().HardCurrency().Current() + Ui().MediumCurrency().Current(), before);
    // Claiming the reward does not finish this lesson. It runs on until the hero's page is closed,
    // and only then is it marked completed.
    EXPECT_EQ(Running(), "FTUE_UnitVariantClaim");
    driver.Tap(Detail().closeButton->GetNode());
    WaitUntilNoLesson();
    EXPECT_FALSE(Detail().IsRequestedOrVisible());
    EXPECT_EQ(Lessons().FTUE_UnitVariantClaim(), TutorialState::Completed);

    // From the collection back to the stages, and on into the second run.
    WaitForLesson("FTUE_PressWorldsButton");
    EXPECT_TRUE(OnScreen::ShowsText(Authored().goToWorldsTutorial.textContent));
    ExpectBubbleBeside(Ui().MenuButtons().worldsButton->button->GetNode(), "the way back");
    EXPECT_FALSE(OnScreen::CanTap("Collection"));
    driver.Tap("Worlds");
    driver.Wait(1.5f);
    const MenuState menu = Ui().MenuButtons().CurrentState();
    // The Worlds tab may lead to either screen. If it opens the worlds, one more press on their
    // start button is needed to reach the stages; the rest of the test is the same for both.
    ASSERT_TRUE(menu == MenuState::Worlds || menu == MenuState::Stages);
    if (menu == MenuState::Worlds) {
        driver.Tap(Ui().WorldSelect().startButton->GetNode());
        driver.Wait(1.5f);
    }
    ASSERT_EQ(Ui().MenuButtons().CurrentState(), MenuState::Stages);
    // One lesson covers the whole way back: changing screens leaves it running, and only the press
    // that starts the run completes it.
    EXPECT_EQ(Running(), "FTUE_PressWorldsButton");
    driver.Tap(Ui().StageSelect().startButton->GetNode());
    WaitUntilNoLesson();
    EXPECT_EQ(Lessons().FTUE_GoToWorlds(), TutorialState::Completed);
    EXPECT_NE(Root().GameMode().RunState(), RunState::Menu);
    EXPECT_FALSE(ShowsGuidance());
}

TEST_F(MenuLessonsJourney, TheSecondClaimStartsTheNormalQuestsAndTheBattlePassLessonRevealsTheSideBar) {
    StartAt([](TutorialController& tutorial) {
        tutorial.SetFTUE_QuestCompleted(TutorialState::Completed);
        tutorial.SetFTUE_UpgradeTutorial(TutorialState::Completed);
        tutorial.SetFTUE_UnitVariantClaim(TutorialState::Completed);
        tutorial.SetFTUE_GoToWorlds(TutorialState::Completed);
        // The first quest has been claimed.
        CampaignQuests().OverrideActiveQuests({Authored().firstQuest.states.at(1)});
    });
    // The goal is reached after the restart, so the claim is ready when the stages open.
    // `states.at(1)` above left this quest as the only active one.
    ReachGoal(QuestID::DefeatEnemies);
    ShowStages();

    WaitForLesson("FTUE_CompleteQuest_2");
    EXPECT_TRUE(OnScreen::ShowsText(Authored().completeQuest_2.textContent));
    ExpectBubbleBeside(QuestCard(QuestID::DefeatEnemies).claimButton->GetNode(), "the second claim");
    EXPECT_FALSE(CampaignQuests().IsTutorialBlocking(QuestID::DefeatEnemies));
    TapElsewhere();
    EXPECT_EQ(Running(), "FTUE_CompleteQuest_2");
    driver.Tap(QuestCard(QuestID::DefeatEnemies).claimButton->GetNode());
    WaitUntilNoLesson();
    EXPECT_EQ(Lessons().FTUE_QuestCompleted_2(), TutorialState::Completed);
    ASSERT_FALSE(CampaignQuests().ActiveQuests().empty());
    for (const QuestState& quest : CampaignQuests().ActiveQuests()) EXPECT_FALSE(quest.isTutorial);

    // The quest's experience filled the first milestone, whose free reward waits.
    WaitForLesson("FTUE_BattlePass");
    // Checked here and again after the claim: the side bar stays hidden while the battle pass
    // lesson runs, and its end reveals it.
    EXPECT_FALSE(Ui().sidebar->IsShown());
    EXPECT_TRUE(OnScreen::ShowsText(Authored().battlePass.button1.textContent));
    EXPECT_FALSE(OnScreen::CanTap("Collection"));
    UI_BattlePassTopBar& bar = *Ui().hud->topUI->battlePassTopBar;
    ExpectBubbleBeside(*bar.particleAttractor, "the battle pass");
    TapElsewhere();
    driver.Tap(*bar.particleAttractor);
    UIPage_BattlePassMilestones& milestones = *Pages().battlePassMilestones;
    // The second hint appears only once the milestones page has opened and the lesson has found
    // the reward, so the test waits for the text instead of a fixed time.
    driver.WaitUntil([&] { return OnScreen::ShowsText(Authored().battlePass.button2.textContent); }, "the reward");
    driver.Wait(1);
    // Scrolling is locked while the reward is pointed at, since a drag would move it away from the
    // cut-out. The lesson must unlock it again when it ends, which is checked below.
    EXPECT_FALSE(milestones.scrollRect->vertical);
    UI_BattlePassMilestoneReward& reward = *milestones.Rows().at(0)->freeReward;
    TapElsewhere();
    EXPECT_EQ(Running(), "FTUE_BattlePass");
    driver.Tap(reward.claimButton->GetNode());
    WaitUntilNoLesson();
    EXPECT_EQ(Lessons().FTUE_BattlePass(), TutorialState::Completed);
    EXPECT_TRUE(milestones.scrollRect->vertical);
    EXPECT_TRUE(reward.IsClaimed());
    EXPECT_TRUE(Ui().sidebar->IsShown());

    // The free chest holds a new hero with a trait.
    OpenChest();
    // The milestones page is closed before the trait lesson is awaited, because that lesson starts
    // by pointing at the collection's tab in the menu.
    driver.Tap(milestones.closeButton->GetNode());
    const CardID hero = Ui().Cards().UnitWithTraitUnlocked();
    ASSERT_NE(hero, CardID::INVALID);
    WaitForLesson("FTUE_TraitsTutorial");
    EXPECT_TRUE(OnScreen::ShowsText(Authored().traits.selectCollection.textContent));
    ExpectBubbleBeside(LessonCutOut(), "the collection's tab");
    TapElsewhere();
    driver.Tap("Collection");
    driver.Wait(1.5f);
    const std::string rarity(EnumName(Card::GetRarity(hero)));
    // The sentence is put together from the rarity's enum name, so a rarity named Rare would read
    // "This Rare hero has a trait". It is not a plain text from the settings like the other hints.
    EXPECT_TRUE(OnScreen::ShowsText("This " + rarity + " hero has a trait"));
    ExpectBubbleBeside(LessonCutOut(), "the hero with a trait");
    // A chest that arrives now covers the hero pointed at: the guidance steps aside until it has been opened.
    Root().GameMode().campaignGameMode->Lootboxes().AddLootboxID(LootboxID::Gift_Box, false);
    OpenChest();
    driver.Wait(1);
    // The same hint must come back by itself after the chest, without the player having to leave
    // the collection and return.
    EXPECT_TRUE(OnScreen::ShowsText("This " + rarity + " hero has a trait"));
    driver.Tap(Ui().Collection().GetCardItem(hero)->SelectButton()->GetNode());
    driver.Wait(1.5f);
    ASSERT_EQ(Detail().CurrentlyViewing(), hero);
    // A hero new to the collection is unveiled first.
    driver.WaitUntil([this] { return OnScreen::ShowsText(Authored().traits.selectTrait.textContent); }, "the trait");
    driver.Wait(1);
    ExpectBubbleBeside(LessonCutOut(), "the trait");
    TapElsewhere();
    driver.Tap(Detail().statistics->trait->button->GetNode());
    WaitUntilNoLesson();
    EXPECT_EQ(Lessons().FTUE_TraitsTutorial(), TutorialState::Completed);
    EXPECT_TRUE(Pages().traitInfo->IsRequestedOrVisible());
    EXPECT_FALSE(ShowsGuidance());
}

// The hero pointed at is named by its rarity even where the settings leave the hint's text out: the hand alone would
// not say why this hero.
TEST_F(MenuLessonsJourney, TheTraitLessonNamesTheHerosRarityWhateverItsHintSaysOfTheText) {
    const UnitAsset* traited = nullptr;
    StartAt([&traited](TutorialController& tutorial) {
        for (auto set : {&TutorialController::SetFTUE_QuestCompleted, &TutorialController::SetFTUE_QuestCompleted_2,
                         &TutorialController::SetFTUE_UpgradeTutorial, &TutorialController::SetFTUE_UnitVariantClaim,
                         &TutorialController::SetFTUE_GoToWorlds, &TutorialController::SetFTUE_BattlePass}) {
            (tutorial.*set)(TutorialState::Completed);
        }
        CampaignQuests().OverrideActiveQuests({});
        for (const UnitAsset* unit : Ui().CardDatabase().GetAllUnitAssets()) {
            // Only heroes that have a trait and are not yet owned qualify, and the last one found
            // is taken. Adding a single copy then makes it new to the collection, which is what
            // the lesson looks for.
            if (unit->trait != TraitType::None && !Ui().CardCollection().HasCard(unit->cardID)) traited = unit;
        }
        ASSERT_TRUE(traited);
        Ui().CardCollection().AddCard(traited->cardID, 1);
    });
    ShowStages();
    WaitForLesson("FTUE_TraitsTutorial");
    const CardID hero = Ui().Cards().UnitWithTraitUnlocked();
    ASSERT_NE(hero, CardID::INVALID);
    // The cast is to a reference, so a different running lesson would throw here rather than be
    // altered. The setting is changed on the step itself before the collection opens, ahead of the
    // moment when the hero is pointed at.
    auto& step = dynamic_cast<FTUE_TraitsTutorial&>(*Lessons().CurrentTutorial());
    step.settings.selectUnit.useText = false;
    TapElsewhere();
    driver.Tap("Collection");
    driver.Wait(1.5f);
    const std::string rarity(EnumName(Card::GetRarity(hero)));
    EXPECT_TRUE(OnScreen::ShowsText("This " + rarity + " hero has a trait"));
    ExpectBubbleBeside(LessonCutOut(), "the hero with a trait");
}

TEST_F(MenuLessonsJourney, ALessonKilledHalfwayBeginsAgainWithNothingLeftOver) {
    const CardID hero = CardID::C_Knight;
    // The cards and coins are granted inside this callback so that they are saved with the
    // lessons. Granted later, they might be missing after the kill, and the upgrade could not be
    // paid for.
    StartAt([hero](TutorialController& tutorial) {
        tutorial.SetFTUE_QuestCompleted(TutorialState::Completed);
        CampaignQuests().OverrideActiveQuests({Authored().firstQuest.states.at(1)});
        // What the first quest's chest pays.
        Ui().CardCollection().AddCard(hero, 2);
        Ui().MediumCurrency().Gain(100, "Test");
    });
    ShowStages();
    WaitForLesson("FTUE_UpgradeTutorial");
    driver.Tap("Collection");
    driver.Wait(1.5f);
    EXPECT_EQ(Running(), "FTUE_UpgradeTutorial");

    // The lesson is cut off between its two halves, with the collection open and the hero not yet
    // chosen. The test saves nothing itself before this, and the lesson must start over from its
    // first hint, the collection's tab.
    driver.Kill();
    driver.WaitForGame();
    Root().GameMode().SetRunState(RunState::Menu);
    ShowStages();
    EXPECT_NE(Lessons().FTUE_UpgradeTutorial(), TutorialState::Completed);
    WaitForLesson("FTUE_UpgradeTutorial");
    EXPECT_TRUE(OnScreen::ShowsText(Authored().upgradeTutorial.goToCollectionText));
    driver.Tap("Collection");
    driver.Wait(1.5f);
    driver.Tap(Ui().Collection().GetCardItem(hero)->SelectButton()->GetNode());
    driver.Wait(1.5f);
    driver.Tap(Detail().statistics->upgrade->upgradeButtonActive->GetNode());
    WaitUntilNoLesson();
    EXPECT_EQ(Lessons().FTUE_UpgradeTutorial(), TutorialState::Completed);
    EXPECT_FALSE(ShowsGuidance());
}

TEST_F(MenuLessonsJourney, AClaimWhoseQuestHasGoneEndsAtOnceAndShowsNothing) {
    StartAt([](TutorialController&) { CampaignQuests().OverrideActiveQuests({Authored().firstQuest.states.at(1)}); });
    // The lesson still tries to claim the missing quest and logs this error. The allowance must be
    // in place before the stages open, because the attempt follows at once.
    driver.AllowError("We tried to complete a quest that was not there");
    ShowStages();
    driver.WaitUntil([] { return Lessons().FTUE_QuestCompleted() == TutorialState::Completed; }, "the claim");
    EXPECT_FALSE(ShowsGuidance());
    // The quest of defeated enemies is still there, so skipping the first claim must not end the
    // tutorial's quests.
    EXPECT_TRUE(CampaignQuests().IsTutorialQuestInProgress());
}

TEST_F(MenuLessonsJourney, BothQuestsClaimedOutsideTheirLessonsHoldNoLessonBack) {
    StartAt([](TutorialController&) { CampaignQuests().OverrideActiveQuests({}); });
    driver.AllowError("We tried to complete a quest that was not there");
    ShowStages();
    driver.WaitUntil([] { return Lessons().FTUE_QuestCompleted() == TutorialState::Completed; }, "the first claim");
    driver.WaitUntil([] { return Lessons().FTUE_QuestCompleted_2() == TutorialState::Completed; }, "the second claim");
    // Another lesson may already be showing its own guidance by now, which is fine. The check
    // fails only if guidance is up while one of the two claim lessons runs, as both names begin
    // with this prefix.
    EXPECT_FALSE(ShowsGuidance() && Running().starts_with("FTUE_CompleteQuest"));
}

TEST_F(MenuLessonsJourney, TheBattlePassLessonSkipsTheBarWhenTheMilestonesAreOpenAndTheInfoButtonAlsoEndsIt) {
    StartAtTheBattlePass();
    // WaitForLesson would spend 1.5 seconds on the fade and miss the moment this test is about, so
    // it waits for the name alone.
    driver.WaitUntil([] { return Running() == "FTUE_BattlePass"; }, "the lesson");
    // Within the lesson's first second, before it points at anything.
    driver.Tap(*Ui().hud->topUI->battlePassTopBar->particleAttractor);
    UIPage_BattlePassMilestones& milestones = *Pages().battlePassMilestones;
    driver.WaitUntil([this] { return OnScreen::ShowsText(Authored().battlePass.button2.textContent); }, "the reward");
    driver.Wait(1);
    EXPECT_TRUE(milestones.IsVisible());
    // With the milestones already open, the lesson goes straight to the reward, and the hint for
    // the bar must not be on screen.
    EXPECT_FALSE(OnScreen::ShowsText(Authored().battlePass.button1.textContent));

    driver.Tap(milestones.Rows().at(0)->freeReward->infoButton->GetNode());
    WaitUntilNoLesson();
    EXPECT_EQ(Lessons().FTUE_BattlePass(), TutorialState::Completed);
    // On a reward that can be claimed, the info button claims it.
    EXPECT_TRUE(milestones.Rows().at(0)->freeReward->IsClaimed());
    EXPECT_TRUE(milestones.scrollRect->vertical);
}

TEST_F(MenuLessonsJourney, OnTheStagesTheWayBackIsOnePressOfStart) {
    StartAt([](TutorialController& tutorial) {
        tutorial.SetFTUE_QuestCompleted(TutorialState::Completed);
        tutorial.SetFTUE_UpgradeTutorial(TutorialState::Completed);
        tutorial.SetFTUE_UnitVariantClaim(TutorialState::Completed);
    });
    ShowStages();
    WaitForLesson("FTUE_PressWorldsButton");
    // Only the hand shows here; the other tabs are held.
    driver.Tap(OnScreen::FlipY(UiQuery::ScreenRect(Ui().MenuButtons().collectionButton->GetNode()).Center()));
    driver.Wait(1);
    EXPECT_EQ(Ui().MenuButtons().CurrentState(), MenuState::Stages);
    driver.Tap(Ui().StageSelect().startButton->GetNode());
    WaitUntilNoLesson();
    EXPECT_EQ(Lessons().FTUE_GoToWorlds(), TutorialState::Completed);
    EXPECT_NE(Root().GameMode().RunState(), RunState::Menu);
}

// The stages show no shade in this lesson, so what it holds back must look held back by itself: the quest card's claim
// as much as the gear and the way back.
TEST_F(MenuLessonsJourney, WhatTheWayBackHoldsBackLooksIdleWithNoShadeOverIt) {
    StartAt([](TutorialController& tutorial) {
        tutorial.SetFTUE_QuestCompleted(TutorialState::Completed);
        tutorial.SetFTUE_UpgradeTutorial(TutorialState::Completed);
        tutorial.SetFTUE_UnitVariantClaim(TutorialState::Completed);
    });
    // A copy, so the first quest's id can still be used at the end of the test, after its claim
    // may have removed it from the active list.
    const std::vector<QuestState> quests = CampaignQuests().ActiveQuests();
    ASSERT_FALSE(quests.empty());
    ReachGoal(quests.front().questID);
    ShowStages();
    WaitForLesson("FTUE_PressWorldsButton");
    // Makes sure of the premise: if there were a shade, it would dim the controls itself and the
    // checks below would prove nothing.
    ASSERT_FALSE(Ui().tutorial->UI_focus->GetNode().IsActiveInHierarchy());

    UI_QuestVisuals& card = QuestCard(quests.front().questID);
    ASSERT_EQ(card.CurrentState(), UI_QuestVisuals::QuestVisualState::Complete);
    EXPECT_FALSE(card.claimParticleDots->GetNode().IsActiveInHierarchy()) << "the claim glitters";
    const std::vector<std::pair<const char*, const Control*>> heldBack = {
        {"claim", card.claimButton.Get()},
        {"gear", Ui().settingsMenu->toggleButton.Get()},
        {"way back", Ui().StageSelect().backButton.Get()},
        {"collection's tab", Ui().MenuButtons().collectionButton->button.Get()},
    };
    for (const auto& [name, control] : heldBack) {
        // Each control must be visible as well as idle. A hidden one could not be pressed either,
        // but it would not show that the lesson makes it look held back.
        EXPECT_TRUE(control->GetNode().IsActiveInHierarchy()) << name;
        EXPECT_FALSE(control->IsInteractable()) << name << " looks live";
    }
    EXPECT_TRUE(Ui().StageSelect().startButton->IsInteractable());

    // A locked tab is another matter: it stays pressable, shakes and says when it unlocks.
    BottomUIButton& events = *Ui().MenuButtons().eventsButton;
    ASSERT_TRUE(events.Locked());
    EXPECT_TRUE(events.button->IsInteractable());
    driver.Tap(events.button->GetNode());
    EXPECT_TRUE(events.infoPopUp->IsActiveSelf());
    EXPECT_TRUE(OnScreen::ShowsText("Unlocks in "));
    EXPECT_EQ(Ui().MenuButtons().CurrentState(), MenuState::Stages);

    // Once the lesson is over, the claim is live again.
    Lessons().End();
    driver.Wait(0.5f);
    EXPECT_TRUE(card.claimButton->IsInteractable());
    EXPECT_TRUE(card.claimParticleDots->GetNode().IsActiveInHierarchy());
    driver.Tap(card.claimButton->GetNode());
    // After the claim, the quest may be gone or may be back under the same id with new progress.
    // Both pass; what must not remain is one that is ready to be claimed. The null check comes
    // first because a missing quest has no state.
    EXPECT_FALSE(CampaignQuests().GetQuestState(quests.front().questID) &&
                 CampaignQuests().GetQuestState(quests.front().questID)->CanComplete());
}

TEST_F(MenuLessonsJourney, AHerosPageOpenWithoutAStarRewardHoldsTheStarLessonBack) {
    StartAt([](TutorialController& tutorial) {
        tutorial.SetFTUE_QuestCompleted(TutorialState::Completed);
        tutorial.SetFTUE_UpgradeTutorial(TutorialState::Completed);
    });
    driver.Tap("Collection");
    driver.Wait(1.5f);
    driver.Tap(Ui().Collection().GetCardItem(CardID::C_Ranger)->SelectButton()->GetNode());
    driver.Wait(1.5f);
    ASSERT_EQ(Detail().CurrentlyViewing(), CardID::C_Ranger);

    // Another hero's reward waits, but the page on show has none.
    Ui().Cards().GetCard(CardID::C_Knight)->SetStarVariantSeen(2);
    driver.Wait(1);
    EXPECT_FALSE(Lessons().IsActive());

    driver.Tap(Detail().closeButton->GetNode());
    // Closing the page is enough to start the lesson. The reward hint then appears once the
    // knight, who has the reward, is opened.
    WaitForLesson("FTUE_UnitVariantClaim");
    driver.Tap(Ui().Collection().GetCardItem(CardID::C_Knight)->SelectButton()->GetNode());
    driver.WaitUntil([this] { return OnScreen::ShowsText(Authored().unitVariantClaim.mergeRewardText); },
                     "the star reward");
    EXPECT_EQ(Detail().CurrentlyViewing(), CardID::C_Knight);
}

TEST_F(MenuLessonsJourney, MilestonesClosedBeforeTheRewardIsPointedAtBringBackTheBar) {
    StartAtTheBattlePass();
    WaitForLesson("FTUE_BattlePass");
    driver.Tap(*Ui().hud->topUI->battlePassTopBar->particleAttractor);
    UIPage_BattlePassMilestones& milestones = *Pages().battlePassMilestones;
    driver.WaitUntil([&] { return milestones.IsVisible(); }, "the milestones");
    // Long enough for the close button to be pressed, yet short enough that the lesson has not
    // moved on to the reward. The lesson must then return to its first hint instead of waiting for
    // a page that has closed.
    driver.Wait(0.3f);
    // While the page still scrolls to its milestone, nothing is pointed at.
    driver.Tap(milestones.closeButton->GetNode());
    driver.WaitUntil([&] { return !milestones.IsRequestedOrVisible(); }, "the milestones to close");
    driver.WaitUntil([this] { return OnScreen::ShowsText(Authored().battlePass.button1.textContent); }, "the bar");
    EXPECT_EQ(Running(), "FTUE_BattlePass");
    driver.Wait(1);
    driver.Tap(*Ui().hud->topUI->battlePassTopBar->particleAttractor);
    driver.WaitUntil([this] { return OnScreen::ShowsText(Authored().battlePass.button2.textContent); }, "the reward");
    driver.Wait(1);
    // The bubble stands by the reward that it speaks of, wherever the page has scrolled it.
    const Rect reward = UiQuery::ScreenRect(milestones.Rows().at(0)->freeReward->GetNode());
    const Rect bubble = UiQuery::ScreenRect(Ui().tutorial->UI_textTransform->GetNode());
    // This is the vertical distance, whichever of the two stands higher. With the reward from 300
    // to 400 and the bubble from 420 to 500, the terms are -200 and 20, so the gap is 20. If they
    // overlap, both terms are negative and the check passes.
    const float gap = std::max(reward.min.y - bubble.max.y, bubble.min.y - reward.max.y);
    EXPECT_LT(gap, Authored().battlePass.button2.focusSize.y / 2) << "the bubble stands " << gap << " away";
    driver.Tap(milestones.Rows().at(0)->freeReward->claimButton->GetNode());
    WaitUntilNoLesson();
    EXPECT_EQ(Lessons().FTUE_BattlePass(), TutorialState::Completed);
}

TEST_F(MenuLessonsJourney, TheWayBackIntoARunIsPressedWhereTheHandPoints) {
    StartAt([](TutorialController& tutorial) {
        tutorial.SetFTUE_QuestCompleted(TutorialState::Completed);
        tutorial.SetFTUE_UpgradeTutorial(TutorialState::Completed);
        tutorial.SetFTUE_UnitVariantClaim(TutorialState::Completed);
    });
    Ui().MenuButtons().SetMenuState(MenuState::Worlds);
    WaitForLesson("FTUE_PressWorldsButton");
    // The hand must lead through both screens in this order: the press on the worlds opens the
    // stages, which the next round asserts, and the press on the stages starts the run.
    for (const MenuState screen : {MenuState::Worlds, MenuState::Stages}) {
        ASSERT_EQ(Ui().MenuButtons().CurrentState(), screen);
        const Node& start =
            (screen == MenuState::Worlds ? static_cast<UI_WorldStageBase&>(Ui().WorldSelect()) : Ui().StageSelect())
                .startButton->GetNode();
        const std::optional<Vector2> hand = OnScreen::Guide().hand;
        ASSERT_TRUE(hand);
        // This looks up what a press at the hand's place would reach before making it. The hand
        // uses the driver's coordinates and the query those of the interface, hence the flip.
        const Node* reached = UiQuery::TapTargetAt(OnScreen::FlipY(*hand));
        // The node hit may be a part inside the button, so being inside it is enough. If nothing
        // is hit, the null check fails the test before the pointer is used.
        ASSERT_TRUE(reached && reached->IsInside(start)) << (screen == MenuState::Worlds ? "worlds" : "stages");
        driver.Tap(*hand);
        driver.Wait(1.5f);
    }
    WaitUntilNoLesson();
    EXPECT_EQ(Lessons().FTUE_GoToWorlds(), TutorialState::Completed);
}

} // namespace
