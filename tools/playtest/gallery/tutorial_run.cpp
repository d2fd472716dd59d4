// The lessons of a new player's first runs, each on screen with its cut-out, hand and text: the rigged picks, the
// start button, placing, merging, three alike and tapping a unit. The page plays them as a player would.
#include "battle/grid/dynamic_grid.h"
#include "battle/grid/grid_square.h"
#include "battle/units/pawn.h"
#include "battle/units/pawns_controller.h"
#include "battle/world/world_controller.h"
#include "driver/battlefield.h"
#include "driver/on_screen.h"
#include "gallery/gallery.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/tutorial_focus.h"
#include "tutorial/tutorial_hand.h"
#include "tutorial/ui_tutorial.h"
#include "ui/hud/battle_prep.h"
#include "ui/hud/ui_hud.h"
#include "ui/kit/smart_controls.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/pick/character_selection_page.h"
#include "ui/reveal/new_merge_page.h"
#include "ui/shell/ui_controller.h"

namespace {

// Holds references only, so the driver and the album must outlive it. The static getters look the
// controllers up again on each call, so no pointer to one is kept between steps.
struct LessonPlayer {
    Driver& driver;
    Album& album;

    static GameController& Game() { return *GameController::Current(); }
    static TutorialController& Lessons() { return *Game().tutorial; }
    static UIPageController& Pages() { return *Game().uiController->uiPages; }
    static UI_Tutorial& Overlay() { return *Game().uiController->tutorial; }
    static Node& StartButton() {
        return Game().uiController->hud->battlePrepUI->startBattleButton->enabledButton->GetNode();
    }
    // An active node is not enough: the hand's own state must have reached Visible too, or the
    // picture could be taken too soon.
    static bool HandShown(const TutorialHand& hand) {
        return hand.GetNode().IsActiveSelf() && hand.CurrentState() == TutorialHand::TutorialHandState::Visible;
    }

    // A first celebration of two stars holds the lessons back until a touch.
    void WaitForLesson(const std::string& name) {
        // The celebration is dealt with inside the condition, since it may come up at any moment
        // of the wait. The condition therefore waits and taps itself before it looks at the
        // lesson's name.
        driver.WaitUntil(
            [&] {
                if (Pages().newMerge->IsVisible()) {
                    driver.Wait(1.2f);
                    driver.Tap(OnScreen::Bounds().max / 2.0f);
                    // Waits until the page is neither requested nor visible, so that the next
                    // check does not tap the same celebration again.
                    driver.WaitUntil([] { return !Pages().newMerge->IsRequestedOrVisible(); }, "the celebration");
                }
                return Lessons().CurrentActiveTutrorial() == name;
            },
            name, 120);
    }

    // The caller names the hand because the overlay has two, one for the interface and one for the
    // world. With the wrong one, the wait would watch a hand that this lesson need not show.
    void Picture(const std::string& lesson, const TutorialHand& hand, std::string_view caption) {
        WaitForLesson(lesson);
        driver.WaitUntil([&] { return HandShown(hand); }, "the hand");
        driver.Wait(0.6f);
        album.Take(caption);
    }

    // Returns only when the run asks for a pawn again, so the whole battle lies inside this wait
    // and the caller can go straight on to the next pick.
    void PressStart(const std::string& lesson, std::string_view caption) {
        Picture(lesson, *Overlay().UI_tutorialHand, caption);
        driver.Tap(StartButton());
        driver.WaitUntil([] { return Game().GameMode().RunState() == RunState::ChoosingPawn; }, "the next pick", 120);
    }
};

void ShowTutorialRun(Driver& driver, Album& album) {
    driver.WaitForGame();
    App().Local<TutorialHold>().holdSteps = false;
    LessonPlayer play{driver, album};
    TutorialController& lessons = play.Lessons();
    // The lesson that hands out the first quests comes before these.
    lessons.SetFTUE_LaunchFirstQuest(TutorialState::Completed);
    UI_Tutorial& overlay = play.Overlay();

    // The names are compared with the active lesson's name as plain text, so they must match it
    // exactly, and the calls must follow the order in which the lessons come up.
    play.Picture("FTUE_RiggedCharacterSelection_1", *overlay.UI_tutorialHand, "1-first-pick");
    driver.Tap("Card 2");
    play.PressStart("FTUE_StartBattle_1", "2-first-battle");

    play.Picture("FTUE_RiggedCharacterSelection_2", *overlay.UI_tutorialHand, "3-second-pick");
    driver.Tap("Card 1");
    play.Picture("FTUE_PlacementTutorial", *overlay.WorldSpaceUI_tutorialHand, "4-placement");
    PawnsController& roster = *play.Game().GameMode().World().pawns;
    // Looked up only after the second card was tapped and the placement lesson began, because it
    // means whichever pawn spawned last at that moment.
    const Pawn& moved = *roster.LastSpawnedPawn();
    const GridSquare& free = *play.Game().GameMode().World().grid->GetSquare({1, 4});
    // Both ends are raised by the same 0.6, so that in the world the drag covers just the way from
    // the pawn to the square.
    driver.Drag(Battlefield::ScreenPoint(moved.Position() + Vector3(0, 0.6f, 0)),
                Battlefield::ScreenPoint(free.Position() + Vector3(0, 0.6f, 0)));
    play.PressStart("FTUE_StartBattle_2", "5-second-battle");

    play.Picture("FTUE_MergeTutorial", *overlay.UI_tutorialHand, "6-merge-pick");
    driver.Tap("Card 3");
    // The next pick is the first of a later run.
    play.Game().GameMode().CheatAddTotalLostRunsCompleted(1);
    play.PressStart("FTUE_StartBattle_3", "7-third-battle");

    play.WaitForLesson("FTUE_DuplicatesTutorial");
    // This lesson is recognised by its cut-out and not by a hand, which is why it does not go
    // through Picture.
    driver.WaitUntil([&] { return overlay.UI_focus->IsVisible(); }, "the cut-out");
    driver.Wait(0.3f);
    album.Take("8-three-alike");
    play.Picture("FTUE_TapPawn", *overlay.WorldSpaceUI_tutorialHand, "9-tap-a-unit");
}

const Registered<GalleryPage> tutorialRunPage({.name = "tutorial-run", .show = ShowTutorialRun, .startsGame = true});

} // namespace
