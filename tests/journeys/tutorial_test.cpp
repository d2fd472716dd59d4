/*
 * Runs a small tutorial step through the real controller and overlay, to show that the overlay
 * lets a tap through to the button pointed at and stops one elsewhere. The test builds a page with
 * two buttons, makes the step the controller's whole list and releases the hold on steps. A press
 * on the target sets a flag, the controller sees the step as complete, and the second button works
 * again.
 */
#include "tutorial/tutorial.h"

#include <gmock/gmock.h>

#include "driver/driver.h"
#include "driver/on_screen.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/ui_tutorial.h"
#include "ui/kit/kit.h"
#include "ui/shell/ui_controller.h"

namespace {

// Points at one button until it is pressed.
class PressStep : public Tutorial {
public:
    bool CanStart() override { return true; }
    bool CanComplete() override { return pressed; }
    // The listener is registered under this step, so that ChangeToDone can remove it by the same
    // key and leave other listeners on the button alone.
    void ChangeToActive() override {
        TutorialUI().PlaceUIFocus(target->GetNode(), 460, 200);
        TutorialUI().PlaceUIHand(target->GetNode());
        TutorialUI().ShowText("Press here", 0, 300);
        target->onClick.AddListener(this, [this] { pressed = true; });
    }
    // Undoes everything ChangeToActive put up. A focus left behind would go on swallowing taps
    // after the step.
    void ChangeToDone() override {
        TutorialUI().HideUIFocus();
        TutorialUI().HideUIHand();
        TutorialUI().HideText();
        target->onClick.RemoveListeners(this);
    }
    void CheckStateOnLoad() override {}
    void Save() override {}

    Ref<KitButton> target;
    bool pressed = false;
};

class TutorialJourney : public testing::Test {
protected:
    // In the menu, where no page covers the screen that the step points at.
    TutorialJourney() {
        // The launch comes first, since GameController::Current() is dereferenced two lines on.
        driver.Launch();
        driver.WaitForGame();
        GameController::Current()->GameMode().SetRunState(RunState::Menu);
        driver.Wait(0.5f);
    }

    Driver driver;
};

TEST_F(TutorialJourney, OnlyThePointedAtButtonTakesATapWhileTheStepRuns) {
    // Over the menu's tabs and under the tutorial's overlay.
    UIController& ui = *GameController::Current()->uiController;
    Node& page = AddRect(ui.GetNode(), "Screen", Place::Fill());
    // Taking the tutorial's own sibling index slips the page in just beneath it, so the overlay is
    // drawn over the buttons and can block them.
    page.SetSiblingIndex(ui.tutorial->GetNode().SiblingIndex());
    Node& screen = Kit::SafeContent(page);
    KitButton& target = Kit::TextButton(screen, "Target", Place::Center(Theme::button, {0, -300}), {"GO"});
    KitButton& elsewhere = Kit::TextButton(screen, "Elsewhere", Place::Center(Theme::button, {0, 300}), {"NO"});
    int elsewherePresses = 0;
    elsewhere.onClick.AddListener(&elsewhere, [&] { ++elsewherePresses; });
    driver.Wait(0.5f);
    // Measured before the step starts, while the button can still be aimed at by name. Later the
    // tap goes to this spot, whatever covers it.
    const Vector2 elsewhereAt = *OnScreen::Aim("Elsewhere").position;

    TutorialController& tutorial = *GameController::Current()->tutorial;
    auto& step = Node::Create("Press").Add<PressStep>();
    step.target = target;
    tutorial.tutorials = {step};
    App().Local<TutorialHold>().holdSteps = false;
    // Target and list are set by now; activating the step without a target would fail.
    step.Initialize(tutorial);
    driver.Wait(0.5f);
    EXPECT_TRUE(tutorial.IsActive());
    EXPECT_FALSE(OnScreen::CanTap("Elsewhere"));
    EXPECT_TRUE(OnScreen::ShowsText("Press here"));

    driver.Tap(elsewhereAt);
    driver.Wait(0.6f);
    EXPECT_EQ(elsewherePresses, 0);
    EXPECT_TRUE(tutorial.IsActive());

    driver.Tap("Target");
    driver.Wait(0.6f);
    EXPECT_FALSE(tutorial.IsActive());
    EXPECT_FALSE(OnScreen::ShowsText("Press here"));
    driver.Tap("Elsewhere");
    driver.Wait(0.6f);
    EXPECT_EQ(elsewherePresses, 1);
}

} // namespace
