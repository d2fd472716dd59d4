/*
 * Checks how the tutorial controller chooses, runs, ends, saves and reports steps, and what it
 * tells the rest of the game meanwhile. AddStep appends a scripted step to the controller's list,
 * where the position decides who goes first; a test then sets the step's conditions and advances
 * frames for the controller to act on them. Saved progress lives in the controller, and a step
 * reaches it through a getter and a setter, so a step added after a relaunch finds what an earlier
 * one has saved. The quest tests add campaign quests, whose claims the running step can hold back.
 */
#include "tutorial/tutorial_controller.h"

#include <gmock/gmock.h>

#include "economy/economy_gates.h"
#include "game/game_test.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/game_settings.h"
#include "modes/quests/campaign_quest_controller.h"
#include "modes/quests/quest_system.h"
#include "screens/battle_pass/battle_pass_pages.h"
#include "screens/prompts/join_discord_page.h"
#include "tutorial/tutorial.h"
#include "tutorial/tutorial_settings.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/shell/settings_menu.h"
#include "ui/shell/ui_controller.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A step that does what the test says, and keeps its saved state in the field it is given.
class TestStep : public Tutorial {
public:
    using Getter = TutorialState (TutorialController::*)() const;
    using Setter = void (TutorialController::*)(TutorialState);

    bool CanStart() override { return canStart; }
    bool CanComplete() override { return canComplete; }
    void ChangeToActive() override { transitions.push_back("active"); }
    void ChangeToDone() override {
        transitions.push_back("done");
        // Records whether the step still blocks while it is being ended, which cannot be seen from
        // outside once the frame is over.
        gatesDuringEnd = Controller().IsTutorialBlockingElement(Element::Quests);
    }
    void CheckStateOnLoad() override {
        // IsCompleted accepts Ignored as well, so a step that was skipped in an earlier launch
        // also loads as done.
        if (TutorialController::IsCompleted((Controller().*get)())) currentState = State::Done;
    }
    // Writes Completed whatever led here, so a step that is ignored is saved as completed too.
    void Save() override { (Controller().*set)(TutorialState::Completed); }

    // Steps that keep this default pair share one saved state. Tests that need two independent
    // steps pass other pairs to AddStep.
    Getter get = &TutorialController::FTUE_TapPawn;
    Setter set = &TutorialController::SetFTUE_TapPawn;
    bool canStart = false;
    bool canComplete = false;
    bool gatesDuringEnd = false;
    std::vector<std::string> transitions;
};

class TutorialTest : public GameTest {
protected:
    TutorialTest() { ownTutorialSteps = true; }

    TutorialController& Controller() { return game->Tutorial(); }

    TestStep& AddStep(std::string name, TestStep::Getter get = &TutorialController::FTUE_TapPawn,
                      TestStep::Setter set = &TutorialController::SetFTUE_TapPawn) {
        auto& step = Node::Create(std::move(name)).Add<TestStep>();
        // Read back from the node, because the parameter has been moved from.
        step.analyticsName = step.GetNode().Name();
        // The accessors must be set before Initialize, which reads the saved state through them.
        step.get = get;
        step.set = set;
        Controller().tutorials.emplace_back(step);
        step.Initialize(Controller());
        return step;
    }

    bool IsSaved() { return game->SaveGame().HasKey("TutorialController"); }

    // Empties the whole product log: lines about other things are dropped, not kept for a later
    // call.
    std::vector<std::string> TakeTutorialEvents() {
        std::vector<std::string> events;
        for (const std::string& line : platform.productLog.TakeLines()) {
            if (line.starts_with("event Tutorial_")) events.push_back(line);
        }
        return events;
    }
};

TEST_F(TutorialTest, AFreshInstallWritesNothingUntilItsFirstStepEnds) {
    EXPECT_FALSE(Controller().IsActive());
    EXPECT_EQ(Controller().CurrentActiveTutrorial(), "No Tutorial Active");
    EXPECT_EQ(Controller().State(), TutorialControllerState());
    Root().SaveData();
    EXPECT_FALSE(IsSaved());

    TestStep& step = AddStep("Tap");
    step.canStart = true;
    // The step is running after this frame, but a start alone is not worth a save.
    Step();
    Root().SaveData();
    EXPECT_FALSE(IsSaved());

    step.canComplete = true;
    Step();
    Root().SaveData();
    EXPECT_TRUE(IsSaved());
    EXPECT_EQ(Controller().FTUE_TapPawn(), TutorialState::Completed);

    Relaunch();
    EXPECT_EQ(Controller().FTUE_TapPawn(), TutorialState::Completed);
    // The new game has none of the test's steps, so the step is added again. It finds its state
    // completed and is done from the outset, and being able to start changes nothing.
    TestStep& again = AddStep("Tap");
    again.canStart = true;
    Step(3);
    EXPECT_EQ(again.CurrentState(), Tutorial::State::Done);
    // Loading as done calls neither of the step's two transitions.
    EXPECT_THAT(again.transitions, IsEmpty());
}

TEST_F(TutorialTest, OneStepRunsAtATimeAndTheEarlierInTheListGoesFirst) {
    TestStep& first = AddStep("First", &TutorialController::FTUE_BattlePass, &TutorialController::SetFTUE_BattlePass);
    TestStep& second = AddStep("Second", &TutorialController::FTUE_ShopUnlock, &TutorialController::SetFTUE_ShopUnlock);
    int changes = 0;
    Controller().onTutorialChanged.AddListener(game.Get(), [&] { ++changes; });
    // Drops what the launch has logged, so that the list below starts with these two steps.
    TakeTutorialEvents();

    first.canStart = second.canStart = true;
    Step(3);
    EXPECT_EQ(Controller().CurrentTutorial(), &first);
    EXPECT_EQ(Controller().CurrentActiveTutrorial(), "First");
    EXPECT_EQ(second.CurrentState(), Tutorial::State::NotActive);
    // Begin does not replace a running step, even when it is called directly.
    Controller().Begin(&second);
    EXPECT_EQ(Controller().CurrentTutorial(), &first);

    first.canComplete = true;
    // This frame ends the first step, and the second begins in the next one, so there is a frame
    // without a step between them.
    Step();
    EXPECT_EQ(Controller().FTUE_BattlePass(), TutorialState::Completed);
    EXPECT_EQ(Controller().FTUE_ShopUnlock(), TutorialState::NotStarted);
    Step();
    EXPECT_EQ(Controller().CurrentTutorial(), &second);
    EXPECT_THAT(first.transitions, ElementsAre("active", "done"));
    // The first step's start, its end and the second step's start make three.
    EXPECT_EQ(changes, 3);
    EXPECT_THAT(TakeTutorialEvents(),
                ElementsAre("event Tutorial_Begin Version_2=First_1", "event Tutorial_Complete Version_2=First_1",
                            "event Tutorial_Begin Version_2=Second_1"));

    Controller().End();
    // A second End finds no step and raises no event: the count goes from 3 to 4, not to 5.
    Controller().End();
    EXPECT_FALSE(Controller().IsActive());
    EXPECT_EQ(changes, 4);
}

TEST_F(TutorialTest, NoStepStartsWhileTheSettingsAreOpen) {
    game->GameMode().SetRunState(RunState::Menu);
    Step();
    UI_SettingsMenu& settings = *game->UI().settingsMenu;
    settings.AnimatorToggleIsOpen();
    ASSERT_TRUE(settings.IsOpened());
    TestStep& step = AddStep("Waiting");
    step.canStart = true;
    // Several frames, to show that the step is held back and not merely late.
    Step(3);
    EXPECT_FALSE(Controller().IsActive());

    settings.AnimatorCloseIsOpen();
    // One frame is enough once the menu closes. The step was not dropped while it waited.
    Step();
    EXPECT_EQ(Controller().CurrentTutorial(), &step);
}

// The page asked for behind another shows at its next look, a moment after that one has closed. A step that waits for
// no page to show must not begin in that moment, or the page would cover its guidance.
TEST_F(TutorialTest, NoStepStartsBetweenOnePageClosingAndTheNextShowing) {
    game->GameMode().SetRunState(RunState::Menu);
    Step();
    TestStep& step = AddStep("WhenNoPageShows");
    UIPageController& pages = game->UIPages();
    pages.OpenJoinDiscord();
    Step();
    ASSERT_TRUE(pages.joinDiscord->IsVisible());
    // Asked for while the other page is still open, so this one has to wait for its turn.
    pages.OpenBuyBattlePass(false);
    pages.joinDiscord->Close();
    for (int frame = 0; frame < 60 && !pages.buyBattlePass->IsVisible(); ++frame) {
        // Worked out anew before each frame. If IsShowingPage were false for one frame between the
        // two pages, the step would start in it and the check below would name that frame.
        step.canStart = !pages.IsShowingPage();
        Step();
        ASSERT_FALSE(Controller().IsActive()) << "at frame " << frame;
    }
    // Tells the two ends of the loop apart: the page has shown, and the 60 frames did not simply
    // run out.
    EXPECT_TRUE(pages.buyBattlePass->IsVisible());
}

TEST_F(TutorialTest, TheGatesAnswerOnlyForTheRunningStep) {
    game->GameMode().SetRunState(RunState::Menu);
    TestStep& step = AddStep("Gate");
    step.blockedElements = {Element::Quests, Element::InputSystem};
    step.hiddenElements = {Element::BattlePrepUI};
    step.pausesGameplay = true;
    // In order: quests blocked, battle preparation blocked, battle preparation hidden, gameplay
    // paused, menu free. The last is the opposite of the others, true while no step runs.
    const auto gates = [&] {
        return std::vector<bool>{Controller().IsTutorialBlockingElement(Element::Quests),
                                 Controller().IsTutorialBlockingElement(Element::BattlePrepUI),
                                 Controller().IsTutorialHidingElement(Element::BattlePrepUI),
                                 Controller().IsTutorialPausingGameplay(), EconomyGates::IsFreeInMenu(*game)};
    };
    // The step already carries its lists, but they have no effect before it starts.
    EXPECT_THAT(gates(), ElementsAre(false, false, false, false, true));

    step.canStart = true;
    Step();
    // The second answer stays false because hiding an element does not also block it.
    EXPECT_THAT(gates(), ElementsAre(true, false, true, true, false));

    step.canComplete = true;
    Step();
    // The gates still hold while the step's own ending runs, and open after it.
    EXPECT_TRUE(step.gatesDuringEnd);
    EXPECT_THAT(gates(), ElementsAre(false, false, false, false, true));
}

TEST_F(TutorialTest, ThePlacementStateHasBothSpellingsAndIgnoredCountsAsDone) {
    Controller().SetFTUE_PlacementTutorial(TutorialState::Ignored);
    Relaunch();
    // Both spellings read the same saved value, so code that uses either sees the same progress.
    EXPECT_EQ(Controller().FTEU_PlacementTutorial(), TutorialState::Ignored);
    EXPECT_EQ(Controller().FTUE_PlacementTutorial(), TutorialState::Ignored);
    TestStep& placement = AddStep("Placement", &TutorialController::FTUE_PlacementTutorial,
                                  &TutorialController::SetFTUE_PlacementTutorial);
    // Done right after it was added, without a frame, because the saved state is read during
    // Initialize.
    EXPECT_EQ(placement.CurrentState(), Tutorial::State::Done);

    EXPECT_FALSE(TutorialController::IsCompleted(TutorialState::NotStarted));
    EXPECT_TRUE(TutorialController::IsCompleted(TutorialState::Completed));
    EXPECT_TRUE(TutorialController::IsNotCompleted(TutorialState::NotStarted));
    EXPECT_FALSE(TutorialController::IsNotCompleted(TutorialState::Ignored));
    EXPECT_FALSE(EconomyGates::IsDone(*game, EconomyGates::Lesson::TapPawn));
    Controller().SetFTUE_TapPawn(TutorialState::Ignored);
    // For an ignored lesson the two economy questions differ: IsDone says yes and IsCompleted says
    // no. The controller's own IsCompleted agrees with IsDone here, so the functions cannot be
    // swapped for one another.
    EXPECT_TRUE(EconomyGates::IsDone(*game, EconomyGates::Lesson::TapPawn));
    EXPECT_FALSE(EconomyGates::IsCompleted(*game, EconomyGates::Lesson::TapPawn));
}

TEST_F(TutorialTest, OnlyTheExceptionCardIsFreeWhileThereIsOne) {
    struct Case {
        CardID exception;
        CardID asked;
        bool blocked;
    };
    // INVALID as the exception means that there is none, and nothing is blocked. With C_Knight as
    // the exception, R_Witch is blocked, and so is a question about INVALID.
    for (const auto& [exception, asked, blocked] :
         {Case{CardID::INVALID, CardID::C_Knight, false}, Case{CardID::INVALID, CardID::INVALID, false},
          Case{CardID::C_Knight, CardID::C_Knight, false}, Case{CardID::C_Knight, CardID::R_Witch, true},
          Case{CardID::C_Knight, CardID::INVALID, true}}) {
        Controller().SetCardException(exception);
        EXPECT_EQ(Controller().IsCardBlockedByTutorial(asked), blocked) << EnumName(exception) << EnumName(asked);
    }
    Controller().ResetCardException();
    EXPECT_FALSE(Controller().IsCardBlockedByTutorial(CardID::R_Witch));
}

TEST_F(TutorialTest, AStepsAnalyticsNameEndsInItsOrderUnlessThatIsNegative) {
    TestStep& step = AddStep("Named");
    step.analyticsName = "DefaultName";
    // A step's order is 1 unless it is set. Zero is still written out, and a negative order leaves
    // the name bare.
    EXPECT_EQ(step.AnalyticsName(), "DefaultName_1");
    step.tutorialOrder = 0;
    EXPECT_EQ(step.AnalyticsName(), "DefaultName_0");
    step.tutorialOrder = -1;
    EXPECT_EQ(step.AnalyticsName(), "DefaultName");

    // Saves the state without running the step, so neither transition is recorded.
    step.Ignore();
    EXPECT_EQ(Controller().FTUE_TapPawn(), TutorialState::Completed);
    EXPECT_THAT(step.transitions, IsEmpty());
}

class TutorialQuestsTest : public TutorialTest {
protected:
    CampaignQuestController& Campaign() { return game->Quests().Campaign(); }

    // With a goal of 0 there is no progress to make first, so in these tests a refused claim comes
    // from a gate.
    static QuestState Lesson(QuestID id) {
        QuestState quest;
        quest.questID = id;
        quest.goal = 0;
        quest.isTutorial = true;
        quest.reward = {RewardType::Currency_Medium, 1};
        return quest;
    }
};

TEST_F(TutorialQuestsTest, AStepHoldsBackClaimsAndOnlyTheFirstTutorialQuestMayBeClaimed) {
    // These settings decide which quest counts as the first one. Both active quests are marked as
    // tutorial quests, so that mark alone does not let a claim through.
    game->GameSettings().tutorialSettings->firstQuest.states = {Lesson(QuestID::GatherMC)};
    Campaign().OverrideActiveQuests({Lesson(QuestID::GatherMC), Lesson(QuestID::WinBattles)});
    TestStep& step = AddStep("Claim");
    step.canStart = true;
    step.blockedElements = {Element::OtherThanFirstTutorialQuest};
    Step();

    EXPECT_FALSE(Campaign().TryCompleteQuest(QuestID::WinBattles, nullptr));
    EXPECT_TRUE(Campaign().TryCompleteQuest(QuestID::GatherMC, nullptr));
    // The lists are changed while the step runs and apply at the next claim, without a frame or a
    // new start.
    step.blockedElements = {Element::Quests};
    EXPECT_FALSE(Campaign().TryCompleteQuest(QuestID::WinBattles, nullptr));
    step.blockedElements = {};
    // The same claim goes through once the list is empty, which shows that the step caused both
    // refusals.
    EXPECT_TRUE(Campaign().TryCompleteQuest(QuestID::WinBattles, nullptr));
}

TEST_F(TutorialQuestsTest, TheNormalQuestsWaitForTheFirstQuestStep) {
    Campaign().OverrideActiveQuests({Lesson(QuestID::GatherMC)});
    EXPECT_TRUE(Campaign().TryCompleteQuest(QuestID::GatherMC, nullptr));
    // No new quests follow while the first quest's step is not completed.
    EXPECT_THAT(Campaign().ActiveQuests(), IsEmpty());

    Controller().SetFTUE_LaunchFirstQuest(TutorialState::Completed);
    // The list was left empty above, so the quest is put in again for the same claim, now with the
    // step completed.
    Campaign().OverrideActiveQuests({Lesson(QuestID::GatherMC)});
    EXPECT_TRUE(Campaign().TryCompleteQuest(QuestID::GatherMC, nullptr));
    // This time the claim is followed by new quests.
    EXPECT_FALSE(Campaign().ActiveQuests().empty());
}

} // namespace
