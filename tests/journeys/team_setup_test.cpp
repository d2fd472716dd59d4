/*
 * Plays the team tab of the menu: swapping a hero in a slot, the texts for locked or unmatched
 * slots, buying and choosing teams, and the delayed opening of the tab. The fixture brings the
 * game up with the setup lesson done and offers helpers that find a team card or slot, tap it and
 * let the screen settle. Tests act through taps, then compare what the widgets show with what the
 * team controller holds. After a restart the fixture has to enter again, since its game node is
 * bound to one running game. The last test works without the fixture, as it needs a new driver for
 * each screen shape.
 */
#include "ui/setup/team_setup.h"

#include <gmock/gmock.h>

#include "battle/team/team_setup_controller.h"
#include "driver/driver.h"
#include "driver/lessons.h"
#include "driver/on_screen.h"
#include "engine/text/text.h"
#include "engine/ui/ui_query.h"
#include "game/cards/card_collection_controller.h"
#include "game/currencies/currency.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/game_settings.h"
#include "support/screen_shapes.h"
#include "ui/cards/stats_card.h"
#include "ui/cards/team_card.h"
#include "ui/hud/ui_hud.h"
#include "ui/kit/smart_controls.h"
#include "ui/menu/bottom_ui.h"
#include "ui/setup/setup_upgrade_option.h"
#include "ui/shell/ui_controller.h"
#include "ui/widgets/currency_counters.h"
#include "ui/widgets/snapping_scroll_rect.h"

namespace {

using enum CardID;
using Card::Rarity;

class TeamSetupJourney : public testing::Test {
protected:
    TeamSetupJourney() { Enter(); }

    // Runs in the constructor and again after a test restarts the game. The first entry completes
    // the lesson and restarts once; a later one finds it completed and skips that block.
    void Enter() {
        driver.Launch();
        driver.WaitForGame();
        // Good only until the restart below, after which the controller has to be fetched again.
        TutorialController& tutorial = *GameController::Current()->tutorial;
        if (tutorial.FTUE_SetupTutorial() != TutorialState::Completed) {
            // The bar reads the lesson when it starts.
            CompleteSetupLesson(tutorial);
            driver.Restart();
            driver.WaitForGame();
        }
        // Made after the last restart, so that the accessors the tests use lead to the game that
        // is now running.
        game = Node::Create("Test").Add<GameBehaviour>();
        game->Initialize(*GameController::Current());
    }

    // Goes to the menu first, where the Setup button is. The wait after the tab turns visible lets
    // it settle before anything is tapped.
    void OpenTab() {
        game->GameMode().SetRunState(RunState::Menu);
        driver.Wait(1);
        driver.Tap("Setup");
        driver.WaitUntil([this] { return Tab().IsVisible(); }, "the team tab");
        driver.Wait(0.5f);
    }

    UI_TeamSetup& Tab() { return game->UI().TeamSetup(); }
    TeamSetupController& Teams() { return game->TeamSetupController(); }
    // Throws when no widget has the id, so a wrong id fails the test at once and callers need no
    // null check.
    UI_TeamCard& Widget(TeamCardId id) {
        for (const Ref<UI_TeamCard>& card : Tab().TeamCards()) {
            if (card->cardRarity == id) return *card;
        }
        throw std::logic_error("no such team card");
    }
    SetupUpgradeOption& Slot(TeamCardId id, Rarity rarity, std::size_t index) {
        return *Widget(id).Options(rarity).at(index);
    }
    void TapSlot(TeamCardId id, Rarity rarity, std::size_t index) {
        driver.Tap(Slot(id, rarity, index).button->GetNode());
        driver.Wait(1); // buttons ignore a tap that follows another too closely
    }
    // Scrolls by code instead of a swipe, and returns only when the tab itself names this team as
    // the one in view, with a second more to come to rest. The purchase and select buttons belong
    // to the team in view, so tests call this before using them.
    void ShowTeam(TeamCardId id) {
        Tab().uiSnappingScrollRect->SetTarget(&Widget(id), true);
        driver.WaitUntil([&] { return Tab().CurrentVisibleTeamCard() == id; }, "the team card in view");
        driver.Wait(1);
    }
    int Price(TeamCardId id) { return game->GameSettings().cardDeckSettings.GetTeamCardPrice(id); }

    // Declared before the game node and so destroyed after it: members go in reverse order, and
    // the node is released while the driver still exists.
    Driver driver;
    Ref<GameBehaviour> game;
};

TEST_F(TeamSetupJourney, ASwappedSlotChangesWhatTheNextRollsDrawAndIsKept) {
    game->CardCollection().AddCard(C_Ninja, 1);
    game->GameMode().SetRunState(RunState::Menu);
    driver.Wait(1);
    // Every common slot is taken, so the new hero waits outside the deck, and the bar says so until the tab is seen.
    EXPECT_TRUE(game->UI().MenuButtons().setupButton->ShowsNewSticker());
    OpenTab();
    EXPECT_FALSE(Tab().CheckExclamationMark());
    // Kept for the checks after the swap: this hero must be gone from the rolls and, after the
    // restart, from the deck.
    const CardID replaced = Slot(TeamCardId::CommonTeam, Rarity::Common, 1).ShownCard();
    ASSERT_TRUE(Card::IsValid(replaced));

    TapSlot(TeamCardId::CommonTeam, Rarity::Common, 1);
    ASSERT_TRUE(Tab().IsPickListOpen());
    EXPECT_EQ(Tab().SelectedCardId(), replaced);
    ASSERT_EQ(Tab().CardsToSelect().size(), 1u) << "only the owned common outside the deck";
    UI_StatsCard& offered = *Tab().CardsToSelect().front();
    EXPECT_EQ(offered.GetCardID(), C_Ninja);

    driver.Tap(offered.button->GetNode());
    driver.Wait(0.5f);
    EXPECT_FALSE(Tab().IsPickListOpen());
    EXPECT_EQ(Slot(TeamCardId::CommonTeam, Rarity::Common, 1).ShownCard(), C_Ninja);
    // The index is the same in the widget and in the saved team: slot 1, the second common one, in
    // both.
    EXPECT_EQ(Teams().ActiveTeamCard().commons[1].CardID, C_Ninja) << "the saved slot itself";

    // The rolls draw from the active deck.
    bool drewNew = false;
    // The replaced hero may not come up even once, while the new one needs a single draw. A hero
    // with a chance of 1 in 50 would be missed by all 400 rolls only about 3 times in 10,000.
    for (int roll = 0; roll < 400; ++roll) {
        const CardID drawn = Teams().GetRandomCardID();
        ASSERT_NE(drawn, replaced);
        drewNew = drewNew || drawn == C_Ninja;
    }
    EXPECT_TRUE(drewNew);

    driver.Restart();
    // Builds the game node anew, so the checks below read the team as it was loaded and not the
    // one held before the restart.
    Enter();
    EXPECT_EQ(Teams().ActiveTeamCard().commons[1].CardID, C_Ninja);
    EXPECT_FALSE(Teams().IsCardInDeck(replaced));
}

TEST_F(TeamSetupJourney, ASecondTapOnTheSameSlotClosesTheListAndLockedSlotsAskForAHero) {
    OpenTab();
    for (const Ref<UI_TeamCard>& card : Tab().TeamCards()) {
        const bool owned = Teams().IsCardUnlocked(card->cardRarity);
        EXPECT_EQ(card->IsLocked(), !owned);
        EXPECT_EQ(card->locked->IsActiveSelf(), !owned);
        int place = -1; // common, rare, epic, then legendary slots, in the grid's order
        for (const Rarity rarity : Card::rarities) {
            const auto& options = card->Options(rarity);
            EXPECT_EQ(std::ssize(options),
                      game->GameSettings().cardDeckSettings.GetSlotCount(rarity, card->cardRarity));
            for (const Ref<SetupUpgradeOption>& option : options) {
                EXPECT_EQ(option->SlotRarity(), rarity);
                // The exchange stores this slot's index and hands back the one before it, so each
                // slot must stand after its predecessor. Starting from -1, index 0 passes as 0 >
                // -1, then 1 as 1 > 0. The place is not reset between rarities, so a rare slot
                // ahead of a common one would fail too.
                EXPECT_GT(option->GetNode().SiblingIndex(), std::exchange(place, option->GetNode().SiblingIndex()));
            }
        }
    }
    TapSlot(TeamCardId::CommonTeam, Rarity::Common, 0);
    ASSERT_TRUE(Tab().IsPickListOpen());
    EXPECT_TRUE(Slot(TeamCardId::CommonTeam, Rarity::Common, 0).pressHighlight->IsActiveSelf());
    TapSlot(TeamCardId::CommonTeam, Rarity::Common, 0);
    EXPECT_FALSE(Tab().IsPickListOpen());
    // Closing the list also drops the selection, so no hero stays chosen for a swap.
    EXPECT_EQ(Tab().SelectedCardId(), CardID::INVALID);

    // With no legendary collected its slot stays locked: the list only says what to find.
    ASSERT_TRUE(Slot(TeamCardId::CommonTeam, Rarity::Legendary, 0).Locked());
    TapSlot(TeamCardId::CommonTeam, Rarity::Legendary, 0);
    ASSERT_TRUE(Tab().IsPickListOpen());
    EXPECT_THAT(Tab().cardText->GetText(), testing::AllOf(testing::StartsWith("Find a <color="),
                                                          testing::EndsWith("Legendary</color> to fill this slot")));
    EXPECT_TRUE(Tab().CardsToSelect().empty());
    // Between the title and the team card.
    driver.Tap(Vector2{270, 250});
    driver.Wait(0.3f);
    EXPECT_FALSE(Tab().IsPickListOpen());

    // The opening differs by its article: "a" before Rare, "an" before Epic.
    struct LockedCase {
        Rarity rarity;
        std::string opening;
    };
    for (const auto& [rarity, opening] :
         {LockedCase{Rarity::Rare, "Find a <color="}, {Rarity::Epic, "Find an <color="}}) {
        ASSERT_TRUE(Slot(TeamCardId::CommonTeam, rarity, 0).Locked());
        // On the first pass the list is closed, so one tap opens it for the rare slot. On the
        // second it is still open for that slot: the first tap on the epic slot closes it, and the
        // tap below opens it again with the new text.
        if (Tab().IsPickListOpen()) {
            // With the list open for an empty slot, a tap on any other empty slot only closes it.
            TapSlot(TeamCardId::CommonTeam, rarity, 0);
            EXPECT_FALSE(Tab().IsPickListOpen());
        }
        TapSlot(TeamCardId::CommonTeam, rarity, 0);
        ASSERT_TRUE(Tab().IsPickListOpen());
        EXPECT_THAT(Tab().cardText->GetText(), testing::StartsWith(opening)) << EnumName(rarity);
    }
}

TEST_F(TeamSetupJourney, WithNoOtherRareOwnedTheListOfARareSlotSaysSo) {
    game->CardCollection().AddCard(R_Witch, 1);
    OpenTab();
    ASSERT_EQ(Slot(TeamCardId::CommonTeam, Rarity::Rare, 0).ShownCard(), R_Witch) << "a new hero takes a free slot";
    TapSlot(TeamCardId::CommonTeam, Rarity::Rare, 0);
    // The slot is filled, so its hero is shown as equipped, unlike a locked slot, which only asks
    // for one.
    EXPECT_TRUE(Tab().equipedUnit->IsActiveSelf());
    EXPECT_THAT(Tab().cardText->GetText(),
                testing::AllOf(testing::StartsWith("No <color="), testing::EndsWith("Rare</color> Heroes Available")));
    // The list offers owned heroes outside the deck, and the only rare owned is the one in this
    // very slot.
    EXPECT_TRUE(Tab().CardsToSelect().empty());
}

TEST_F(TeamSetupJourney, ABoughtTeamIsChargedOnceEvenForADoubleTapAndSurvivesARestart) {
    // Two rares are owned so that the bought team has more than one to fill its slots from; both
    // are looked for further down.
    game->CardCollection().AddCard(R_Witch, 1);
    game->CardCollection().AddCard(R_Lancer, 1);
    // Cleared first, so that the balance is exactly one gem short of the price whatever the game
    // starts with.
    game->HardCurrency().Clear();
    game->HardCurrency().Gain(Price(TeamCardId::RareTeam) - 1, "Test");
    OpenTab();

    // Too few gems: nothing changes.
    ShowTeam(TeamCardId::RareTeam);
    ASSERT_TRUE(Tab().purchaseTeam->GetNode().IsActiveSelf());
    driver.Tap(Tab().purchaseTeam->GetNode());
    driver.Wait(1);
    EXPECT_FALSE(Teams().IsCardUnlocked(TeamCardId::RareTeam));
    EXPECT_EQ(game->HardCurrency().Current(), Price(TeamCardId::RareTeam) - 1);

    // A team card with extra epic slots, then one without: the second shows no epic count.
    ShowTeam(TeamCardId::EpicTeam);
    EXPECT_TRUE(Tab().extraEpicSlotsText->GetNode().IsActiveSelf());
    ShowTeam(TeamCardId::RareTeam);
    EXPECT_FALSE(Tab().extraEpicSlotsText->GetNode().IsActiveSelf());
    EXPECT_TRUE(Tab().extraRareSlotsText->GetNode().IsActiveSelf());

    // Brings the balance to three times the price, so a second charge could be paid and would
    // show. At a price of 500, 499 + 1001 makes 1500: one purchase leaves 1000, a double one 500.
    game->HardCurrency().Gain(1 + 2 * Price(TeamCardId::RareTeam), "Test");
    const int before = game->HardCurrency().Current();
    // Worked out once, before the first tap: the purchase may hide the button, and the second tap
    // has to land on the same spot even then.
    const Vector2 purchase = OnScreen::Aim(Tab().purchaseTeam->GetNode()).position.value();
    driver.Tap(purchase);
    driver.Tap(purchase);
    driver.Wait(0.5f);
    EXPECT_EQ(game->HardCurrency().Current(), before - Price(TeamCardId::RareTeam));
    // Buying a team also puts it in use, with no separate tap to select it.
    EXPECT_EQ(Teams().TeamCardUsed(), TeamCardId::RareTeam);
    // Of the purchase button, the select button and the equipped mark, only the mark may show for
    // the team in use.
    EXPECT_FALSE(Tab().purchaseTeam->GetNode().IsActiveSelf());
    EXPECT_FALSE(Tab().selectTeam->GetNode().IsActiveSelf());
    EXPECT_TRUE(Tab().equippedTeam->IsActiveSelf());
    EXPECT_EQ(Slot(TeamCardId::RareTeam, Rarity::Rare, 0).ShownCard(), R_Witch) << "filled from the collection";

    // The team in use before is owned: it can be chosen again, but its slots take no taps meanwhile.
    ShowTeam(TeamCardId::CommonTeam);
    EXPECT_TRUE(Tab().selectTeam->GetNode().IsActiveSelf());
    // The same tap opens the list while this team is in use, so it is the change of team that
    // makes the slot deaf.
    TapSlot(TeamCardId::CommonTeam, Rarity::Common, 0);
    EXPECT_FALSE(Tab().IsPickListOpen());

    const int after = game->HardCurrency().Current();
    driver.Restart();
    Enter();
    EXPECT_EQ(game->HardCurrency().Current(), after);
    EXPECT_TRUE(Teams().IsCardUnlocked(TeamCardId::RareTeam));
    EXPECT_EQ(Teams().TeamCardUsed(), TeamCardId::RareTeam);
    // The second rare found a slot as well, and the filling of the team was saved with the
    // purchase.
    EXPECT_TRUE(Teams().IsCardInDeck(R_Lancer));
}

TEST_F(TeamSetupJourney, ComingFromTheHeroesTabOpensALittleLaterAndLeavingFirstCancelsIt) {
    game->GameMode().SetRunState(RunState::Menu);
    driver.Wait(1);
    UI_BottomUI& bar = game->UI().MenuButtons();
    // The bar's state is set directly, so the frames between two changes of tab are exactly those
    // the test steps through.
    bar.SetMenuState(MenuState::Collection);
    driver.Wait(0.5f);
    bar.SetMenuState(MenuState::Setup);
    driver.Step();
    // One frame after the change the tab is not even requested; 0.2 seconds later it has to be.
    // The delay is thus longer than a frame, yet short.
    EXPECT_FALSE(Tab().IsRequestedOrVisible());
    driver.Wait(0.2f);
    EXPECT_TRUE(Tab().IsRequestedOrVisible());

    bar.SetMenuState(MenuState::Collection);
    driver.Wait(0.5f);
    bar.SetMenuState(MenuState::Setup);
    driver.Step();
    // Leaves one frame into the delay. The half second that follows is longer than the delay was
    // shown to be above, so an opening that was still pending would have come by the check.
    bar.SetMenuState(MenuState::Worlds);
    driver.Wait(0.5f);
    EXPECT_FALSE(Tab().IsRequestedOrVisible());
}

} // namespace

// On every shape of screen the title's crown stands on the screen, clear of the title and of the counters.
TEST(TeamSetupOnScreen, TheTitlesCrownStandsClearOfTheTitleAndOfTheCounters) {
    for (const PixelSize size : everyShapeOfScreen) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        Driver driver({.size = size});
        driver.Launch();
        driver.WaitForGame();
        // The same steps as in the fixture: the bar reads the lesson when it starts, so a restart
        // has to follow before Setup is tapped.
        CompleteSetupLesson(*GameController::Current()->tutorial);
        driver.Restart();
        driver.WaitForGame();
        // Fetched only after the restart, since the reference has to name the game that is now
        // running.
        GameController& game = *GameController::Current();
        game.GameMode().SetRunState(RunState::Menu);
        driver.Wait(1);
        driver.Tap("Setup");
        UI_TeamSetup& tab = game.uiController->TeamSetup();
        driver.WaitUntil([&] { return tab.IsVisible(); }, "the team tab");
        driver.Wait(1);

        // The crown is one of two nodes, depending on whether the team's bonus is active;
        // whichever is shown has to keep clear.
        const Node& crown = tab.activeTeamBonus->IsActiveSelf() ? *tab.activeTeamBonus : *tab.inactiveTeamBonus;
        // A hidden crown could pass the checks on its place without being seen at all, so it must
        // be active first.
        ASSERT_TRUE(crown.IsActiveInHierarchy());
        const Rect box = UiQuery::ScreenRect(crown);
        // Two opposite corners are enough, as both rectangles stand upright: with these inside,
        // the whole crown is.
        EXPECT_TRUE(OnScreen::Bounds().Contains(box.min) && OnScreen::Bounds().Contains(box.max));
        // The crown hangs under the title's node, so its parent's rectangle is that of the title.
        EXPECT_TRUE(box.Intersection(UiQuery::ScreenRect(*crown.Parent())).IsEmpty()) << "the crown meets the title";
        const UI_TopUI& top = *game.uiController->hud->topUI;
        for (const Node* counter : {&top.mediumCurrency->GetNode(), &top.hardCurrency->GetNode()}) {
            EXPECT_TRUE(box.Intersection(UiQuery::ScreenRect(*counter)).IsEmpty())
                << "the crown meets " << counter->Name();
        }
    }
}
