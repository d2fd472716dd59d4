/*
 * Plays the hero pick as a player would, tapping cards by name and then reading the run state, the
 * units and the pages to see what the tap did. The fixture launches the game and waits for the
 * offer, so each of its tests begins with the pick page just shown, and a tap that should count
 * has to wait for the cards to stop. Tests that kill the game save first through Background, then
 * build their game node again, since the earlier one was tied to the killed game. The last test
 * needs no fixture: it starts a driver for each screen size and compares rectangles on the screen.
 */
#include <gmock/gmock.h>

#include "battle/grid/dynamic_grid.h"
#include "battle/team/character_selection_controller.h"
#include "battle/units/pawn.h"
#include "battle/units/pawns_controller.h"
#include "battle/world/world_controller.h"
#include "driver/battlefield.h"
#include "driver/driver.h"
#include "driver/on_screen.h"
#include "driver/player.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_query.h"
#include "game/cards/card_collection_controller.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/art/world_settings.h"
#include "support/screen_shapes.h"
#include "ui/cards/stats_card.h"
#include "ui/hud/progression_bar.h"
#include "ui/hud/ui_hud.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/pick/bench_full_page.h"
#include "ui/pick/character_selection_page.h"
#include "ui/shell/ui_controller.h"

namespace {

using enum CardID;

// A new game starts a run, whose first step is the pick.
class PickJourney : public testing::Test {
protected:
    // Initialize dereferences GameController::Current(), so the node is made only after
    // WaitForGame. The page is visible when this returns, but its cards may still be spinning.
    PickJourney() {
        driver.Launch();
        driver.WaitForGame();
        game = Node::Create("Test").Add<GameBehaviour>();
        game->Initialize(*GameController::Current());
        driver.WaitUntil([this] { return Page().IsVisible(); }, "the heroes to be offered");
    }

    // Looks the page up through game at each call, so it follows when a test replaces game after a
    // kill.
    UIPage_CharacterSelection& Page() { return *game->UIPages().characterSelection; }

    // A visible page is not enough for a pick, as taps on cards that still turn are ignored.
    void WaitForTheCards() {
        driver.WaitUntil([this] { return Page().CanClaimCharacter(); }, "the cards to stop");
    }

    // Fielded units come first, then benched ones. The plain pointers do not own the pawns, so
    // call this again after anything that may remove one instead of keeping the result.
    std::vector<Pawn*> Units() {
        std::vector<Pawn*> all;
        for (const auto* list :
             {&game->World().pawns->ActivePlayerPawns(), &game->World().pawns->BenchedPlayerPawns()}) {
            for (const auto& pawn : *list) all.push_back(&*pawn);
        }
        return all;
    }

    // Picks a hero and adds more until one finds no room, and answers the bench-full page once it shows.
    const UIPage_BenchFull& FillFieldAndBench() {
        WaitForTheCards();
        driver.Tap("Card 1");
        driver.Wait(1.5f);
        // Gives up to twelve different pairs of card and star level, so no spawn repeats an
        // earlier one of these loops.
        for (const int stars : {2, 3}) {
            for (const CardID id : {C_Swordfighter, C_Crossbow, C_Wizard, C_Rogue, C_Ranger, C_Knight}) {
                // This leaves the inner loop only. If room runs out among the two-star heroes, the
                // three-star turn breaks here on its first card, because the state has not
                // changed.
                if (game->GameMode().RunState() == RunState::DeletePawn) break;
                game->World().pawns->SpawnPlayerPawn(id, stars, true);
                driver.Step(2);
            }
        }
        // An ASSERT cannot be used in a function that returns a value, so a wrong state is
        // recorded here and the wait below still runs.
        EXPECT_EQ(game->GameMode().RunState(), RunState::DeletePawn);
        const UIPage_BenchFull& benchFull = *game->UIPages().benchFull;
        driver.WaitUntil([&] { return benchFull.IsVisible(); }, "the bench-full page");
        return benchFull;
    }

    // Declared before game, so it is destroyed after it and the reference is let go while the
    // driver still lives.
    Driver driver;
    Ref<GameBehaviour> game;
};

TEST_F(PickJourney, ATapOnAStoppedCardDropsItsHeroOnTheField) {
    driver.Tap("Card 2");
    driver.Wait(0.2f);
    EXPECT_TRUE(Page().IsRequestedOrVisible()) << "a tap while the cards spin";

    WaitForTheCards();
    // Card names count from 1 and buttons from 0, so "Card 2" is buttons[1]. The id is read before
    // the tap, while the page still shows this roll.
    const CardID picked = Page().buttons[1]->GetCardID();
    driver.Tap("Card 2");
    driver.Wait(1.5f);
    EXPECT_FALSE(Page().IsActive());
    // Stops the test on a wrong count, since Units()[0] below would read past the end of an empty
    // list.
    ASSERT_EQ(Units().size(), 1u);
    EXPECT_EQ(Units()[0]->CardId(), picked);
    EXPECT_TRUE(game->World().pawns->ActivePlayerPawns().size() == 1);
    EXPECT_NE(game->GameMode().RunState(), RunState::ChoosingPawn);
}

// A tap while the last card still turns is ignored; one the moment it has stopped is taken, however soon after.
TEST_F(PickJourney, ATapAsTheLastCardStopsIsTakenAfterOneThatCameTooSoon) {
    driver.WaitUntil([this] { return Page().CanStartTutorial(); }, "all but the last card to stop");
    driver.Wait(0.8f);
    // Guards the timing: had the last card stopped by now, the tap below would be a valid pick and
    // the test would no longer cover an early one.
    ASSERT_FALSE(Page().CanClaimCharacter());
    driver.Tap("Card 3");
    // A single frame keeps the two taps close together; a longer pause could hide an early tap
    // that blocks the one after it.
    driver.Step();
    EXPECT_TRUE(Page().IsRequestedOrVisible()) << "a tap while the last card turns";

    WaitForTheCards();
    const CardID picked = Page().buttons[2]->GetCardID();
    driver.Tap("Card 3");
    driver.Wait(1.5f);
    EXPECT_FALSE(Page().IsActive()) << "the tap after the cards stopped was lost";
    ASSERT_EQ(Units().size(), 1u);
    EXPECT_EQ(Units()[0]->CardId(), picked);
}

TEST_F(PickJourney, AKillWhileThePickClosesOffersTheSameRollAgain) {
    // Past the first picks, which the lessons choose.
    for (int round = 1; round <= 2; ++round) {
        // Each turn leads from one offer to the next, so after two turns the third offer is on
        // show.
        WaitForTheCards();
        driver.Tap("Card 3");
        driver.WaitUntil([this] { return game->GameMode().RunState() == RunState::PreparingForBattle; }, "preparation");
        driver.TapWhenReady("Battle");
        game->World().WinBattle();
        driver.WaitUntil([this] { return Page().IsVisible(); }, "the next heroes");
    }
    // Counted before the tap, so the checks after the save and after the restart can both tell
    // whether the pick has added a unit.
    const std::size_t placed = Units().size();
    WaitForTheCards();
    const std::vector<CardID> offered = game->GameMode().ActiveGameMode()->SelectPawnOptions();
    ASSERT_FALSE(offered.empty());
    driver.Tap("Card 2");
    // The test lets no time pass between the tap and this save, so it falls while the page is
    // closing. With a wait here the hero would already be placed, and there would be no unfinished
    // pick to restore.
    driver.Background(); // saves
    ASSERT_EQ(Units().size(), placed) << "the hero is placed once the page has closed";
    driver.Kill();

    driver.WaitForGame();
    game = Node::Create("Test").Add<GameBehaviour>();
    game->Initialize(*GameController::Current());
    driver.WaitUntil([this] { return Page().IsVisible(); }, "the heroes to be offered again");
    // Comparing the lists checks the order as well as the heroes, which is why the middle card can
    // be matched with offered[1] below.
    EXPECT_EQ(game->GameMode().ActiveGameMode()->SelectPawnOptions(), offered);
    EXPECT_EQ(Units().size(), placed);
    WaitForTheCards();
    const CardID picked = Page().buttons[1]->GetCardID();
    EXPECT_EQ(picked, offered[1]);
    driver.Tap("Card 2");
    driver.WaitUntil([this] { return game->GameMode().RunState() == RunState::PreparingForBattle; }, "preparation");
    // More than zero and not exactly one, because the two earlier rounds may already have brought
    // the same card.
    EXPECT_GT(std::ranges::count_if(Units(), [&](Pawn* pawn) { return pawn->CardId() == picked; }), 0);
    // Once claimed, the roll must be forgotten, or a later save could offer it a second time.
    EXPECT_TRUE(game->GameMode().ActiveGameMode()->SelectPawnOptions().empty());
}

// With no room the pick waits as the rolled hero for a place; a save taken before the bench-full page opens must keep
// it waiting instead of rolling anew, which in the arena would lose a counted roll.
TEST_F(PickJourney, AKillBeforeTheBenchFullPageOpensKeepsTheRolledHero) {
    // Belongs to the game that is killed below, so it must not be used after the kill.
    PawnsController& pawns = *game->World().pawns;
    for (const int stars : {2, 3}) {
        for (const CardID id : {C_Swordfighter, C_Crossbow, C_Wizard, C_Rogue, C_Ranger, C_Knight}) {
            // Room is checked before each spawn, so the loop stops with field and bench exactly
            // full and nothing left over. The pick page is still open meanwhile, which makes the
            // pick itself the one that finds no room.
            if (pawns.IsAtUnitLimit() && pawns.BenchedPlayerPawnCount() >= game->World().grid->BenchSpots()) break;
            pawns.SpawnPlayerPawn(id, stars, true);
        }
    }
    const std::size_t placed = Units().size();
    WaitForTheCards();
    const CardID picked = Page().buttons[1]->GetCardID();
    driver.Tap("Card 2");
    // Goes frame by frame to stop as soon as the rolled hero is held, before the bench-full page
    // opens. The limit of 600 frames lets a hero that never arrives fail the next check instead of
    // looping forever.
    for (int frame = 0; frame < 600 && !game->GameMode().GetBenchFullRolledHero(); ++frame) driver.Step();
    ASSERT_TRUE(game->GameMode().GetBenchFullRolledHero());
    ASSERT_EQ(game->GameMode().RunState(), RunState::ChoosingPawn) << "the page opens a frame later";
    driver.Background(); // saves
    driver.Kill();

    driver.WaitForGame();
    game = Node::Create("Test").Add<GameBehaviour>();
    game->Initialize(*GameController::Current());
    const UIPage_BenchFull& benchFull = *game->UIPages().benchFull;
    driver.WaitUntil([&] { return benchFull.IsVisible(); }, "the bench-full page");
    EXPECT_EQ(game->GameMode().RunState(), RunState::DeletePawn);
    EXPECT_EQ(benchFull.RolledHero()->id, picked);
    // The rolled hero waits outside both lists, so the count must equal the one taken before the
    // pick.
    EXPECT_EQ(Units().size(), placed);
    EXPECT_FALSE(Page().IsRequestedOrVisible());
}

TEST_F(PickJourney, EachRoundOffersHeroesAgain) {
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        WaitForTheCards();
        driver.Tap("Card 3");
        driver.WaitUntil([this] { return game->GameMode().RunState() == RunState::PreparingForBattle; }, "preparation");
        driver.TapWhenReady("Battle");
        ASSERT_EQ(game->GameMode().RunState(), RunState::Battle);
        game->World().WinBattle();
        driver.WaitUntil([this] { return Page().IsVisible(); }, "the next heroes");
    }
}

TEST_F(PickJourney, WithNoRoomATapOnABenchedHeroMakesRoomForTheRolledOne) {
    const UIPage_BenchFull& benchFull = FillFieldAndBench();
    // Copied, because RolledHero() is empty once the page has been answered, and the id is needed
    // for the last check.
    const BenchFullRolledUnit rolled = *benchFull.RolledHero();

    // The Ref turns false when its pawn is destroyed, which the check below relies on.
    const Ref<Pawn> benched = game->World().pawns->BenchedPlayerPawns().front();
    driver.Tap(Battlefield::ScreenPoint(benched->Position()));
    driver.Wait(1.5f);
    EXPECT_FALSE(benched);
    EXPECT_FALSE(benchFull.IsRequestedOrVisible());
    EXPECT_EQ(game->GameMode().RunState(), RunState::PreparingForBattle);
    // If the hero without room was, say, a three-star C_Wizard, the two-star one from the first
    // turn is already there, and placing the rolled one makes two.
    EXPECT_EQ(std::ranges::count_if(Units(), [&](Pawn* pawn) { return pawn->CardId() == rolled.id; }), 2);
}

// The bot's way out when no benched hero is left to tap: the page's own discard.
TEST_F(PickJourney, APlayerWithNobodyOnTheBenchDiscardsTheRolledHero) {
    const UIPage_BenchFull& benchFull = FillFieldAndBench();
    PawnsController& pawns = *game->World().pawns;
    // Walks a list of its own, since unregistering takes pawns out of the controller's list during
    // the loop.
    for (const Ref<Pawn>& benched : PawnList(pawns.BenchedPlayerPawns())) {
        pawns.UnregisterPlayerPawn(*benched);
        benched->DestroySelf();
    }
    driver.Step();

    Player player(driver);
    EXPECT_TRUE(player.PlayUntil([&] { return !benchFull.IsRequestedOrVisible(); }, 60));
    EXPECT_FALSE(benchFull.RolledHero());
    // The game mode has to let go of the hero as well as the page; one still held there would
    // bring the page back after a restart.
    EXPECT_FALSE(game->GameMode().GetBenchFullRolledHero());
}

} // namespace

// On every shape of screen the roll's title and its line stand between the run's progress and the board's frame, on
// the screen, the offers keep off the frame below, and a new hero's tag keeps to its own card, clear of the next card
// and of its level.
TEST(PickOnScreen, TheHeadingAndOffersKeepOffTheBoardsFrameAndANewHerosTagOffTheNextCard) {
    for (const PixelSize size : everyShapeOfScreen) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        Driver driver({.size = size});
        driver.Launch();
        driver.WaitForGame();
        Ref<GameBehaviour> game = Node::Create("Test").Add<GameBehaviour>();
        game->Initialize(*GameController::Current());
        UIPage_CharacterSelection& page = *game->UIPages().characterSelection;
        // The first roll has to finish before the test opens its own roll on the same page.
        driver.WaitUntil([&] { return page.IsVisible() && page.CanClaimCharacter(); }, "the first roll");

        // In its place, two heroes new to the collection side by side.
        game->CardCollection().AddCard(R_Witch, 1);
        game->CardCollection().AddCard(R_Lancer, 1);
        CharacterRollResult roll;
        for (const CardID id : {R_Witch, R_Lancer, C_Ranger})
            roll.options.push_back(game->World().selection->GetMergeInfo(id));
        game->UIPages().OpenCharacterSelection(roll);
        driver.WaitUntil([&] { return page.IsVisible() && page.CanClaimCharacter(); }, "the roll");
        driver.Wait(0.5f);

        // Leaves out the last card, which has no neighbour to its right. With three cards the
        // pairs are 0 with 1 and 1 with 2, so just the two new heroes are asked for a badge.
        for (std::size_t i = 0; i + 1 < page.buttons.size(); ++i) {
            const UI_StatsCard& card = *page.buttons[i];
            ASSERT_TRUE(card.newBadge->IsActiveInHierarchy()) << "card " << i + 1;
            const Rect tag = UiQuery::ScreenRect(*card.newBadge);
            const Rect own = UiQuery::ScreenRect(card.GetNode());
            const UI_StatsCard& next = *page.buttons[i + 1];
            EXPECT_TRUE(tag.Intersection(UiQuery::ScreenRect(next.GetNode())).IsEmpty())
                << "card " << i + 1 << "'s tag meets the next card";
            // Checked apart from the card, since a child's rectangle need not lie inside its
            // parent's.
            EXPECT_TRUE(tag.Intersection(UiQuery::ScreenRect(*next.level->GetNode().Parent())).IsEmpty())
                << "card " << i + 1 << "'s tag meets the next card's level";
            // Only the sides are bounded, so the tag may stand out above or below its card.
            EXPECT_GE(tag.min.x, own.min.x) << "card " << i + 1;
            EXPECT_LE(tag.max.x, own.max.x) << "card " << i + 1;
        }

        const DynamicGrid& grid = *game->World().grid;
        // The outer edge of the frame: the top of the squares plus the frame's margin, in world
        // units.
        const Vector3 frameTop(0, grid.GetTopEdgeYPosition() + ArtSettings::WorldSettings::frameMargin, 0);
        const float board = Camera::Main()->WorldToScreenPoint(frameTop).y; // y grows upwards
        const Rect progress = UiQuery::ScreenRect(game->UI().hud->topUI->progressionBar->GetNode());
        for (const char* part : {"Title", "Hint"}) {
            const Node* node = page.GetNode().FindDescendant(part);
            ASSERT_TRUE(node) << part;
            const Rect rect = UiQuery::ScreenRect(*node);
            // With the board's edge at 900 and the progress bar starting at 1100, a part from 950
            // to 1050 passes.
            EXPECT_GT(rect.min.y, board) << part << " lies over the board";
            EXPECT_LT(rect.max.y, progress.min.y) << part << " lies over the run's progress";
            EXPECT_TRUE(OnScreen::Bounds().Contains(rect.min) && OnScreen::Bounds().Contains(rect.max)) << part;
        }

        // The offers' place lies below the board or on its squares, off the frame between them.
        const float squaresBottom = 2 * grid.gridCenter->Position().y - grid.GetTopEdgeYPosition();
        // squaresBottom mirrors the top edge about the grid's centre: a centre at 1 and a top at 5
        // give 2 * 1 - 5 = -3. This helper turns such a world height into a screen height.
        const auto seenAt = [](float y) { return Camera::Main()->WorldToScreenPoint({0, y, 0}).y; };
        const float frameBottom = seenAt(squaresBottom - ArtSettings::WorldSettings::frameMargin);
        const Node* offers = page.GetNode().FindDescendant("Offers");
        ASSERT_TRUE(offers);
        const Rect place = UiQuery::ScreenRect(*offers);
        // Strict on both sides: a place that starts on the frame, ends on it or spans it fails
        // both halves.
        EXPECT_TRUE(place.max.y < frameBottom || place.min.y > seenAt(squaresBottom))
            << "the offers lie over the frame";
    }
}
