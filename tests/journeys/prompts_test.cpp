/*
 * Drives the launched game through its prompts: yes/no questions, a queue of gifts, the invite
 * page with the reminder request behind it, and a timed info bubble. The fixture first picks a
 * hero, so each test starts on a screen free of the selection page. Answers and claims append
 * short strings to one shared list, which lets a test check their order and that none arrived
 * twice. The tap helpers wait after tapping, so that a page can finish opening or closing before
 * the next check.
 */
#include <gmock/gmock.h>

#include "battle/presentation/character.h"
#include "driver/driver.h"
#include "driver/on_screen.h"
#include "game/notifications/game_notification_controller.h"
#include "game/root/game_controller.h"
#include "screens/prompts/generic_interaction_ui.h"
#include "screens/prompts/generic_question_page.h"
#include "screens/prompts/join_discord_page.h"
#include "screens/widgets/info_pop_up.h"
#include "ui/kit/kit.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/pick/character_selection_page.h"
#include "ui/shell/ui_controller.h"

namespace {

class PromptJourney : public testing::Test {
protected:
    // The run that a new game starts with offers heroes first.
    PromptJourney() {
        driver.Launch();
        driver.WaitForGame();
        // Pages() dereferences the current GameController, so it may be used only after the launch
        // and the wait above.
        const UIPage_CharacterSelection& pick = *Pages().characterSelection;
        driver.WaitUntil([&] { return pick.IsVisible() && pick.CanClaimCharacter(); }, "the heroes to be offered");
        driver.Tap("Card 1");
        driver.Wait(1);
    }

    static UIPageController& Pages() { return *GameController::Current()->uiController->uiPages; }

    void Ask(const GenericQuestion& question) {
        // The reply lands in `heard` rather than in a return value, so a question that is dropped
        // or answered twice shows up as a missing or an extra entry.
        Pages().AskQuestion({question, [this](bool yes) { heard.emplace_back(yes ? "yes" : "no"); }});
        driver.Wait(0.6f);
    }

    void Press(std::string_view name) {
        driver.Tap(name);
        driver.Wait(0.7f);
    }

    void PressOutside() {
        driver.Tap(Vector2(270, 1050));
        driver.Wait(0.7f);
    }

    Delegate<> Note(std::string text) {
        // The text is captured by value because callers pass temporaries such as "+" + name, which
        // are gone by the time the delegate runs.
        return [this, text] { heard.push_back(text); };
    }

    Driver driver;
    std::vector<std::string> heard;
};

TEST_F(PromptJourney, AQuestionRepliesOnceAndASecondIsDropped) {
    GenericQuestion question;
    Ask({question, "First?", {}});
    // Asked while the first is still open. It is neither shown nor kept for later: its reply never
    // reaches `heard`.
    Ask({question, "Second?", {}});
    PressOutside();
    EXPECT_TRUE(OnScreen::ShowsText("First?"));
    EXPECT_FALSE(OnScreen::CanTap("Close"));

    // The clicks call the page directly instead of tapping the screen, so the later ones reach it
    // even while it is closing. One "yes" in the list proves that the first click settled the
    // answer.
    Pages().askQuestion->ClickPositive();
    EXPECT_FALSE(OnScreen::CanTap("Later"));
    Pages().askQuestion->ClickPositive();
    Pages().askQuestion->ClickBackground();
    driver.Wait(1);
    EXPECT_THAT(heard, testing::ElementsAre("yes"));
    EXPECT_FALSE(Pages().IsShowingPage());
}

TEST_F(PromptJourney, TheCrossAndTheBackgroundAnswerAsTheQuestionSays) {
    GenericQuestion question;
    // With the negative button hidden, "no" can come only from the cross and "yes" only from the
    // background, which tells the two click actions apart.
    question.answerNegative = GenericQuestion::AnswerNegative::None_HideIt;
    question.closeClickAction = GenericQuestion::ClickAction::Negative;
    question.backgroundClickAction = GenericQuestion::ClickAction::Positive;
    Ask(question);
    EXPECT_FALSE(OnScreen::CanTap("Negative"));
    Press("Close");
    Ask(question);
    PressOutside();
    Ask({});
    Press("Later");
    EXPECT_THAT(heard, testing::ElementsAre("no", "yes", "no"));
}

TEST_F(PromptJourney, AHeroSitsOnItsOwnQuestionOnly) {
    const Node& socket = *Pages().askQuestion->characterSocket;
    GenericQuestion question;
    question.character = CardID{CardRelatives::IDS_BASE_COMMON};
    Ask(question);
    ASSERT_TRUE(socket.GetInChildren<Character>());
    EXPECT_TRUE(socket.GetInChildren<Character>()->animator->GetBool("Sit"));
    Press("Ok");

    // Answered in the same frame as it is asked, before the page has had time to open. The next
    // question must still find the socket empty.
    Pages().AskQuestion(question);
    Pages().askQuestion->ClickPositive();
    driver.Wait(1);
    Ask({});
    EXPECT_FALSE(socket.GetInChildren<Character>());
}

TEST_F(PromptJourney, InteractionsQueueOverAQuestionWhoseReplyStackedThem) {
    const UserInteractionsData gift{.description = "Gift {0}", .canRefuse = true, .wordingNo = "Leave"};
    // The reply stacks three gifts while its own question is being closed. One is shown and two
    // wait, hence the count of 2 after "Ok".
    Pages().AskQuestion({{}, [&](bool) {
                             for (const std::string name : {"a", "b", "c"}) {
                                 Pages().interaction->ShowModal(gift, Note("+" + name), Note("-" + name), {name});
                             }
                         }});
    driver.Wait(0.6f);
    Press("Ok");
    EXPECT_EQ(Pages().interaction->InteractionQueueCount(), 2);
    Press("Claim");
    EXPECT_TRUE(OnScreen::ShowsText("Gift b"));
    Press("Leave");
    Press("Claim");
    EXPECT_THAT(heard, testing::ElementsAre("+a", "-b", "+c"));
    EXPECT_FALSE(Pages().IsShowingPage());
}

TEST_F(PromptJourney, RemindersAreAskedAboutOnceTheInviteHasGone) {
    GameNotificationController& reminders = *GameController::Current()->notificationController;
    Pages().OpenJoinDiscord();
    // Requested while the invite is still open, so it is held back and the count stays 0 until
    // "Join" has closed the invite.
    reminders.OpenPermissionPrompt();
    driver.Wait(1);
    EXPECT_EQ(reminders.PermissionPromptCount(), 0);
    Press("Join");
    EXPECT_THAT(driver.Device().Links().opened, testing::ElementsAre(Pages().joinDiscord->inviteLink));

    Press("Yes");
    // The player has said yes by now, so a further request shows no page and leaves the count at
    // 1.
    reminders.OpenPermissionPrompt();
    driver.Wait(1);
    EXPECT_EQ(reminders.PermissionPromptCount(), 1);
    EXPECT_FALSE(Pages().IsShowingPage());
}

TEST_F(PromptJourney, AnInfoBubbleComesAndGoes) {
    InfoPopUp& info = AddInfoPopUp(Pages().GetNode(), "Info", Place::Center({600, 140}));
    const Node& bubble = *info.GetNode().Children().front();
    info.SetPopUpText("Unlocks in ", "World 2", Color::Hex(0xff0000));
    EXPECT_EQ(bubble.GetInChildren<Text>()->GetText(), "Unlocks in <color=#FF0000>World 2</color>");

    driver.Step(2);
    EXPECT_EQ(bubble.LocalScale().x, 0);
    // The bubble stays at scale 0 until it is triggered. It is at full size one second later and
    // gone again after two more, without a second call.
    info.SetTrigger();
    driver.Wait(1);
    EXPECT_FLOAT_EQ(bubble.LocalScale().x, 1);
    driver.Wait(2);
    EXPECT_EQ(bubble.LocalScale().x, 0);
}

} // namespace
