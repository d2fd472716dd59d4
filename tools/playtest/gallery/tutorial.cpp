// The tutorial's guidance: the cut-out, the hands and the text, over the interface and over the field. A step of this
// page's own drives them, as a real step would.
#include "tutorial/tutorial.h"

#include "battle/grid/grid_square.h"
#include "battle/units/pawn.h"
#include "driver/battlefield.h"
#include "gallery/gallery.h"
#include "game/root/game_controller.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/ui_tutorial.h"
#include "ui/hud/battle_prep.h"
#include "ui/hud/ui_hud.h"
#include "ui/kit/kit.h"
#include "ui/shell/ui_controller.h"

namespace {

// Shows what it is given, and takes it all away at its end.
class GalleryStep : public Tutorial {
public:
    bool CanStart() override { return true; }
    // Guide sets the flag once its picture is taken, and that lets the step end.
    bool CanComplete() override { return finished; }
    // Calls `guide` without a test, so it has to be set before the step can become active.
    void ChangeToActive() override { guide(TutorialUI()); }
    // Hides all kinds of guidance, whichever the step showed, so that nothing stays for the next
    // picture.
    void ChangeToDone() override {
        TutorialUI().HideUIFocus();
        TutorialUI().HideUIHand();
        TutorialUI().HideText();
        TutorialUI().HideWorldspaceUIFocus();
        TutorialUI().HideWorldspaceHand();
    }
    void CheckStateOnLoad() override {}
    void Save() override {}

    std::function<void(UI_Tutorial&)> guide;
    bool finished = false;
};

// Runs one step from start to end around one picture. What `guide` refers to has to live until
// this returns.
void Guide(Driver& driver, Album& album, std::string_view caption, std::function<void(UI_Tutorial&)> guide) {
    TutorialController& controller = *GameController::Current()->tutorial;
    auto& step = Node::Create(std::string(caption)).Add<GalleryStep>();
    step.guide = std::move(guide);
    // Replaces the controller's whole list, so that no lesson of the game can start in place of
    // this step.
    controller.tutorials = {step};
    App().Local<TutorialHold>().holdSteps = false; // only this page's own step is left to start
    step.Initialize(controller);
    driver.Wait(1.2f);
    album.Take(caption);
    step.finished = true;
    // Time for the step to end and its guidance to go before the next call replaces the list.
    driver.Wait(0.6f);
}

void ShowTutorial(Driver& driver, Album& album) {
    using enum CardID;
    Battlefield field(driver);
    field.SetOut({.units = {{C_Knight, Team::Player, {1, 2}},
                            {C_Ranger, Team::Player, {2, 4}},
                            {U_Grunt, Team::Enemy, {5, 2}},
                            {E_Orc, Team::Enemy, {6, 4}}}});

    // The battle preparation's own button, which the field set out above shows.
    Node& start =
        GameController::Current()->uiController->hud->battlePrepUI->startBattleButton->enabledButton->GetNode();
    driver.Wait(0.5f);

    Guide(driver, album, "button", [&start](UI_Tutorial& ui) {
        // The cut-out is larger than the button by 60 in width and 50 in height, which leaves a
        // rim around it.
        ui.PlaceUIFocus(start, Theme::largeButton.x + 60, Theme::largeButton.y + 50);
        ui.PlaceUIHand(start);
        ui.ShowText("Press to start the battle!", 0, -330);
    });

    // The field was set out with the knight on {1, 2}, so the square has a pawn to point at.
    Pawn& knight = *field.Square({1, 2}).OccupyingPawn();
    Node& target = field.Square({3, 3}).GetNode();
    Guide(driver, album, "drag", [&](UI_Tutorial& ui) {
        // The midpoint between two opposite corner squares is the centre of the player's half,
        // columns 0 to 3 and rows 0 to 5.
        const Vector3 half = (field.Square({0, 0}).Position() + field.Square({3, 5}).Position()) / 2.0f;
        // Four columns by six rows, each with 0.3 of a square to spare. The factor 100 turns the
        // field's units into those of the cut-out.
        ui.PlaceWorldspaceFocus(half, 4.3f * GridSquare::size * 100, 6.3f * GridSquare::size * 100);
        ui.PlaceWorldspaceHandMoving(*knight.headLocation, target);
        ui.ShowText("Freely position your Hero", 0, 520);
    });

    GridSquare& square = field.Square({2, 4});
    Pawn& ranger = *square.OccupyingPawn();
    Guide(driver, album, "tap", [&](UI_Tutorial& ui) {
        // Moved up by 0.35 of a square because the bar is over the unit. With a height of 1.65
        // squares, the cut-out reaches from 0.475 below the square's centre to 1.175 above it.
        const Vector3 unitAndBar = square.Position() + Vector3(0, 0.35f * GridSquare::size, 0);
        ui.PlaceWorldspaceFocus(unitAndBar, GridSquare::size * 115, GridSquare::size * 165);
        ui.PlaceWorldspaceHand(*ranger.headLocation, 0.5f);
        ui.ShowText("Tap your hero to see its strength", 0, 520);
    });
}

const Registered<GalleryPage> tutorialPage({.name = "tutorial", .show = ShowTutorial, .startsGame = true});

} // namespace
