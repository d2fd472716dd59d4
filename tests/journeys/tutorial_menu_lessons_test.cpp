// The lessons of the menus (the team tab, the shop and the arena), walked by taps from the saved state in which each
// begins.

#include <gmock/gmock.h>

#include "battle/team/team_setup_controller.h"
#include "battle/world/world_controller.h"
#include "driver/arena.h"
#include "driver/driver.h"
#include "driver/lessons.h"
#include "driver/on_screen.h"
#include "economy/lootboxes/lootbox_controller.h"
#include "engine/text/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_query.h"
#include "game/cards/card_collection_controller.h"
#include "game/currencies/currency.h"
#include "game/player/player_controller.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "modes/arena/arena_event_level.h"
#include "modes/arena/event_game_mode.h"
#include "modes/campaign/campaign_game_mode.h"
#include "screens/arena/battle_end_page.h"
#include "screens/arena/end_of_event_page.h"
#include "screens/arena/events_tab.h"
#include "screens/arena/input_username.h"
#include "screens/arena/leaderboard_page.h"
#include "screens/arena/pick_opponent_page.h"
#include "screens/offers/offer_pack.h"
#include "screens/shop/shop_items.h"
#include "screens/shop/shop_pages.h"
#include "screens/shop/shop_screen.h"
#include "support/lesson_bubble.h"
#include "tutorial/steps/arena_steps.h"
#include "tutorial/steps/setup_shop_steps.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/tutorial_focus.h"
#include "tutorial/tutorial_hand.h"
#include "tutorial/ui_tutorial.h"
#include "ui/cards/stats_card.h"
#include "ui/hud/battle_prep.h"
#include "ui/hud/event_setup.h"
#include "ui/hud/ui_hud.h"
#include "ui/kit/controls.h"
#include "ui/kit/smart_controls.h"
#include "ui/kit/theme.h"
#include "ui/menu/bottom_ui.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/pick/character_selection_page.h"
#include "ui/quests/quest_controller.h"
#include "ui/quests/quest_visuals.h"
#include "ui/setup/team_setup.h"
#include "ui/shell/ui_controller.h"

namespace {

// Looked up anew on each call, so the helpers built on it follow whichever controller is current
// after a restart or a kill. The pointer is dereferenced unchecked, so call it once the game is
// up.
GameController& Game() {
    return *GameController::Current();
}
GameModeController& Modes() {
    return Game().GameMode();
}
TutorialController& Lessons() {
    return *Game().tutorial;
}
UI_BottomUI& Bar() {
    return Game().uiController->MenuButtons();
}
// Gives the running lesson's name, or noTutorialActive when none runs. The tests compare it with
// the names they pass to WaitForLesson.
std::string Running() {
    return Lessons().CurrentActiveTutrorial();
}
// Covers the focus with its cut-out and the bubble's text; either one counts as guidance. The
// pointing hand is not part of it, so tests that care about the hand ask HandShown as well.
bool GuidanceShown() {
    const UI_Tutorial& ui = *Game().uiController->tutorial;
    return ui.UI_focus->IsVisible() || ui.UI_textTransform->GetNode().IsActiveSelf();
}

// Base of the journeys here. LaunchAt writes a save with chosen lessons open and restarts into it;
// the test then waits for a lesson by name and walks it by taps. GoogleTest builds a new fixture
// for each test, so each one has its own driver and game.
class SetupShopLessonsJourney : public testing::Test {
protected:
    // From a save in which every other lesson is done; `prepare` sets up the rest of the save.
    // With `stillHeld`, the lessons wait for `Release`.
    void LaunchAt(std::vector<void (TutorialController::*)(TutorialState)> open, const std::function<void()>& prepare,
                  bool stillHeld = false) {
        // Two starts are needed: the first shapes the save while the lessons are held, the second
        // begins from that save as a player would. Whatever `prepare` changes therefore has to be
        // something that outlasts a restart.
        driver.Launch();
        // Set before the game is waited for, so that no lesson takes a step while the save is
        // still being shaped.
        App().Local<TutorialHold>().holdSteps = true;
        driver.WaitForGame();
        // Everything is completed first and the chosen lessons reopened after it; the other way
        // round, the completion would close those again.
        CompleteAllLessons(Lessons());
        // `set` is a pointer to a member function, which is why the call needs the brackets around
        // `Lessons().*set`.
        for (const auto set : open) (Lessons().*set)(TutorialState::NotStarted);
        prepare();
        driver.Restart();
        // Decided before the way to the menu, so with `stillHeld` false a lesson may already be
        // running when LaunchAt returns. Tests that need something done before the first step pass
        // true and release later.
        App().Local<TutorialHold>().holdSteps = stillHeld;
        ToTheMenu();
    }

    // Ends the hold that LaunchAt leaves in place with `stillHeld`; from here on the open lessons
    // may begin.
    static void Release() { App().Local<TutorialHold>().holdSteps = false; }

    void ToTheMenu() {
        // Used after a kill as well as after a launch, so it first waits for the game to be up.
        // The run state is then set directly, whatever state the save came back in.
        driver.WaitForGame();
        Game().GameMode().SetRunState(RunState::Menu);
        driver.Wait(1);
        // The runs behind the player may bring a survey or an offer first.
        if (OnScreen::CanTap("Survey/Safe/Content/Window/Close")) {
            // The survey is closed before the offer is looked for, so an offer that comes up
            // behind it is still met below. A page left open would take the taps meant for the
            // menu.
            driver.Tap("Survey/Safe/Content/Window/Close");
            driver.Wait(1);
        }
        const UIPage_OfferScreen& offer = *Game().uiController->uiPages->offerScreen;
        if (offer.IsVisible()) {
            // The offer is closed by a press outside it, which buys nothing.
            driver.Tap(offer.outsideButton->GetNode());
            driver.Wait(1);
        }
    }

    void WaitForLesson(std::string_view name) {
        // Polls instead of checking once, because a lesson starts some time after its conditions
        // are met. The further 0.6 seconds let the guidance come in, since callers look for texts
        // and tap straight afterwards.
        driver.WaitUntil([&] { return Running() == name; }, fmt::format("the lesson {}", name));
        driver.Wait(0.6f);
    }

    // A tap in the middle of the screen, on whatever is there.
    void TapElsewhere() {
        // Serves two ends: it shows that a stray press does not move a lesson on, and it gives the
        // press that some explanations wait for before they close.
        const Rect screen = OnScreen::Bounds();
        driver.Tap(Vector2(screen.Center().x, screen.Center().y));
        driver.Wait(0.3f);
    }

    // The lessons are switched on here; the hold in LaunchAt and the saved states then decide
    // which of them may run.
    Driver driver{DriverOptions{.tutorial = true}};
};

// Six commons fill the deck; a seventh is the spare that the lesson puts in.
void GiveASpareCommon() {
    // Handed to LaunchAt as `prepare`, so the card is in the collection before the restart and the
    // lesson can start as soon as the menu is there.
    Modes().CardCollection().AddCard(CardID::C_Fighter, 1);
}

// Walks the lesson in its order: the tab, the explanation of the team, the slot, the hero to put
// in. While it runs, other heroes are blocked; once it has ended, that block and the guidance must
// both be gone.
TEST_F(SetupShopLessonsJourney, TheTeamLessonOpensTheTeamTabAndPutsTheSpareHeroIntoTheDeck) {
    LaunchAt({&TutorialController::SetFTUE_SetupTutorial}, GiveASpareCommon);
    WaitForLesson("FTUE_SetupTutorial");
    // A cast to a reference throws std::bad_cast when another lesson is current, so the test fails
    // here and does not go on with the wrong step. The reference is good for as long as this
    // lesson is the current one.
    auto& step = dynamic_cast<FTUE_SetupTutorial&>(*Lessons().CurrentTutorial());
    EXPECT_EQ(step.cardToAssign, CardID::C_Fighter);
    EXPECT_FALSE(Bar().setupButton->Locked());
    // Another common, the Knight, is blocked while the spare Fighter is not, so the lesson's slot
    // can be filled with the hero it is about. The block is checked again after the lesson, when
    // it has to be lifted.
    EXPECT_TRUE(Lessons().IsCardBlockedByTutorial(CardID::C_Knight));
    EXPECT_FALSE(Lessons().IsCardBlockedByTutorial(CardID::C_Fighter));
    driver.Wait(0.6f);
    ExpectTheWholeFrameTakesThePress(Bar().setupButton->button->GetNode(), Bar().setupButton->button->GetNode(),
                                     "the team's tab");
    // The neighbours of the tab lie outside the cut-out, so a press on them must be swallowed
    // while the lesson points at the tab.
    ExpectNoPressReaches({&Bar().worldsButton->button->GetNode(), &Bar().eventsButton->button->GetNode()},
                         "beside the team's tab");

    // A press beside the tab must neither end the lesson nor change the menu's page, and both are
    // checked.
    TapElsewhere();
    EXPECT_EQ(Running(), "FTUE_SetupTutorial");
    EXPECT_EQ(Bar().MenuState(), MenuState::Worlds);

    driver.Tap("Setup");
    driver.Wait(0.6f);
    ASSERT_EQ(Bar().MenuState(), MenuState::Setup);
    EXPECT_TRUE(OnScreen::ShowsText(step.settings.teamContent));
    driver.Wait(0.6f);
    ExpectBubbleBeside(LessonCutOut(), "the team");
    // The explanation holds every press until its time is up.
    EXPECT_FALSE(OnScreen::CanTap("Worlds"));
    TapElsewhere();
    EXPECT_TRUE(OnScreen::ShowsText(step.settings.teamContent));
    // Waits the whole of teamWaitTime again although about 1.5 seconds have gone by since the tab
    // was pressed, so the time is surely up. The press after it then closes the explanation, which
    // the press before it could not.
    driver.Wait(step.settings.teamWaitTime);
    TapElsewhere();
    driver.Wait(0.6f);
    EXPECT_FALSE(OnScreen::ShowsText(step.settings.teamContent));
    EXPECT_TRUE(OnScreen::ShowsText(step.settings.textContent));
    ExpectBubbleBeside(LessonCutOut(), "the slot");

    // An ASSERT, because the next line dereferences the slot. The same holds for `cardToSelect`,
    // which is looked at after the slot has been pressed.
    ASSERT_TRUE(step.slotToUse);
    driver.Tap(step.slotToUse->GetNode());
    driver.Wait(0.6f);
    ASSERT_TRUE(step.cardToSelect);
    EXPECT_EQ(step.cardToSelect->GetCardID(), CardID::C_Fighter);
    // The last press of the lesson. `step` is not used after it, since the lesson it refers to may
    // be gone.
    driver.Tap(step.cardToSelect->GetNode());
    driver.Wait(0.6f);

    EXPECT_EQ(Running(), TutorialController::noTutorialActive);
    EXPECT_EQ(Lessons().FTUE_SetupTutorial(), TutorialState::Completed);
    EXPECT_TRUE(Modes().TeamSetupController().IsCardInDeck(CardID::C_Fighter));
    EXPECT_FALSE(Lessons().IsCardBlockedByTutorial(CardID::C_Knight));
    EXPECT_FALSE(Bar().setupButton->Locked());
    // The guidance gets 0.6 seconds to go away before it is looked for; checked at once, it could
    // still be on its way out.
    driver.Wait(0.6f);
    EXPECT_FALSE(GuidanceShown());
}

TEST_F(SetupShopLessonsJourney, TheTeamLessonWaitsForASpareHeroAndPicksARareWhenTheCommonsHaveRoom) {
    // With nothing prepared there is no spare hero to assign, so the open lesson does not start
    // and the tab stays locked until one turns up.
    LaunchAt({&TutorialController::SetFTUE_SetupTutorial}, [] {});
    driver.Wait(1);
    EXPECT_EQ(Running(), TutorialController::noTutorialActive);
    EXPECT_TRUE(Bar().setupButton->Locked());

    // Two rares for the one rare slot, and then a free common slot.
    Modes().CardCollection().AddCard(CardID::R_Witch, 1);
    // This and the emptying of the slot below happen without a driver step in between, so the
    // lesson sees the new cards and the free slot together and cannot start on half of the change.
    Modes().CardCollection().AddCard(CardID::R_Lancer, 1);
    // Taken by reference, so the change below is made in the active deck itself and not in a copy.
    TeamCardEntry& deck = Modes().TeamSetupController().ActiveTeamCard();
    deck.commons.back().CardID = CardID::INVALID;
    WaitForLesson("FTUE_SetupTutorial");
    // The slot must still be empty when the lesson starts. Had the game filled it meanwhile, the
    // choice of a rare would no longer show what the test is about, a rare picked although a
    // common slot is free.
    ASSERT_FALSE(deck.commons.back().IsFilled());
    auto& step = dynamic_cast<FTUE_SetupTutorial&>(*Lessons().CurrentTutorial());
    EXPECT_EQ(Card::GetRarity(step.cardToAssign), Card::Rarity::Rare);
    EXPECT_FALSE(Modes().TeamSetupController().IsCardInDeck(step.cardToAssign));
}

// Kills the game twice within one lesson. The first time the lesson starts again inside the team
// tab, the second time from the menu, and from there it is played to its end.
TEST_F(SetupShopLessonsJourney, TheTeamLessonBegunAgainAfterAKillStillEnds) {
    LaunchAt({&TutorialController::SetFTUE_SetupTutorial}, GiveASpareCommon);
    WaitForLesson("FTUE_SetupTutorial");
    driver.Tap("Setup");
    driver.Wait(0.6f);
    // Killed with the team tab open but before the slot is filled, so the lesson is still
    // unfinished in the save.
    driver.Kill();

    // Begun again in the team tab, it points at the slot at once.
    App().Local<TutorialHold>().holdSteps = true;
    // The hold set above keeps the lesson from starting on the way to the menu. It is lifted once
    // the team tab is open, so the lesson's first step finds itself already there.
    ToTheMenu();
    Bar().SetMenuState(MenuState::Setup);
    driver.Wait(1);
    App().Local<TutorialHold>().holdSteps = false;
    WaitForLesson("FTUE_SetupTutorial");
    auto& step = dynamic_cast<FTUE_SetupTutorial&>(*Lessons().CurrentTutorial());
    ASSERT_TRUE(step.slotToUse);
    // The text of the slot shows without the team's explanation having been pressed away, and the
    // slot is already chosen: the opening steps were skipped.
    EXPECT_TRUE(OnScreen::ShowsText(step.settings.textContent));
    driver.Kill();
    ToTheMenu();
    WaitForLesson("FTUE_SetupTutorial");
    // Fetched anew, because `step` belongs to the game that has just been killed.
    auto& again = dynamic_cast<FTUE_SetupTutorial&>(*Lessons().CurrentTutorial());
    driver.Tap("Setup");
    // One wait covers the tab's opening and the explanation's time, with half a second over, so
    // that the press after it closes the explanation.
    driver.Wait(again.settings.teamWaitTime + 0.5f);
    TapElsewhere();
    driver.Wait(0.6f);
    driver.Tap(again.slotToUse->GetNode());
    driver.Wait(0.6f);
    driver.Tap(again.cardToSelect->GetNode());
    driver.Wait(0.6f);
    EXPECT_EQ(Lessons().FTUE_SetupTutorial(), TutorialState::Completed);
    EXPECT_FALSE(GuidanceShown());
}

// Adds the shop's two lessons, which run one after the other: a gift of gems on the unlock page,
// then the purchase of a chest with it.
class ShopLessonsJourney : public SetupShopLessonsJourney {
protected:
    // Where the shop's lessons begin: the second world open and five runs behind.
    void LaunchAtTheShopUnlock() {
        LaunchAt({&TutorialController::SetFTUE_ShopUnlock, &TutorialController::SetFTUE_ShopBuyChest}, [] {
            GameModeController& modes = Game().GameMode();
            // Worlds are counted from 0, so 1 stands for the second. Both changes are made in
            // `prepare`, before the restart, so the shop's lesson finds its conditions met at the
            // start.
            modes.campaignGameMode->SetUnlockedWorld(1);
            modes.CheatAddTotalLostRunsCompleted(5);
        });
    }

    static UI_Shop& TheShop() { return Game().uiController->Shop(); }
    static int Gems() { return static_cast<int>(Modes().HardCurrency().Current()); }
    static int QueuedBoxes() { return Modes().Lootboxes().LootboxQueueCount(); }

    void ClaimTheGift() {
        const UIPage_ShopUnlock& page = *Game().uiController->uiPages->shopUnlock;
        // Waits for the page itself and not for the lesson's name, so it can also be called
        // straight after a kill, when the lesson may not have begun again yet.
        driver.WaitUntil([&] { return page.IsVisible(); }, "the shop's unlock page");
        driver.Wait(0.6f);
        driver.Tap(page.claimButton->GetNode());
        driver.Wait(1);
    }

    ShopLootboxUI& Chest() { return *TheShop().lootboxes->BasicBox; }
};

// Follows the gems through both lessons. With 40 at the start, say, the gift makes 290 and the
// first chest brings it back to 40; 250 more and a second chest end at 40 again, with two boxes
// more in the queue.
TEST_F(ShopLessonsJourney, TheGiftPaysForTheFirstChestAndOpensTheShop) {
    LaunchAtTheShopUnlock();
    // Read before the gift is claimed, because the later checks compare with it: 250 more after
    // the gift, the same again after the chest.
    const int before = Gems();
    WaitForLesson("FTUE_ShopUnlock");
    // The shop's tab stays locked during the gift's lesson and opens with the next one, whose
    // first step is a press on it.
    EXPECT_TRUE(Bar().shopButton->Locked());
    ClaimTheGift();
    EXPECT_EQ(Gems(), before + 250);
    EXPECT_EQ(Lessons().FTUE_ShopUnlock(), TutorialState::Completed);

    WaitForLesson("FTUE_ShopBuyChest");
    EXPECT_FALSE(Bar().shopButton->Locked());
    driver.Wait(1);
    ExpectBubbleBeside(LessonCutOut(), "the shop's tab");
    ExpectTheWholeFrameTakesThePress(Bar().shopButton->button->GetNode(), Bar().shopButton->button->GetNode(),
                                     "the shop's tab");
    ExpectNoPressReaches({&Bar().collectionButton->button->GetNode()}, "beside the shop's tab");
    TapElsewhere();
    EXPECT_EQ(Running(), "FTUE_ShopBuyChest");
    EXPECT_NE(Bar().MenuState(), MenuState::Shop);

    driver.Tap("Shop");
    driver.Wait(2.5f);
    ASSERT_EQ(Bar().MenuState(), MenuState::Shop);
    // The list is held still while the lesson points into it, as a scroll would move the chest out
    // of the cut-out. It has to move again once the lesson has ended.
    EXPECT_FALSE(TheShop().scrollRect->vertical);
    // The cut-out lets only the chest through, and the chest's details that it holds back look held back.
    EXPECT_FALSE(OnScreen::CanTap("Worlds"));
    ExpectBubbleBeside(LessonCutOut(), "the chest");
    EXPECT_FALSE(Chest().infoButton->IsInteractable());
    // Keeps the bought box waiting in the queue, where the test counts it and reads its name. The
    // delay is not lifted in this test, so the second box stays there too.
    Modes().Lootboxes().DelayOpening(LootboxHolder::Scripted, true);
    const int boxes = QueuedBoxes();
    driver.Tap(Chest().buyButton->GetNode());
    driver.Wait(0.6f);

    EXPECT_EQ(Gems(), before);
    EXPECT_EQ(QueuedBoxes(), boxes + 1);
    // The lesson's purchase queues a box of its own; the same button queues "Small_Box" once the
    // lesson is over. The two names tell which kind of purchase the button made.
    EXPECT_EQ(Modes().Lootboxes().State().Lootboxes.back().lootboxName, "Shop_Unlock_Reward");
    EXPECT_EQ(Lessons().FTUE_ShopBuyChest(), TutorialState::Completed);
    EXPECT_EQ(Running(), TutorialController::noTutorialActive);
    EXPECT_FALSE(Bar().shopButton->Locked());
    EXPECT_TRUE(TheShop().scrollRect->vertical);
    EXPECT_TRUE(Chest().infoButton->IsInteractable());

    // The chest's own purchase is back.
    Modes().HardCurrency().Gain(250, "Test");
    // The first chest used up the gift, so 250 gems were put back for a second one; the wait lets
    // the shop take in the new balance before the button is pressed.
    driver.Wait(1);
    driver.Tap(Chest().buyButton->GetNode());
    driver.Wait(0.6f);
    EXPECT_EQ(Gems(), before);
    EXPECT_EQ(QueuedBoxes(), boxes + 2);
    EXPECT_EQ(Modes().Lootboxes().State().Lootboxes.back().lootboxName, "Small_Box");
}

TEST_F(ShopLessonsJourney, TheChestIsGivenEvenWhenTheGiftIsSpentElsewhere) {
    LaunchAtTheShopUnlock();
    WaitForLesson("FTUE_ShopUnlock");
    ClaimTheGift();
    WaitForLesson("FTUE_ShopBuyChest");
    // Spends the whole balance between the two lessons, so the chest cannot be paid for. The
    // lesson must still hand it out, leaving the balance at 0 and not below, or the player would
    // be stuck in it.
    Modes().HardCurrency().Spend(Gems(), "Test");
    driver.Tap("Shop");
    driver.Wait(2.5f);
    Modes().Lootboxes().DelayOpening(LootboxHolder::Scripted, true);
    const int boxes = QueuedBoxes();
    driver.Tap(Chest().buyButton->GetNode());
    driver.Wait(0.6f);
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(QueuedBoxes(), boxes + 1);
    EXPECT_EQ(Lessons().FTUE_ShopBuyChest(), TutorialState::Completed);
}

TEST_F(ShopLessonsJourney, KilledDuringEitherLessonTheShopStillOpens) {
    LaunchAtTheShopUnlock();
    WaitForLesson("FTUE_ShopUnlock");
    // The first kill comes while the gift is unclaimed, the second with the shop open and the
    // chest not yet bought.
    driver.Kill();
    ToTheMenu();
    ClaimTheGift();
    WaitForLesson("FTUE_ShopBuyChest");
    driver.Tap("Shop");
    driver.Wait(2.5f);
    driver.Kill();
    ToTheMenu();

    // The gift claimed before the kill may or may not have been saved; the lesson that follows is there either way.
    if (Running() == "FTUE_ShopUnlock" || Lessons().FTUE_ShopUnlock() != TutorialState::Completed) ClaimTheGift();
    // By now the gift's lesson is done, whether it was claimed before the kill or once more just
    // above. The check above asks for the saved state as well as the running name, since the
    // lesson may be open without having started yet.
    WaitForLesson("FTUE_ShopBuyChest");
    // The tab is pressed when the game came back elsewhere; if the shop is already open, the
    // lesson goes on from there.
    if (Bar().MenuState() != MenuState::Shop) {
        driver.Tap("Shop");
        driver.Wait(2.5f);
    }
    Modes().Lootboxes().DelayOpening(LootboxHolder::Scripted, true);
    driver.Tap(Chest().buyButton->GetNode());
    driver.Wait(0.6f);
    EXPECT_EQ(Lessons().FTUE_ShopBuyChest(), TutorialState::Completed);
    EXPECT_FALSE(Bar().shopButton->Locked());
    driver.Wait(0.6f);
    EXPECT_FALSE(GuidanceShown());
}

// Adds what the arena's lessons share. Launching, opening the arena and any extra preparation
// happen with the lessons held; the lessons are released in the tab from which the test wants them
// to begin.
class ArenaLessonsJourney : public SetupShopLessonsJourney {
protected:
    using Setter = void (TutorialController::*)(TutorialState);

    // Where the arena's lessons begin: two runs after the third stage opened, which starts the first event. The event
    // runs once the arena has been opened; from `tab` the lesson begins.
    void LaunchAtTheArena(std::vector<Setter> open, std::string_view tab, const std::function<void()>& more = {}) {
        // Passed on as `prepare`. LaunchAt calls it before returning, so capturing `this` is
        // enough to reach the driver.
        const auto twoRuns = [this] { PlayTwoRunsPastTheThirdStage(driver); };
        // The hold stays on past the launch, because opening the arena below would otherwise start
        // a lesson before the chosen tab is reached.
        LaunchAt(std::move(open), twoRuns, true);
        driver.Tap("Events");
        driver.Wait(1);
        // Runs in the arena with the event started and the lessons still held; an empty function
        // counts as false and is skipped. It may leave the arena, as the press on `tab` below
        // comes after it.
        if (more) more();
        if (tab != "Events") {
            driver.Tap(tab);
            driver.Wait(1);
        }
        Release();
    }

    static EventGameMode& Arena() { return *Modes().eventGameMode; }
    static UI_Events& Hub() { return Game().uiController->Events(); }
    static UIPageController& Pages() { return *Game().uiController->uiPages; }
    static bool HandShown() {
        // A hand still fading in counts as shown, so a check made during the fade gives the same
        // answer as one made after it.
        const auto state = Game().uiController->tutorial->UI_tutorialHand->CurrentState();
        return state == TutorialHand::TutorialHandState::BecomingVisible ||
               state == TutorialHand::TutorialHandState::Visible;
    }

    // The heroes of the first roll are picked and set up, with the lessons held.
    void RollTheHeroes() {
        // Goes through the roll, the picks and the setup back to the menu. It waits on the run
        // state at both changes, as the button of the next stage is there once its state has
        // begun.
        driver.Tap(Hub().rollButton->rollButton->GetNode());
        PickTheHeroes();
        driver.WaitUntil([] { return Modes().RunState() == RunState::Event_EditSetup; }, "the arena's setup");
        driver.Wait(1);
        driver.Tap(FinalizeButton().GetNode());
        driver.WaitUntil([] { return Modes().RunState() == RunState::Menu; }, "the menu");
        driver.Wait(1);
    }

    // Taps a card of each pick of the roll.
    void PickTheHeroes() {
        UIPage_CharacterSelection& page = *Pages().characterSelection;
        for (int pick = 0; pick < Arena().Settings().rolls.characterRollCount; ++pick) {
            // Being visible is not enough: the page also has to say that a character can be
            // claimed. The second's wait after the tap gives it time to move on, so the next pass
            // does not take the pick just made for a new one.
            driver.WaitUntil([&] { return page.IsVisible() && page.CanClaimCharacter(); }, "the cards to stop");
            driver.Tap("Card 1");
            driver.Wait(1);
        }
    }

    // A kill may lose the switch to the arena, whose event then waits until the player opens it again.
    void OpenTheArenaAgain() {
        // Does nothing when the arena is already open, so it can follow a kill whichever tab the
        // game comes back in.
        if (Bar().MenuState() == MenuState::Events) return;
        driver.Tap("Events");
        driver.Wait(1);
    }

    Button& FinalizeButton() { return *Game().uiController->hud->eventSetup->button->enabledButton; }

    // From the preparation of the challenged battle, won, to its result.
    const UIPage_EventBattleEnd& WinTheBattle() {
        // Each call into the world waits for the run state it needs: the preparation before
        // StartBattle, the battle before WinBattle. The battle is decided directly, so the result
        // does not hang on how the fight goes.
        driver.WaitUntil([] { return Modes().RunState() == RunState::PreparingForBattle; }, "the preparation");
        driver.Wait(1);
        Modes().World().StartBattle();
        driver.WaitUntil([] { return Modes().RunState() == RunState::Battle; }, "the battle");
        Modes().World().WinBattle();
        const UIPage_EventBattleEnd& end = *Pages().eventBattleEnd;
        driver.WaitUntil([&] { return end.IsVisible(); }, "the battle's end");
        // The page is returned so the caller can look at the result or close it. The reference
        // belongs to the running game, so do not use it after a kill.
        return end;
    }

    // From the preparation of the challenged battle, won, back to the menu.
    void FightTheBattle() {
        // For tests that have nothing to check on the result page: it closes the page and waits
        // for the menu, where the challenge lesson completes.
        const UIPage_EventBattleEnd& end = WinTheBattle();
        driver.Wait(2);
        driver.Tap(end.closeButton->GetNode());
        driver.WaitUntil([] { return Modes().RunState() == RunState::Menu; }, "the menu");
        driver.Wait(1);
    }
};

TEST_F(ArenaLessonsJourney, TheRollLessonLeadsFromTheTabToTheRollAndTheSetupsEnd) {
    // Three lessons are open, but the roll must come first, as the other two need heroes. It
    // starts in the collection, so its first hint is the one at the arena's tab.
    LaunchAtTheArena({&TutorialController::SetFTUE_MultiplayerEventRollHeroes,
                      &TutorialController::SetFTUE_MultiplayerEventChallengeRivals,
                      &TutorialController::SetFTUE_MultiplayerEventQuests},
                     "Collection");
    WaitForLesson("FTUE_MultiplayerEventRollHeroes");
    auto& step = dynamic_cast<FTUE_MultiplayerEventRollHeroes&>(*Lessons().CurrentTutorial());
    EXPECT_TRUE(OnScreen::ShowsText(step.settings.button1.textContent));
    TapElsewhere();
    EXPECT_EQ(Running(), "FTUE_MultiplayerEventRollHeroes");

    driver.Tap("Events");
    driver.Wait(1);
    EXPECT_TRUE(OnScreen::ShowsText(step.settings.button2.textContent));
    driver.Tap(Hub().rollButton->rollButton->GetNode());
    PickTheHeroes();
    driver.WaitUntil([] { return Modes().RunState() == RunState::Event_EditSetup; }, "the arena's setup");
    driver.Wait(0.5f);
    EXPECT_FALSE(HandShown());
    // The hand is held back for delayBeforeFinalizeButtonPrompt. Half a second after the setup
    // appears it must still be absent; a further wait of that delay plus half a second puts the
    // second check about one second past it.
    driver.Wait(step.settings.delayBeforeFinalizeButtonPrompt + 0.5f);
    EXPECT_TRUE(HandShown());
    driver.Tap(FinalizeButton().GetNode());
    driver.Wait(1);
    EXPECT_EQ(Modes().RunState(), RunState::Menu);
    EXPECT_EQ(Lessons().FTUE_MultiplayerEventRollHeroes(), TutorialState::Completed);
}

TEST_F(ArenaLessonsJourney, AFinalizeWithinThePromptsDelayEndsTheRollLessonWithoutAHand) {
    LaunchAtTheArena({&TutorialController::SetFTUE_MultiplayerEventRollHeroes}, "Events");
    WaitForLesson("FTUE_MultiplayerEventRollHeroes");
    driver.Tap(Hub().rollButton->rollButton->GetNode());
    PickTheHeroes();
    driver.WaitUntil([] { return Modes().RunState() == RunState::Event_EditSetup; }, "the arena's setup");
    driver.Wait(0.5f);
    // Pressed half a second into the setup, when the hand has not come yet. The prompt still
    // pending must go with the lesson, or the hand would appear in the menu.
    driver.Tap(FinalizeButton().GetNode());
    driver.Wait(0.5f);
    EXPECT_EQ(Lessons().FTUE_MultiplayerEventRollHeroes(), TutorialState::Completed);
    EXPECT_FALSE(HandShown());
}

TEST_F(ArenaLessonsJourney, TheRollLessonKilledAtTheRollBeginsAgainInTheTab) {
    LaunchAtTheArena({&TutorialController::SetFTUE_MultiplayerEventRollHeroes}, "Shop");
    WaitForLesson("FTUE_MultiplayerEventRollHeroes");
    driver.Tap("Events");
    driver.Wait(1);
    // Killed in the arena with the heroes not yet rolled, so the lesson starts over and the roll
    // button has to be its target again.
    driver.Kill();
    ToTheMenu();
    OpenTheArenaAgain();
    WaitForLesson("FTUE_MultiplayerEventRollHeroes");
    driver.Tap(Hub().rollButton->rollButton->GetNode());
    PickTheHeroes();
    driver.WaitUntil([] { return Modes().RunState() == RunState::Event_EditSetup; }, "the arena's setup");
    driver.Wait(3);
    driver.Tap(FinalizeButton().GetNode());
    driver.Wait(1);
    EXPECT_EQ(Lessons().FTUE_MultiplayerEventRollHeroes(), TutorialState::Completed);
    EXPECT_FALSE(GuidanceShown());
}

// An ended event can be neither rolled for nor challenged in, and its closing screen, which shows once the arena is
// opened, waits for a running lesson.
TEST_F(ArenaLessonsJourney, NoArenaLessonBeginsOnAnEndedEventWhoseClosingScreenThenShows) {
    // Both lessons are open when the hold is lifted, but the event is already over by then, so
    // neither may start. The closing screen must not be kept waiting by one.
    LaunchAtTheArena({&TutorialController::SetFTUE_MultiplayerEventChallengeRivals,
                      &TutorialController::SetFTUE_MultiplayerEventQuests},
                     "Worlds", [this] {
                         // The arena is left before the clock moves, so the event ends with the
                         // player elsewhere and its closing screen waits for the arena to be
                         // opened again.
                         driver.Tap("Worlds");
                         driver.Wait(1);
                         const TimeSpan left = Arena().Level().EndTime() - BaseGameController::CurrentTimeUtc();
                         // The clock is moved in hours, one past the end: with 30.5 hours left it
                         // advances by 31.5.
                         driver.AdvanceClock(static_cast<float>(left.TotalHours() + 1));
                     });
    driver.Wait(1);
    // The days gone by may bring the battle pass's news first.
    for (int page = 0; page < 3 && Pages().IsShowingPage() && OnScreen::CanTap("Close"); ++page) {
        // Closes up to three pages and stops sooner when none is showing or its close button
        // cannot be pressed, so it works with or without such news.
        driver.Tap("Close");
        driver.Wait(1);
    }
    EXPECT_EQ(Running(), TutorialController::noTutorialActive);
    driver.Tap("Events");
    const UIPage_EndOfEvent& end = *Pages().endOfEvent;
    driver.WaitUntil([&] { return end.IsVisible(); }, "the end of the event");
    driver.Wait(1);
    driver.Tap(end.claimButton->GetNode());
    // Waits until the page is neither visible nor requested; a page merely requested could still
    // come up after the test had moved on.
    driver.WaitUntil([&] { return !end.IsRequestedOrVisible(); }, "the end of the event to close");
}

// Goes through a whole challenge from outside the arena: the tab, the challenge button, the
// weakest rival, the battle. The lesson stays open during the battle and completes on the return
// to the menu.
TEST_F(ArenaLessonsJourney, TheChallengeLessonPointsAtTheWeakestRivalAndEndsBackInTheMenu) {
    LaunchAtTheArena({&TutorialController::SetFTUE_MultiplayerEventChallengeRivals,
                      &TutorialController::SetFTUE_MultiplayerEventQuests},
                     "Setup", [this] { RollTheHeroes(); });
    WaitForLesson("FTUE_MultiplayerEventChallengeRivals");
    auto& step = dynamic_cast<FTUE_MultiplayerEventChallengeRivals&>(*Lessons().CurrentTutorial());
    driver.Tap("Events");
    driver.Wait(1);
    EXPECT_TRUE(OnScreen::ShowsText(step.settings.button2.textContent));
    TapElsewhere();
    driver.Tap(Hub().challenge->challengeButton->GetNode());
    driver.Wait(1);
    UIPage_EventPickOpponent& pick = *Pages().eventPickOpponent;
    ASSERT_TRUE(pick.IsVisible());
    UI_EventRivalBanner& weakest = *pick.GetLowestRatingRival();
    // Compares the pointers: the button the lesson points at must be the very one on the banner of
    // the lowest rated rival, not one that looks the same.
    EXPECT_EQ(step.button.Get(), weakest.challenge.Get());
    EXPECT_TRUE(OnScreen::ShowsText(step.settings.button3.textContent));
    ExpectBubbleBeside(weakest.challenge->GetNode(), "its rival");
    // The rim round the cut-out, pulsing, leaves the rival's name whole.
    const Node& rim = Game().uiController->tutorial->UI_focus->outline->GetNode();
    // The name stands still, so it is measured once; the rim pulses and is measured again in the
    // loop. Steps of 5 frames give 12 samples, from frame 0 to frame 55.
    const Rect name = UiQuery::ScreenRect(weakest.leaderboardEntry->usernameText->GetNode());
    for (int frame = 0; frame < 60; frame += 5) {
        EXPECT_TRUE(UiQuery::ScreenRect(rim).Intersection(name).IsEmpty()) << "frame " << frame;
        driver.Step(5);
    }
    for (const Ref<UI_EventRivalBanner>& rival : pick.opponents) {
        if (rival.Get() != &weakest) {
            // Aim gives no position for a node that a press cannot reach, so the buttons of the
            // other rivals must be covered while the lesson points at the weakest.
            EXPECT_FALSE(OnScreen::Aim(rival->challenge->GetNode()).position);
        }
    }
    driver.Tap(weakest.challenge->GetNode());
    driver.Wait(1);
    // Choosing the rival does not end the lesson; it completes after the battle, so a kill in
    // between can bring it back.
    EXPECT_EQ(Running(), "FTUE_MultiplayerEventChallengeRivals");
    FightTheBattle();
    EXPECT_EQ(Lessons().FTUE_MultiplayerEventChallengeRivals(), TutorialState::Completed);
}

// The first challenge's result shows first, and the quests' lesson after it, in the hub, where its bubble stays off
// the result's title and its cut-out shows the quests unshaded by the page.
TEST_F(ArenaLessonsJourney, TheQuestsLessonWaitsUntilTheFirstChallengesResultIsClosed) {
    LaunchAtTheArena({&TutorialController::SetFTUE_MultiplayerEventChallengeRivals,
                      &TutorialController::SetFTUE_MultiplayerEventQuests},
                     "Events", [this] { RollTheHeroes(); });
    WaitForLesson("FTUE_MultiplayerEventChallengeRivals");
    driver.Tap(Hub().challenge->challengeButton->GetNode());
    driver.Wait(1);
    driver.Tap(Pages().eventPickOpponent->GetLowestRatingRival()->challenge->GetNode());
    const UIPage_EventBattleEnd& end = WinTheBattle();
    // The result is left open for three seconds, long enough for a lesson that did not wait for it
    // to start over the page.
    driver.Wait(3);
    EXPECT_FALSE(Lessons().IsActive());
    EXPECT_FALSE(GuidanceShown());
    driver.Tap(end.closeButton->GetNode());
    driver.WaitUntil([&] { return !end.IsRequestedOrVisible(); }, "the result to close");
    WaitForLesson("FTUE_MultiplayerEventQuests");
    auto& step = dynamic_cast<FTUE_MultiplayerEventQuests&>(*Lessons().CurrentTutorial());
    driver.Wait(1);
    EXPECT_TRUE(OnScreen::ShowsText(step.settings.questFocus.textContent));
    // The quests stay in focus for at least minFocusShowTime, and a press then ends the lesson.
    driver.Wait(step.settings.minFocusShowTime);
    TapElsewhere();
    driver.Wait(0.6f);
    EXPECT_EQ(Lessons().FTUE_MultiplayerEventQuests(), TutorialState::Completed);
}

// Nothing can be rolled in an ended event, whose closing screen waits for the lesson.
TEST_F(ArenaLessonsJourney, TheRollLessonEndsWithItsEventAndTheEventsEndShows) {
    LaunchAtTheArena({&TutorialController::SetFTUE_MultiplayerEventRollHeroes,
                      &TutorialController::SetFTUE_MultiplayerEventChallengeRivals,
                      &TutorialController::SetFTUE_MultiplayerEventQuests},
                     "Events");
    WaitForLesson("FTUE_MultiplayerEventRollHeroes");
    const TimeSpan left = Arena().Level().EndTime() - BaseGameController::CurrentTimeUtc();
    // The event ends while the roll lesson is running, with the arena open. No tap follows: the
    // lesson has to notice by itself and step aside for the closing screen.
    driver.AdvanceClock(static_cast<float>(left.TotalHours() + 1));
    driver.WaitUntil([] { return Running() == TutorialController::noTutorialActive; }, "the roll lesson to end");
    driver.WaitUntil([] { return Pages().endOfEvent->IsRequestedOrVisible(); }, "the end of the event");
}

// As in every event after the one in which the roll was learnt.
TEST_F(ArenaLessonsJourney, TheChallengeLessonWaitsUntilTheEventsHeroesAreRolled) {
    LaunchAtTheArena({&TutorialController::SetFTUE_MultiplayerEventChallengeRivals,
                      &TutorialController::SetFTUE_MultiplayerEventQuests},
                     "Events");
    // The lessons are free to start for two seconds in the arena, and none may: there is nobody to
    // challenge with yet. The roll below is made without the hold, so the lesson can begin as soon
    // as the heroes are set up.
    driver.Wait(2);
    EXPECT_EQ(Running(), TutorialController::noTutorialActive);
    RollTheHeroes();
    WaitForLesson("FTUE_MultiplayerEventChallengeRivals");
    EXPECT_TRUE(OnScreen::Aim(Hub().challenge->challengeButton->GetNode()).position);
}

TEST_F(ArenaLessonsJourney, AChallengeLessonBegunAfterTheFirstBattleEndsAndLeavesNoGuidanceBehind) {
    LaunchAtTheArena({&TutorialController::SetFTUE_MultiplayerEventChallengeRivals}, "Collection", [this] {
        RollTheHeroes();
        EventGameModeState state = Arena().State();
        // The count is changed in a copy, which is then handed back through SetState. As this
        // happens with the lessons held, the challenge lesson begins when a battle has already
        // been started.
        state.battlesStarted = 1;
        Arena().SetState(std::move(state));
    });
    // Waits for the completed state and not for the name, since a lesson that ends right after it
    // began could be missed by a check on the running one.
    driver.WaitUntil([] { return Lessons().FTUE_MultiplayerEventChallengeRivals() == TutorialState::Completed; },
                     "the challenge lesson to end");
    // Begun away from the arena, it listened to the arena's tab: pressing that afterwards calls up nothing.
    driver.Wait(0.6f);
    driver.Tap("Events");
    driver.Wait(1);
    EXPECT_FALSE(GuidanceShown());
    EXPECT_EQ(Running(), TutorialController::noTutorialActive);
    // The challenge button is another target of the ended lesson, so it is pressed too: neither
    // the guidance nor the hand may come back.
    driver.Tap(Hub().challenge->challengeButton->GetNode());
    driver.Wait(1);
    EXPECT_FALSE(GuidanceShown());
    EXPECT_FALSE(HandShown());
}

TEST_F(ArenaLessonsJourney, TheChallengeLessonKilledAtTheRivalsBeginsAgain) {
    LaunchAtTheArena({&TutorialController::SetFTUE_MultiplayerEventChallengeRivals}, "Collection",
                     [this] { RollTheHeroes(); });
    WaitForLesson("FTUE_MultiplayerEventChallengeRivals");
    driver.Tap("Events");
    driver.Wait(1);
    driver.Tap(Hub().challenge->challengeButton->GetNode());
    driver.Wait(1);
    // Killed with the rivals on show but none chosen. The lesson begins again in the arena, so the
    // challenge button has to be pressed once more before a rival can be picked.
    driver.Kill();
    ToTheMenu();
    OpenTheArenaAgain();
    WaitForLesson("FTUE_MultiplayerEventChallengeRivals");
    driver.Tap(Hub().challenge->challengeButton->GetNode());
    driver.Wait(1);
    driver.Tap(Pages().eventPickOpponent->GetLowestRatingRival()->challenge->GetNode());
    driver.Wait(1);
    FightTheBattle();
    EXPECT_EQ(Lessons().FTUE_MultiplayerEventChallengeRivals(), TutorialState::Completed);
}

TEST_F(ArenaLessonsJourney, TheQuestsLessonShowsTheQuestsForItsTimeAndUntilAPress) {
    LaunchAtTheArena({&TutorialController::SetFTUE_MultiplayerEventQuests}, "Collection", [this] { RollTheHeroes(); });
    WaitForLesson("FTUE_MultiplayerEventQuests");
    auto& step = dynamic_cast<FTUE_MultiplayerEventQuests&>(*Lessons().CurrentTutorial());
    driver.Tap("Events");
    driver.Wait(1);
    EXPECT_TRUE(OnScreen::ShowsText(step.settings.questFocus.textContent));
    const UI_QuestController& quests = *Game().uiController->hud->topUI->quests;
    // An ASSERT, because the second entry is read next and indexing past the end would be
    // undefined.
    ASSERT_GT(quests.questVisuals.size(), 1u);
    ExpectBubbleBeside(quests.questVisuals[1]->GetNode(), "the quests");
    // A press anywhere ends it; a hand would lie over the quest's own words.
    EXPECT_FALSE(HandShown());
    TapElsewhere();
    // The press falls early in the show time. With a time of 5 seconds, about 1.3 have passed
    // after the press, so this wait brings it to 4.3 and the lesson still runs; the 2 seconds
    // after it make 6.3 and it has ended.
    driver.Wait(step.settings.minFocusShowTime - 2);
    EXPECT_EQ(Running(), "FTUE_MultiplayerEventQuests");
    // Pressed during the time, it ends when the time is up.
    driver.Wait(2);
    EXPECT_EQ(Lessons().FTUE_MultiplayerEventQuests(), TutorialState::Completed);
    driver.Wait(0.6f);
    EXPECT_FALSE(GuidanceShown());
}

TEST_F(ArenaLessonsJourney, TheQuestsLessonKilledBeginsAgainAndWaitsForAPress) {
    LaunchAtTheArena({&TutorialController::SetFTUE_MultiplayerEventQuests}, "Collection", [this] { RollTheHeroes(); });
    WaitForLesson("FTUE_MultiplayerEventQuests");
    driver.Tap("Events");
    driver.Wait(2);
    driver.Kill();
    ToTheMenu();
    OpenTheArenaAgain();
    WaitForLesson("FTUE_MultiplayerEventQuests");
    auto& step = dynamic_cast<FTUE_MultiplayerEventQuests&>(*Lessons().CurrentTutorial());
    // The opposite of a press made early: the time runs out with no press at all, and the lesson
    // must stay until one comes.
    driver.Wait(step.settings.minFocusShowTime + 1);
    EXPECT_EQ(Running(), "FTUE_MultiplayerEventQuests");
    TapElsewhere();
    driver.Wait(0.6f);
    EXPECT_EQ(Lessons().FTUE_MultiplayerEventQuests(), TutorialState::Completed);
    EXPECT_FALSE(GuidanceShown());
}

// Adds the leaderboard's lesson, which asks for a player name in the arena. The roll lesson is
// opened with it, so the tests can see that the next lesson takes over and keeps its own guidance.
class LeaderboardLessonJourney : public ArenaLessonsJourney {
protected:
    static UIPage_Leaderboard& Board() { return *Pages().leaderboard; }

    void LaunchAtTheLeaderboard(const std::function<void()>& more = {}) {
        // `more` runs in the arena while the lessons are held, so a name set there is already
        // known when the lesson begins.
        LaunchAtTheArena({&TutorialController::SetFTUE_MultiplayerEventLeaderboard,
                          &TutorialController::SetFTUE_MultiplayerEventRollHeroes},
                         "Collection", more);
    }

    void OpenTheBoard() {
        driver.Tap(Hub().leaderboardButton->GetNode());
        // Waits for the page to be visible, so it suits a board that stays open; where the lesson
        // closes the page again at once, the test presses the button itself.
        driver.WaitUntil([] { return Board().IsVisible(); }, "the leaderboard");
        driver.Wait(0.5f);
    }

    // Into the entry, after whatever it holds, and on.
    void EnterAName(std::string_view name) {
        UI_InputUsername& entry = *Board().username;
        Node& field = entry.inputField->GetNode();
        // `value()` throws when the entry cannot be reached by a press, so a covered entry ends
        // the test here.
        const Vector2 centre = OnScreen::Aim(field).position.value();
        const float pixelsPerUnit = OnScreen::Bounds().Size().x / Theme::pageWidth;
        // Taps near the right end, to put the caret behind the text. The edge lies at 0.5 of the
        // width, so 0.45 is just inside: a field of 400 units at 1.5 pixels a unit is pressed 270
        // pixels right of its centre, where the edge is at 300.
        driver.Tap(Vector2{centre.x + 0.45f * RectOf(field).Width() * pixelsPerUnit, centre.y});
        // One backspace for each character counted by `size()` and then the new name: over "Guest"
        // it types five backspaces first, and over an empty entry none.
        driver.Type(std::string(entry.inputField->GetText().size(), '\b') + std::string(name));
        driver.Wait(0.5f);
        driver.Tap(entry.continueButton->GetNode());
        driver.Wait(1);
    }
};

TEST_F(LeaderboardLessonJourney, ANewNameIsAskedForFromTheTabAndTheRollLessonFollows) {
    LaunchAtTheLeaderboard();
    WaitForLesson("FTUE_MultiplayerEventLeaderboard");
    auto& step = dynamic_cast<FTUE_MultiplayerEventLeaderboard&>(*Lessons().CurrentTutorial());
    EXPECT_TRUE(OnScreen::ShowsText(step.settings.button1.textContent));
    ExpectBubbleBeside(Bar().eventsButton->button->GetNode(), "the arena's tab");
    ExpectNoPressReaches({&Bar().setupButton->button->GetNode()}, "beside the arena's tab");
    ExpectTheWholeFrameTakesThePress(Bar().eventsButton->button->GetNode(), Bar().eventsButton->button->GetNode(),
                                     "the arena's tab");
    TapElsewhere();
    driver.Tap("Events");
    driver.Wait(1);
    EXPECT_TRUE(OnScreen::ShowsText(step.settings.button2.textContent));
    OpenTheBoard();
    EXPECT_TRUE(OnScreen::ShowsText(step.settings.button3.textContent));
    ExpectBubbleBeside(Board().username->inputField->GetNode(), "the name's entry");
    // The hint goes after its time and a press; the page stays until a name is in.
    driver.Wait(step.settings.minFocusShowTime);
    // The wait for minFocusShowTime comes first, so this press falls after the hint's time and
    // takes it away. The hint goes, but the lesson goes on.
    TapElsewhere();
    driver.Wait(0.6f);
    EXPECT_FALSE(OnScreen::ShowsText(step.settings.button3.textContent));
    // Held back, the close button looks it, and cannot be pressed.
    EXPECT_FALSE(Board().closeButton->IsInteractable());
    // The driver throws when it is asked to tap something a press cannot reach, which is what is
    // expected of the close button here.
    EXPECT_THROW(driver.Tap(Board().closeButton->GetNode()), std::exception);
    driver.Wait(0.5f);
    EXPECT_TRUE(Board().IsVisible());

    EnterAName("Brambleton");
    EXPECT_EQ(Game().player->Username(), "Brambleton");
    // The page closes by itself once the name is in; the test does not press its close button.
    EXPECT_FALSE(Board().IsRequestedOrVisible());
    EXPECT_EQ(Lessons().FTUE_MultiplayerEventLeaderboard(), TutorialState::Completed);
    WaitForLesson("FTUE_MultiplayerEventRollHeroes");
    // The button is read on the closed page: the block on it must end with the lesson, or the
    // board could not be closed when opened later.
    EXPECT_TRUE(Board().closeButton->IsInteractable());
}

TEST_F(LeaderboardLessonJourney, APlayerWithANameIsShownTheBoardOnlyForAMoment) {
    // The name is set before the lessons are released, so the lesson finds it there and has
    // nothing to ask for.
    LaunchAtTheLeaderboard([] { Game().player->SetUsername("Brambleton"); });
    WaitForLesson("FTUE_MultiplayerEventLeaderboard");
    driver.Tap("Events");
    driver.Wait(1);
    // Pressed directly and not through OpenTheBoard, which would wait to see the board and could
    // miss one that closes again so soon.
    driver.Tap(Hub().leaderboardButton->GetNode());
    driver.Wait(1);
    EXPECT_FALSE(Board().IsRequestedOrVisible());
    EXPECT_EQ(Lessons().FTUE_MultiplayerEventLeaderboard(), TutorialState::Completed);
    // The next lesson's hint is its own, and stays.
    WaitForLesson("FTUE_MultiplayerEventRollHeroes");
    // A press and two seconds go by in the roll lesson. Anything the leaderboard's lesson left
    // pending would take the new hint away in that time.
    TapElsewhere();
    driver.Wait(2);
    auto& roll = dynamic_cast<FTUE_MultiplayerEventRollHeroes&>(*Lessons().CurrentTutorial());
    EXPECT_TRUE(OnScreen::ShowsText(roll.settings.button2.textContent));
}

TEST_F(LeaderboardLessonJourney, KilledAtTheNameTheLessonBeginsAgain) {
    LaunchAtTheLeaderboard();
    WaitForLesson("FTUE_MultiplayerEventLeaderboard");
    driver.Tap("Events");
    driver.Wait(1);
    OpenTheBoard();
    driver.Kill();
    ToTheMenu();
    // The lesson is waited for before the arena is opened, and the board must not have come back
    // by itself; the player reaches it again by the usual presses.
    WaitForLesson("FTUE_MultiplayerEventLeaderboard");
    EXPECT_FALSE(Board().IsRequestedOrVisible());
    OpenTheArenaAgain();
    OpenTheBoard();
    // A tap into the cut-out, on the entry, and the hint goes once its time is up.
    driver.Tap(Board().username->inputField->GetNode());
    // The press above can come before the hint's time is up. This wait lets the time run out, so
    // the hint is gone when the name is typed.
    driver.Wait(1.5f);
    EnterAName("Brambleton");
    EXPECT_EQ(Lessons().FTUE_MultiplayerEventLeaderboard(), TutorialState::Completed);
    EXPECT_FALSE(Board().IsRequestedOrVisible());
}

} // namespace
