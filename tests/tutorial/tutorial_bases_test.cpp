/*
 * Runs the base classes of tutorial steps through small concrete steps whose conditions the tests
 * control. Add registers such a step with the controller, after which a test either begins and
 * ends it by hand or lets a frame start it. Most results are read from the overlay, whose focus,
 * hand and text bubble the steps share, so a step that ends must leave nothing of its own there.
 */
#include "tutorial/tutorial_bases.h"

#include <gmock/gmock.h>

#include "battle/units/pawns_controller.h"
#include "battle/world/world_controller.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/game_test.h"
#include "modes/quests/campaign_quest_controller.h"
#include "modes/quests/quest_system.h"
#include "modes/sandbox/sandbox.h"
#include "support/logged_errors.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/tutorial_focus.h"
#include "tutorial/tutorial_hand.h"
#include "tutorial/ui_tutorial.h"
#include "ui/shell/ui_controller.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Both conditions start out false, so the controller does not start the step by itself and a test
// has to call Begin. The empty overrides keep the step apart from saved progress.
template <class Base>
class PlainStep : public Base {
public:
    bool CanStart() override { return canStart; }
    bool CanComplete() override { return canComplete; }
    void CheckStateOnLoad() override {}
    void Save() override {}

    bool canStart = false;
    bool canComplete = false;
};

// Can start from its first frame, and leaves CanComplete to the base, since the test is about how
// that base ends.
class FirstQuests : public FTUE_BaseStartQuests {
public:
    bool CanStart() override { return true; }
    void CheckStateOnLoad() override {}
    void Save() override {}
};

class TutorialBasesTest : public GameTest {
protected:
    TutorialBasesTest() { ownTutorialSteps = true; }

    // Base serves to pick the default type: Add<FTUE_BaseStartQuests, FirstQuests>() creates a
    // FirstQuests. The reference has the created type, so a test can reach its fields.
    template <class Base, class Made = PlainStep<Base>>
    Made& Add() {
        auto& step = Node::Create("Step").Add<Made>();
        game->Tutorial().tutorials.emplace_back(step);
        step.Initialize(game->Tutorial());
        return step;
    }

    UI_Tutorial& Overlay() { return *game->UI().tutorial; }
};

TEST_F(TutorialBasesTest, ARiggedSelectionEndedBeforeItsCardsShowLeavesNoGuidanceBehind) {
    auto& step = Add<FTUE_BaseRiggedCharacterSelection>();
    game->Tutorial().Begin(&step);
    // No frame passes between Begin and End, so the step ends while its guidance is still waiting
    // for the cards.
    game->Tutorial().End();
    // Past the cards' spin and reveal, when the wait would have shown the guidance.
    Run(8);
    EXPECT_FALSE(Overlay().UI_focus->GetNode().IsActiveSelf());
    EXPECT_FALSE(Overlay().UI_tutorialHand->GetNode().IsActiveSelf());
    EXPECT_FALSE(Overlay().UI_textTransform->GetNode().IsActiveSelf());

    // The counterpart: a step left running does show its guidance within the same eight seconds,
    // which proves that the wait above was long enough.
    auto& shown = Add<FTUE_BaseRiggedCharacterSelection>();
    game->Tutorial().Begin(&shown);
    Run(8);
    EXPECT_TRUE(Overlay().UI_focus->IsVisible());
    EXPECT_EQ(Overlay().UI_text->GetText(), shown.settings.textContent);
}

TEST_F(TutorialBasesTest, AStepThatLeavesItsConditionsToABaseNeverStarts) {
    auto& press = Add<FTUE_BasePressButton>();
    // The qualified name bypasses the override in PlainStep and runs the base's own version.
    EXPECT_FALSE(press.FTUE_BasePressButton::CanStart());
    // Taking the message also keeps it from failing the test at its end.
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("BasePressButtonTutorial: CanStart is not implemented")));
    auto& rigged = Add<FTUE_BaseRiggedCharacterSelection>();
    EXPECT_THROW(rigged.FTUE_BaseRiggedCharacterSelection::CanComplete(), std::logic_error);
}

TEST_F(TutorialBasesTest, TheFirstStepPutsInTheTutorialsQuestsAndEndsAtOnce) {
    QuestState lesson;
    lesson.questID = QuestID::GatherMC;
    lesson.goal = 3;
    lesson.isTutorial = true;
    auto& step = Add<FTUE_BaseStartQuests, FirstQuests>();
    // Set after Add has initialized the step but before the first frame, which starts it.
    step.settings.states = {lesson};
    Step();
    EXPECT_TRUE(game->Tutorial().IsActive());
    // The first frame began the step, and this one ends it, with nothing done by a player in
    // between.
    Step();
    EXPECT_FALSE(game->Tutorial().IsActive());
    ASSERT_EQ(game->Quests().Campaign().ActiveQuests().size(), 1u);
    EXPECT_TRUE(game->Quests().Campaign().ActiveQuests().front().isTutorial);
    EXPECT_EQ(step.CurrentState(), Tutorial::State::Done);
}

TEST_F(TutorialBasesTest, TheStartButtonIsPointedAtOnlyWhileAUnitStandsOnTheField) {
    Sandbox& field = Sandbox::Install(Root());
    auto& step = Add<FTUE_StartBattleBase>();
    step.button = AddRect<Button>(game->UI().GetNode(), "Start", Place::Center({300, 120}));
    TutorialHandPress& hand = *Overlay().UI_tutorialHand;
    game->Tutorial().Begin(&step);
    Step();
    // The step is running, but with an empty field the hand stays away.
    EXPECT_FALSE(hand.GetNode().IsActiveSelf());

    field.AddPlayer(CardID::C_Knight, {0, 0});
    // No frame runs before the checks, so the step has to react within these calls.
    game->World().pawns->UpdatePowers();
    EXPECT_EQ(hand.CurrentState(), TutorialHand::TutorialHandState::BecomingVisible);
    EXPECT_TRUE(Overlay().UI_focus->IsVisible());

    game->World().pawns->ClearAll();
    game->World().pawns->UpdatePowers();
    // Hiding takes time, so the hand and the focus are checked for having begun to leave, not for
    // being gone.
    EXPECT_EQ(hand.CurrentState(), TutorialHand::TutorialHandState::BecomingHidden);
    EXPECT_EQ(Overlay().UI_focus->CurrentState(), TutorialFocus::FocusState::FadeOut);

    game->Tutorial().End();
    // A unit on the field would bring the hand back if the ended step still listened. No frame has
    // passed since, so the hand is still in the state it had.
    field.AddPlayer(CardID::C_Knight, {0, 0});
    game->World().pawns->UpdatePowers();
    EXPECT_EQ(hand.CurrentState(), TutorialHand::TutorialHandState::BecomingHidden);
}

// The battle preparation puts its button under the bench or under the header, depending on the screen.
TEST_F(TutorialBasesTest, TheStartButtonsTextSitsBesideTheButtonAndPointsAtItWhereverItIs) {
    Sandbox& field = Sandbox::Install(Root());
    field.AddPlayer(CardID::C_Knight, {0, 0});
    auto& step = Add<FTUE_StartBattleBase>();
    step.pressButtonSettings.useText = true;
    // The same position serves for both edges, so the side on which the bubble stands has to
    // follow from the button.
    step.pressButtonSettings.textPosition = {0, -420};
    UI_Tutorial& overlay = Overlay();
    for (const Vector2 edge : {Anchor::top, Anchor::bottom}) {
        SCOPED_TRACE(edge.y);
        // The offset points into the screen: 250 down from the top edge, where y is 1, or 250 up
        // from the bottom one. The button must be set before Begin.
        step.button =
            AddRect<Button>(game->UI().GetNode(), "Start", Place::At(edge, {0, edge.y == 1 ? -250 : 250}, {500, 150}));
        game->Tutorial().Begin(&step);
        Step();
        const float buttonY = step.button->GetNode().Position().y;
        // Corner 1 lies on the bubble's top edge and corner 0 on its bottom edge.
        const std::array<Vector3, 4> bubble = overlay.UI_textTransform->WorldCorners();
        const float tailY = overlay.UI_textTail->GetNode().Position().y;
        if (edge.y == 1) {
            EXPECT_LT(bubble[1].y, buttonY);
            EXPECT_NEAR(tailY, bubble[1].y, 0.05f); // on the bubble's top edge, towards the button
        } else {
            EXPECT_GT(bubble[0].y, buttonY);
            EXPECT_NEAR(tailY, bubble[0].y, 0.05f);
        }
        game->Tutorial().End();
        // The step is begun again in the next round, so the old button goes first, with a frame
        // for its removal.
        step.button->GetNode().Destroy();
        Step();
    }
}

} // namespace
