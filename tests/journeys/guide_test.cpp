#include "driver/guide.h"

#include <gmock/gmock.h>

#include "driver/on_screen.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "tutorial/tutorial.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/ui_tutorial.h"
#include "ui/kit/kit.h"
#include "ui/shell/ui_controller.h"

namespace {

// Points at a button until it is pressed; a careless one leaves its cut-out up.
class PointAtButton : public Tutorial {
public:
    bool CanStart() override { return true; }
    bool CanComplete() override { return pressed; }
    void ChangeToActive() override {
        TutorialUI().PlaceUIFocus(target->GetNode(), 460, 200);
        if (handAt) {
            TutorialUI().PlaceUIHand(*handAt);
        } else {
            TutorialUI().PlaceUIHand(handOn ? *handOn : target->GetNode());
        }
        target->onClick.AddListener(this, [this] { pressed = true; });
    }
    void ChangeToDone() override {
        if (!careless) TutorialUI().HideUIFocus();
        TutorialUI().HideUIHand();
        target->onClick.RemoveListeners(this);
    }
    void CheckStateOnLoad() override {}
    void Save() override {}

    Ref<KitButton> target;
    // Where the hand goes, if not on the button.
    Ref<Node> handOn;
    std::optional<Vector3> handAt;
    bool careless = false;
    bool pressed = false;
};

class GuideJourney : public testing::Test {
protected:
    GuideJourney() {
        driver.Launch();
        driver.WaitForGame();
        GameController::Current()->GameMode().SetRunState(RunState::Menu);
        driver.Wait(0.5f);
    }

    // A button over the menu and under the overlay, and a lesson that points at it.
    PointAtButton& Begin(const std::function<void(PointAtButton&)>& setUp = {}) {
        UIController& ui = *GameController::Current()->uiController;
        Node& page = AddRect(ui.GetNode(), "Screen", Place::Fill());
        page.SetSiblingIndex(ui.tutorial->GetNode().SiblingIndex());
        Node& content = Kit::SafeContent(page);
        KitButton& target = Kit::TextButton(content, "Target", Place::Center(Theme::button, {0, -300}), {"GO"});
        beside = AddRect(content, "Beside", Place::Center({200, 40}, {0, 0}));
        TutorialController& tutorial = *GameController::Current()->tutorial;
        auto& step = Node::Create("Lesson").Add<PointAtButton>();
        step.target = target;
        if (setUp) setUp(step);
        tutorial.tutorials = {step};
        App().Local<TutorialHold>().holdSteps = false;
        step.Initialize(tutorial);
        driver.Wait(0.5f);
        return step;
    }

    Driver driver;
    Guide guide{driver};
    Ref<Node> beside; // out of the cut-out, as a quest's bar is beside its claim button
};

TEST_F(GuideJourney, TapsWhereTheHandPointsUntilTheLessonEnds) {
    PointAtButton& step = Begin();
    ASSERT_TRUE(OnScreen::Guide().hand);
    EXPECT_TRUE(guide.Act());
    EXPECT_TRUE(step.pressed);
    driver.Wait(1);
    EXPECT_FALSE(guide.Act());
    EXPECT_NO_THROW(guide.Look());
    EXPECT_FALSE(OnScreen::Guide().Shows());
}

TEST_F(GuideJourney, AHandBesideItsButtonPressesTheCutOut) {
    // As a hand on a quest's bar points at the claim button beside it.
    PointAtButton& step = Begin([this](PointAtButton& lesson) { lesson.handOn = beside; });
    ASSERT_FALSE(OnScreen::Guide().focus->Contains(*OnScreen::Guide().hand));
    EXPECT_TRUE(guide.Act());
    EXPECT_TRUE(step.pressed);
}

TEST_F(GuideJourney, AHandOffScreenIsAFault) {
    Begin([](PointAtButton& lesson) { lesson.handAt = Vector3(1e5f, 1e5f, 0); });
    // It may be on its way there, so the guide gives it a few seconds first.
    const auto answer = [&] {
        for (int look = 0; look < 30; ++look) guide.Act();
    };
    EXPECT_THAT(answer, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("off screen")));
}

TEST_F(GuideJourney, ACutOutLeftUpAfterTheLessonIsAFault) {
    Begin([](PointAtButton& lesson) { lesson.careless = true; });
    guide.Act();
    driver.Wait(0.5f);
    EXPECT_THAT([&] { guide.Look(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("overlay stayed up")));
}

// Each step of the game is known by the name under which it is saved, which is the name that a run prints; the
// step's own name is taken too, and an unknown one is refused with the names there are.
TEST_F(GuideJourney, EachLessonIsKnownByTheNameItIsSavedUnder) {
    TutorialController& tutorial = *GameController::Current()->tutorial;
    ASSERT_FALSE(tutorial.tutorials.empty());
    for (const Ref<Tutorial>& step : tutorial.tutorials) {
        const std::string name = step->GetNode().Name();
        const std::vector<std::string> before = guide.Learnt();
        step->Save();
        std::vector<std::string> saved;
        std::ranges::copy_if(guide.Learnt(), std::back_inserter(saved),
                             [&](const std::string& lesson) { return std::ranges::count(before, lesson) == 0; });
        EXPECT_THAT(saved, testing::ElementsAre(Guide::SavedName(name))) << name;
        EXPECT_EQ(Guide::LessonNamed(name), Guide::SavedName(name));
        EXPECT_EQ(Guide::LessonNamed(Guide::SavedName(name)), Guide::SavedName(name));
    }
    EXPECT_THAT([] { Guide::LessonNamed("FTUE_Nowhere"); },
                testing::ThrowsMessage<std::invalid_argument>(
                    testing::AllOf(testing::HasSubstr("FTUE_Nowhere"), testing::HasSubstr("FTUE_QuestCompleted_2"))));
}

} // namespace
