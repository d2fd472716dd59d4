// The lessons that open the team tab and the shop, walked by taps from the saved state in which each begins.
#include <gmock/gmock.h>

#include "battle/team/team_setup_controller.h"
#include "driver/driver.h"
#include "driver/lessons.h"
#include "driver/on_screen.h"
#include "economy/lootboxes/lootbox_controller.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/cards/card_collection_controller.h"
#include "game/currencies/currency.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "modes/campaign/campaign_game_mode.h"
#include "screens/shop/shop_items.h"
#include "screens/shop/shop_pages.h"
#include "screens/shop/shop_screen.h"
#include "tutorial/steps/setup_shop_steps.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/tutorial_focus.h"
#include "tutorial/ui_tutorial.h"
#include "ui/cards/stats_card.h"
#include "ui/kit/smart_controls.h"
#include "ui/menu/bottom_ui.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/setup/team_setup.h"
#include "ui/shell/ui_controller.h"

namespace {

// Looked up again on each call instead of being kept, because the tests restart and kill the game,
// and a stored reference could outlive the controller it names. The pointer is dereferenced
// unchecked, so a game has to be running.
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
std::string Running() {
    return Lessons().CurrentActiveTutrorial();
}
// Looks at the focus cut-out and the explaining text; either one still showing counts as guidance.
// The tests call it a little after a lesson ends, once the overlay has had time to go.
bool GuidanceShown() {
    const UI_Tutorial& ui = *Game().uiController->tutorial;
    return ui.UI_focus->IsVisible() || ui.UI_textTransform->GetNode().IsActiveSelf();
}

// LaunchAt builds the save and starts the game from it, WaitForLesson then waits for a lesson by
// name, and the tests go on by taps.
class SetupShopLessonsJourney : public testing::Test {
protected:
    // From a save in which every other lesson is done; `prepare` sets up the rest of the save.
    void LaunchAt(std::vector<void (TutorialController::*)(TutorialState)> open, const std::function<void()>& prepare) {
        driver.Launch();
        // Held before the game is ready, so that no lesson starts while the save is still being
        // arranged. Nobody releases the hold by hand here: the tests count on lessons running
        // after the restart below.
        App().Local<TutorialHold>().holdSteps = true;
        driver.WaitForGame();
        // Completing comes first and reopening second. In the other order the lessons under test
        // would be marked done along with the rest.
        CompleteAllLessons(Lessons());
        for (const auto set : open) (Lessons().*set)(TutorialState::NotStarted);
        // Has to run before the restart, since the test is about the state that the second start
        // loads, not about changes made to a running game.
        prepare();
        driver.Restart();
        ToTheMenu();
    }

    // Also called straight after a kill, so it begins by waiting for the game. The run state is
    // then set by hand, which skips whatever run the game would have opened with.
    void ToTheMenu() {
        driver.WaitForGame();
        Game().GameMode().SetRunState(RunState::Menu);
        driver.Wait(1);
        // The runs behind the player may bring a survey first.
        if (OnScreen::CanTap("Survey/Safe/Content/Window/Close")) {
            driver.Tap("Survey/Safe/Content/Window/Close");
            driver.Wait(1);
        }
    }

    void WaitForLesson(std::string_view name) {
        driver.WaitUntil([&] { return Running() == name; }, fmt::format("the lesson {}", name));
        // The name can change before the overlay is in place, so taps and checks wait a moment
        // longer.
        driver.Wait(0.6f);
    }

    // A tap in the middle of the screen, on whatever is there.
    void TapElsewhere() {
        // Serves two purposes: a stray tap that must not move a lesson on, and the tap that
        // dismisses an explanation once its time is up.
        const Rect screen = OnScreen::Bounds();
        driver.Tap(Vector2(screen.Center().x, screen.Center().y));
        driver.Wait(0.3f);
    }

    Driver driver{DriverOptions{.tutorial = true}};
};

// Six commons fill the deck; a seventh is the spare that the lesson puts in.
void GiveASpareCommon() {
    Modes().CardCollection().AddCard(CardID::C_Fighter, 1);
}

TEST_F(SetupShopLessonsJourney, TheTeamLessonOpensTheTeamTabAndPutsTheSpareHeroIntoTheDeck) {
    LaunchAt({&TutorialController::SetFTUE_SetupTutorial}, GiveASpareCommon);
    WaitForLesson("FTUE_SetupTutorial");
    auto& step = dynamic_cast<FTUE_SetupTutorial&>(*Lessons().CurrentTutorial());
    // The fighter is the one card added beyond the full deck, so it is the card the lesson has to
    // choose.
    EXPECT_EQ(step.cardToAssign, CardID::C_Fighter);
    EXPECT_FALSE(Bar().setupButton->Locked());
    // While the lesson runs, a card it does not want is blocked and the wanted one stays free. The
    // knight is checked again at the end, when the block must be lifted.
    EXPECT_TRUE(Lessons().IsCardBlockedByTutorial(CardID::C_Knight));
    EXPECT_FALSE(Lessons().IsCardBlockedByTutorial(CardID::C_Fighter));

    TapElsewhere();
    EXPECT_EQ(Running(), "FTUE_SetupTutorial");
    EXPECT_EQ(Bar().MenuState(), MenuState::Worlds);

    driver.Tap("Setup");
    driver.Wait(0.6f);
    ASSERT_EQ(Bar().MenuState(), MenuState::Setup);
    EXPECT_TRUE(OnScreen::ShowsText(step.settings.teamContent));
    // The explanation holds every press until its time is up.
    EXPECT_FALSE(OnScreen::CanTap("Worlds"));
    // Lands about 0.6 after the tab was opened, so the test relies on teamWaitTime being longer
    // than that. The full teamWaitTime is waited out afterwards, which puts the next tap past the
    // limit whatever the setting is.
    TapElsewhere();
    EXPECT_TRUE(OnScreen::ShowsText(step.settings.teamContent));
    driver.Wait(step.settings.teamWaitTime);
    TapElsewhere();
    driver.Wait(0.6f);
    EXPECT_FALSE(OnScreen::ShowsText(step.settings.teamContent));
    EXPECT_TRUE(OnScreen::ShowsText(step.settings.textContent));

    // Asserted, not expected, because the next line dereferences it. The same goes for
    // cardToSelect, which is read after the slot has been pressed.
    ASSERT_TRUE(step.slotToUse);
    driver.Tap(step.slotToUse->GetNode());
    driver.Wait(0.6f);
    ASSERT_TRUE(step.cardToSelect);
    EXPECT_EQ(step.cardToSelect->GetCardID(), CardID::C_Fighter);
    driver.Tap(step.cardToSelect->GetNode());
    driver.Wait(0.6f);

    EXPECT_EQ(Running(), TutorialController::noTutorialActive);
    EXPECT_EQ(Lessons().FTUE_SetupTutorial(), TutorialState::Completed);
    EXPECT_TRUE(Modes().TeamSetupController().IsCardInDeck(CardID::C_Fighter));
    EXPECT_FALSE(Lessons().IsCardBlockedByTutorial(CardID::C_Knight));
    EXPECT_FALSE(Bar().setupButton->Locked());
    driver.Wait(0.6f);
    EXPECT_FALSE(GuidanceShown());
}

TEST_F(SetupShopLessonsJourney, TheTeamLessonWaitsForASpareHeroAndPicksARareWhenTheCommonsHaveRoom) {
    LaunchAt({&TutorialController::SetFTUE_SetupTutorial}, [] {});
    // With no spare card the lesson must stay away although it is open, and the tab stays locked.
    // The wait gives it a chance to start wrongly.
    driver.Wait(1);
    EXPECT_EQ(Running(), TutorialController::noTutorialActive);
    EXPECT_TRUE(Bar().setupButton->Locked());

    // Two rares for the one rare slot, and then a free common slot.
    Modes().CardCollection().AddCard(CardID::R_Witch, 1);
    Modes().CardCollection().AddCard(CardID::R_Lancer, 1);
    // A reference, so that emptying the last common slot changes the active deck itself and not a
    // copy.
    TeamCardEntry& deck = Modes().TeamSetupController().ActiveTeamCard();
    deck.commons.back().CardID = CardID::INVALID;
    WaitForLesson("FTUE_SetupTutorial");
    // If the common slot had been filled again, choosing a rare would prove nothing about the
    // order of preference.
    ASSERT_FALSE(deck.commons.back().IsFilled());
    auto& step = dynamic_cast<FTUE_SetupTutorial&>(*Lessons().CurrentTutorial());
    EXPECT_EQ(Card::GetRarity(step.cardToAssign), Card::Rarity::Rare);
    // Which of the two rares sits in the deck is left open, so the test checks the rarity and that
    // the chosen card is outside the deck, not a particular card.
    EXPECT_FALSE(Modes().TeamSetupController().IsCardInDeck(step.cardToAssign));
}

TEST_F(SetupShopLessonsJourney, TheTeamLessonBegunAgainAfterAKillStillEnds) {
    LaunchAt({&TutorialController::SetFTUE_SetupTutorial}, GiveASpareCommon);
    WaitForLesson("FTUE_SetupTutorial");
    driver.Tap("Setup");
    driver.Wait(0.6f);
    // The first kill comes in the middle of the lesson, with the team tab open and no card
    // assigned.
    driver.Kill();

    // Begun again in the team tab, it points at the slot at once.
    App().Local<TutorialHold>().holdSteps = true;
    ToTheMenu();
    // The tab is opened while steps are held, so the lesson finds it open when it starts and has
    // no need to send the player there.
    Bar().SetMenuState(MenuState::Setup);
    driver.Wait(1);
    App().Local<TutorialHold>().holdSteps = false;
    WaitForLesson("FTUE_SetupTutorial");
    auto& step = dynamic_cast<FTUE_SetupTutorial&>(*Lessons().CurrentTutorial());
    ASSERT_TRUE(step.slotToUse);
    EXPECT_TRUE(OnScreen::ShowsText(step.settings.textContent));
    // After the second kill nothing is held, so the lesson starts from the menu and is walked to
    // its end.
    driver.Kill();
    ToTheMenu();
    WaitForLesson("FTUE_SetupTutorial");
    // A new reference is needed, since the earlier step belonged to the game that was killed.
    auto& again = dynamic_cast<FTUE_SetupTutorial&>(*Lessons().CurrentTutorial());
    driver.Tap("Setup");
    // Waits out the whole explanation in one go, with 0.5 to spare, so the next tap dismisses it.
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

class ShopLessonsJourney : public SetupShopLessonsJourney {
protected:
    // Where the shop's lessons begin: the second world open and five runs behind.
    void LaunchAtTheShopUnlock() {
        // Both lessons are reopened together because the second follows from the first: the chest
        // lesson is expected as soon as the gift is claimed.
        LaunchAt({&TutorialController::SetFTUE_ShopUnlock, &TutorialController::SetFTUE_ShopBuyChest}, [] {
            GameModeController& modes = Game().GameMode();
            // The index counts from zero, so 1 is the second world.
            modes.campaignGameMode->SetUnlockedWorld(1);
            modes.CheatAddTotalLostRunsCompleted(5);
        });
    }

    static UI_Shop& TheShop() { return Game().uiController->Shop(); }
    static int Gems() { return static_cast<int>(Modes().HardCurrency().Current()); }
    static int QueuedBoxes() { return Modes().Lootboxes().LootboxQueueCount(); }

    // Waits for the page itself and not for the lesson's name, so it works on a first start and
    // after a kill. The last wait lets the gems arrive before a test counts them.
    void ClaimTheGift() {
        const UIPage_ShopUnlock& page = *Game().uiController->uiPages->shopUnlock;
        driver.WaitUntil([&] { return page.IsVisible(); }, "the shop's unlock page");
        driver.Wait(0.6f);
        driver.Tap(page.claimButton->GetNode());
        driver.Wait(1);
    }

    ShopLootboxUI& Chest() { return *TheShop().lootboxes->BasicBox; }
};

TEST_F(ShopLessonsJourney, TheGiftPaysForTheFirstChestAndOpensTheShop) {
    LaunchAtTheShopUnlock();
    // Read before the gift. Claiming must give before + 250 and buying the chest must lead back to
    // before, so the gift covers the price exactly.
    const int before = Gems();
    WaitForLesson("FTUE_ShopUnlock");
    EXPECT_TRUE(Bar().shopButton->Locked());
    ClaimTheGift();
    EXPECT_EQ(Gems(), before + 250);
    EXPECT_EQ(Lessons().FTUE_ShopUnlock(), TutorialState::Completed);

    WaitForLesson("FTUE_ShopBuyChest");
    EXPECT_FALSE(Bar().shopButton->Locked());
    TapElsewhere();
    EXPECT_EQ(Running(), "FTUE_ShopBuyChest");
    EXPECT_NE(Bar().MenuState(), MenuState::Shop);

    driver.Tap("Shop");
    driver.Wait(2.5f);
    ASSERT_EQ(Bar().MenuState(), MenuState::Shop);
    // Scrolling is off while the lesson points at the chest, and has to be on again once it is
    // bought.
    EXPECT_FALSE(TheShop().scrollRect->vertical);
    // The cut-out lets only the chest through.
    EXPECT_FALSE(OnScreen::CanTap("Worlds"));
    // Keeps a bought box in the queue, where it can be counted and its name read, instead of
    // letting it open at once.
    Modes().Lootboxes().DelayOpening(true);
    const int boxes = QueuedBoxes();
    driver.Tap(Chest().buyButton->GetNode());
    driver.Wait(0.6f);

    EXPECT_EQ(Gems(), before);
    EXPECT_EQ(QueuedBoxes(), boxes + 1);
    // During the lesson the button gives a box of its own. The same button gives Small_Box further
    // down, when the lesson is over.
    EXPECT_EQ(Modes().Lootboxes().State().Lootboxes.back().lootboxName, "Shop_Unlock_Reward");
    EXPECT_EQ(Lessons().FTUE_ShopBuyChest(), TutorialState::Completed);
    EXPECT_EQ(Running(), TutorialController::noTutorialActive);
    EXPECT_FALSE(Bar().shopButton->Locked());
    EXPECT_TRUE(TheShop().scrollRect->vertical);

    // The chest's own purchase is back.
    Modes().HardCurrency().Gain(250, "Test");
    driver.Wait(1);
    driver.Tap(Chest().buyButton->GetNode());
    driver.Wait(0.6f);
    EXPECT_EQ(Gems(), before);
    // The lesson's box is still waiting because opening is delayed, so the second purchase makes
    // two.
    EXPECT_EQ(QueuedBoxes(), boxes + 2);
    EXPECT_EQ(Modes().Lootboxes().State().Lootboxes.back().lootboxName, "Small_Box");
}

TEST_F(ShopLessonsJourney, TheChestIsGivenEvenWhenTheGiftIsSpentElsewhere) {
    LaunchAtTheShopUnlock();
    WaitForLesson("FTUE_ShopUnlock");
    ClaimTheGift();
    WaitForLesson("FTUE_ShopBuyChest");
    // Empties the purse between the two lessons. The chest must still be handed over, and the
    // balance must stay at 0 and not fall below it.
    Modes().HardCurrency().Spend(Gems(), "Test");
    driver.Tap("Shop");
    driver.Wait(2.5f);
    Modes().Lootboxes().DelayOpening(true);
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
    // Killed before the gift is claimed, so the unlock page has to come up again for ClaimTheGift
    // to succeed.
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
    WaitForLesson("FTUE_ShopBuyChest");
    // The game may come back with the shop already open, in which case no tap on the tab is
    // needed.
    if (Bar().MenuState() != MenuState::Shop) {
        driver.Tap("Shop");
        driver.Wait(2.5f);
    }
    // Set again here because the delay has to apply to the game now running, not the one that was
    // killed.
    Modes().Lootboxes().DelayOpening(true);
    driver.Tap(Chest().buyButton->GetNode());
    driver.Wait(0.6f);
    EXPECT_EQ(Lessons().FTUE_ShopBuyChest(), TutorialState::Completed);
    EXPECT_FALSE(Bar().shopButton->Locked());
    driver.Wait(0.6f);
    EXPECT_FALSE(GuidanceShown());
}

} // namespace
