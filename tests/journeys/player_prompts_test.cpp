/*
 * Checks the prompts that come up over the menu: announcement, survey, rate-us dialog and
 * questionnaire. A test puts records and pictures into the driver's device before it launches the
 * game, enters the menu by setting the run state, and then reads ShownPrompt to learn which prompt
 * is up and answers it. Gems, tries left and opened links show what an answer did, and a restart
 * shows what was remembered. The SurveyRecord tests work on the survey data alone and start no
 * game.
 */
#include <climits>
#include <fstream>
#include <iterator>

#include <gmock/gmock.h>

#include "driver/driver.h"
#include "driver/on_screen.h"
#include "engine/format/format.h"
#include "engine/records/json.h"
#include "engine/render/bitmap.h"
#include "game/currencies/currency_controller.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "modes/campaign/campaign_game_mode.h"
#include "screens/prompts/announcement_page.h"
#include "screens/prompts/game_survey.h"
#include "screens/prompts/generic_question_page.h"
#include "screens/prompts/questionnaire.h"
#include "screens/prompts/rate_us.h"
#include "screens/prompts/rate_us_page.h"
#include "screens/prompts/survey_page.h"
#include "support/logged_errors.h"
#include "tutorial/tutorial_controller.h"
#include "ui/menu/bottom_ui.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/shell/ui_controller.h"

namespace {

constexpr const char* newsPicture = "https://news.example/poster.png";

// Makes a real picture by writing a blank bitmap to a temporary file and reading its bytes back.
// The process id in the name keeps test processes that run side by side from sharing the file.
PictureAnswer PngAnswer() {
    const auto file = std::filesystem::temp_directory_path() / Format("prompts-test-{0}.png", ::getpid());
    Bitmap(Vector2Int(8, 6)).WritePng(file);
    std::ifstream in(file, std::ios::binary);
    PictureAnswer answer{.contentType = "image/png"};
    // istreambuf_iterator passes on every byte; istream_iterator would skip those that look like
    // white space and damage the picture.
    answer.bytes.assign(std::istreambuf_iterator<char>(in), {});
    std::filesystem::remove(file);
    return answer;
}

// Doubled braces come out of Format as single ones, and {2} fills both the world and the stage.
// Title and address are pasted in without escaping, so a quote mark in either would break the
// JSON.
std::string NewsRecord(const std::string& address, const std::string& title = "Big News", int unlocked = 1) {
    return Format(R"({{"announcement": {{"enabled": true, "version": 2, "title": "{0}", "imageUrl": "{1}",
        "hasReward": true, "reward": {{"amount": 50, "type": "Currency_Hard"}},
        "unlockedWorld": {2}, "unlockedStage": {2}, "dateEnd": {{"ticks": 3155378975999999999}}}}}})",
                  title, address, unlocked);
}

// Only "mode" is expected on screen; the journey below counts on the other two being passed over
// because their answers cannot load.
constexpr const char* surveyRecord = R"({"surveys": [
    {"id": "hero", "question": "Who?", "answerType": "Character", "textAnswers": [],
     "characterAnswers": [{"cardId": "C_HC_Tiny", "starLevel": 1}]},
    {"id": "look", "question": "Which?", "answerType": "ImageURL", "textAnswers": ["file:///etc/passwd"],
     "characterAnswers": []},
    {"id": "mode", "question": "What do you like?", "textAnswers": ["Campaign", "Arena"], "characterAnswers": []}]})";

class PlayerPromptJourney : public testing::Test {
protected:
    // Kept out of the constructor so that a test can first set what the device serves.
    void Launch() {
        driver.Launch();
        driver.WaitForGame();
    }

    // Jumps straight to the menu's run state and allows a second for a due prompt to come up.
    void EnterMenu() {
        Game().GameMode().SetRunState(RunState::Menu);
        driver.Wait(1);
    }

    // These look the controller up at each call, so they stay right after a restart has replaced
    // it.
    static GameController& Game() { return *GameController::Current(); }
    static UIPageController& Pages() { return *Game().uiController->uiPages; }
    static RateUsController& RateUs() { return *Game().rateUsController; }
    static int64_t Gems() { return Game().currencies->HardCurrency().Current(); }

    // The name of the one prompt on show, or empty when none is.
    static std::string ShownPrompt() {
        // Looks at all four pages each time, so every call also checks that prompts do not
        // overlap. Throwing fails the test even from here, where a returned value rules out an
        // ASSERT.
        std::vector<std::string> shown;
        if (Pages().announcement->IsVisible()) shown.emplace_back("announcement");
        if (Pages().survey->IsVisible()) shown.emplace_back("survey");
        if (Pages().rateUs->IsVisible()) shown.emplace_back("rate-us");
        if (Pages().askQuestion->IsVisible()) shown.emplace_back("questionnaire");
        if (shown.size() > 1) throw std::logic_error("two prompts at once");
        return shown.empty() ? "" : shown.front();
    }

    // The pause gives an answered page time to close, so that ShownPrompt can be read straight
    // after.
    void Press(std::string_view name) {
        driver.Tap(name);
        driver.Wait(0.7f);
    }

    Driver driver;
};

TEST_F(PlayerPromptJourney, DuePromptsShowOneAtATimeAndOnceAnsweredStayAwayAfterARestart) {
    driver.Device().RemoteConfig().served["announcement_settings"] = NewsRecord(newsPicture);
    driver.Device().RemoteConfig().served["survey_settings"] = surveyRecord;
    driver.Device().Pictures().served[newsPicture] = PngAnswer();
    Launch();
    Game().GameMode().campaignGameMode->SetUnlockedWorld(1); // the questionnaire's second world and stage
    Game().GameMode().campaignGameMode->SetUnlockedStage(1);
    const int64_t gems = Gems();
    // Asked for before the menu is entered, so this dialog has to wait its turn among the others.
    RateUs().ShowRateUs();
    EnterMenu();

    std::vector<std::string> order;
    // The loop answers whichever prompt comes, as their order is not fixed. Four turns suit four
    // prompts: if one came twice, another would be missing from the list and the check on order
    // would fail.
    for (int i = 0; i < 4; ++i) {
        driver.WaitUntil([] { return !ShownPrompt().empty(); }, "a prompt");
        driver.Wait(0.5f);
        const std::string prompt = ShownPrompt();
        order.push_back(prompt);
        if (prompt == "announcement") {
            EXPECT_TRUE(OnScreen::ShowsText("Big News"));
            driver.Tap("Claim!");
            Pages().announcement->ClickAccept(); // a second tap while it closes
            driver.Wait(1);
        } else if (prompt == "survey") {
            EXPECT_TRUE(OnScreen::ShowsText("What do you like?")); // those whose answers cannot load are skipped
            Press("Arena");
        } else if (prompt == "rate-us") {
            Press("Yes");
            Press("RateNow");
        } else {
            Press("Positive");
        }
        // Another prompt may already be up by now, so only the answered one has to be gone.
        EXPECT_NE(ShownPrompt(), prompt);
    }
    EXPECT_THAT(order, testing::UnorderedElementsAre("announcement", "survey", "rate-us", "questionnaire"));
    // The announcement was accepted twice but must pay its 50 once; a double payment would end at
    // gems + 100.
    EXPECT_EQ(Gems(), gems + 50);
    EXPECT_THAT(driver.Device().Links().opened,
                testing::IsSupersetOf({testing::HasSubstr("questionnaire"), testing::HasSubstr("details?id=")}));

    driver.Restart();
    driver.WaitForGame();
    // Leaves the menu's state first, so that EnterMenu makes a real change even if the game came
    // back in the menu.
    Game().GameMode().SetRunState(RunState::ChoosingPawn);
    EnterMenu();
    Game().uiController->MenuButtons().ChangeMenuState(MenuState::Stages);
    // Two calls, because the second completion is the one that brings the dialog for a player who
    // still has tries. Here the accepted rating has left none, so nothing may show.
    RateUs().TryShowRateUsCampaign();
    RateUs().TryShowRateUsCampaign();
    driver.Wait(3);
    EXPECT_EQ(ShownPrompt(), "");
    EXPECT_EQ(RateUs().TriesLeft(), 0);
}

TEST_F(PlayerPromptJourney, RateUsComesAtTheSecondCompletionAndADismissedOneMayReturn) {
    Launch();
    EnterMenu();
    Game().uiController->MenuButtons().ChangeMenuState(MenuState::Stages);
    driver.Wait(1);

    RateUs().TryShowRateUsCampaign();
    driver.Wait(1);
    EXPECT_EQ(ShownPrompt(), "");
    RateUs().TryShowRateUsCampaign();
    driver.Wait(1);
    ASSERT_EQ(ShownPrompt(), "rate-us");
    EXPECT_EQ(RateUs().CampaignCountdown(), 3);

    Press("NotReally");
    EXPECT_TRUE(OnScreen::ShowsText("Thank you for your response!"));
    EXPECT_FALSE(OnScreen::CanTap("Yes"));
    // No tap is made here: the thanks must go away by themselves.
    driver.Wait(2);
    EXPECT_EQ(ShownPrompt(), "");
    // Each dismissal costs one try: 2 are left here and 1 after the Close below, which also shows
    // that the count outlives the restart. Accepting, in the test above, takes it to 0.
    EXPECT_EQ(RateUs().TriesLeft(), 2);

    driver.Restart();
    driver.WaitForGame();
    EnterMenu();
    Game().uiController->MenuButtons().ChangeMenuState(MenuState::Stages);
    RateUs().ShowRateUs();
    RateUs().ShowRateUs(); // one dialog at a time
    driver.Wait(1);
    EXPECT_EQ(ShownPrompt(), "rate-us");
    EXPECT_TRUE(OnScreen::ShowsText("Your feedback helps us improve the game!"));
    Press("Close");
    driver.Wait(1);
    // A second dialog queued by the repeated call would be up by now.
    EXPECT_EQ(ShownPrompt(), "");
    EXPECT_EQ(RateUs().TriesLeft(), 1);
}

// Asked again while it is up, the dialog is not queued to come back once answered.
TEST_F(PlayerPromptJourney, RateUsAskedWhileUpComesOnce) {
    Launch();
    Game().tutorial->SetFTUE_MultiplayerEventQuests(TutorialState::Completed);
    EnterMenu();
    Game().uiController->MenuButtons().ChangeMenuState(MenuState::Stages);
    driver.Wait(1);
    int answers = 0;
    Pages().ShowRateUs([&](QuestionAnswer) { ++answers; });
    driver.Wait(1);
    ASSERT_EQ(ShownPrompt(), "rate-us");
    Pages().ShowRateUs([&](QuestionAnswer) { ++answers; });
    Press("Close");
    driver.Wait(1);
    EXPECT_EQ(ShownPrompt(), "");
    // Both callbacks add to the same counter, so 1 means a single press gave a single answer,
    // whichever callback received it.
    EXPECT_EQ(answers, 1);
}

// The least number a record can hold asks for less than the first world and stage, which a new player has reached.
TEST_F(PlayerPromptJourney, AnAnnouncementAndASurveyForAWorldBelowTheFirstShowAtOnce) {
    // One less than INT_MIN does not fit in an int. If a comparison wrapped round to 2147483647,
    // the prompts would be out of reach and the waits below would fail. The survey record spells
    // out the same number for its world and stage.
    driver.Device().RemoteConfig().served["announcement_settings"] = NewsRecord(newsPicture, "Big News", INT_MIN);
    driver.Device().RemoteConfig().served["survey_settings"] = R"({"surveys": [
        {"id": "mode", "question": "What do you like?", "textAnswers": ["Campaign", "Arena"], "characterAnswers": [],
         "triggerType": "Progression", "worldToUnlock": -2147483648, "stageToUnlock": -2147483648}]})";
    driver.Device().Pictures().served[newsPicture] = PngAnswer();
    Launch();
    EnterMenu();
    std::vector<std::string> order;
    for (int i = 0; i < 2; ++i) {
        driver.WaitUntil([] { return !ShownPrompt().empty(); }, "a prompt");
        driver.Wait(0.5f);
        order.push_back(ShownPrompt());
        if (order.back() == "announcement") {
            driver.Tap("Claim!");
            driver.Wait(1);
        } else {
            Press("Arena");
        }
    }
    EXPECT_THAT(order, testing::UnorderedElementsAre("announcement", "survey"));
}

// Each is outside input; none may crash, and none shows the announcement.
TEST_F(PlayerPromptJourney, ABadAnnouncementRecordOrPictureIsNeverShown) {
    // Good picture bytes under a wrong content type; the next one is the reverse, a right type
    // over bytes that are no picture.
    PictureAnswer page = PngAnswer();
    page.contentType = "text/html";
    PictureAnswer garbage{.contentType = "image/png", .bytes = {1, 2, 3, 4}};
    // An empty second half means that no picture is served. The last two cases come with a good
    // picture, so there only the record can keep the announcement away.
    const std::vector<std::pair<std::string, std::optional<PictureAnswer>>> cases{
        {NewsRecord("file:///etc/passwd"), std::nullopt},
        {NewsRecord("https://news.example/missing.png"), std::nullopt},
        {NewsRecord(newsPicture), page},
        {NewsRecord(newsPicture), garbage},
        {NewsRecord(newsPicture, ""), PngAnswer()},
        {R"({"announcement": {"title": 7, "imageUrl": [}})", PngAnswer()},
    };
    // Needed for the last case alone, whose record is not valid JSON.
    driver.AllowError("Reading announcement_settings caused exception");
    for (const auto& [record, picture] : cases) {
        driver.Device().RemoteConfig().served["announcement_settings"] = record;
        // The driver and its device serve all the cases, so a picture left from the one before
        // would still answer at the same address.
        driver.Device().Pictures().served.clear();
        if (picture) driver.Device().Pictures().served[newsPicture] = *picture;
        driver.Launch();
        driver.WaitForGame();
        EnterMenu();
        driver.Wait(2);
        EXPECT_EQ(ShownPrompt(), "") << record;
        // Wider than ShownPrompt, which knows four pages: no page of any kind may be open.
        EXPECT_FALSE(Pages().IsShowingPage()) << record;
        driver.Quit();
    }
    // Exactly one error is expected, from the record that cannot be parsed; the other five cases
    // must be turned down without logging any.
    EXPECT_THAT(TakeLoggedErrors(), testing::ElementsAre(testing::HasSubstr("parse error")));
}

TEST(SurveyRecord, TakesOneToThreeAnswersAndDistinctIds) {
    const auto check = [](const std::string& surveys) {
        // The text is pasted between the brackets, so an empty string makes an empty list, which
        // is valid, and "null" makes a list with one null entry, which is not.
        const auto record = FromJson<SurveyRemoteData>(R"({"surveys": [)" + surveys + "]}");
        return record.SanityCheck();
    };
    const auto survey = [](const std::string& id, const std::string& answers) {
        // The answers are pasted as raw JSON and so bring their own quote marks; an empty string
        // gives a survey with no answers.
        return Format(R"({{"id": "{0}", "question": "Q", "textAnswers": [{1}], "characterAnswers": []}})", id, answers);
    };
    EXPECT_TRUE(check(""));
    EXPECT_TRUE(check(survey("a", R"("1")") + "," + survey("b", R"("1", "2", "3")")));
    EXPECT_FALSE(check(survey("a", "")));
    EXPECT_FALSE(check(survey("a", R"("1", "2", "3", "4")")));
    EXPECT_FALSE(check(survey("a", R"("1")") + "," + survey("a", R"("2")")));
    EXPECT_FALSE(check(survey("", R"("1")")));
    // Written out in full because the helper always adds characterAnswers, and a survey that lacks
    // the field must be refused.
    EXPECT_FALSE(check(R"({"id": "a", "question": "Q", "textAnswers": ["1"]})"));
    EXPECT_FALSE(check("null"));
}

TEST(SurveyRecord, HeroAnswersReportTheCardAndItsStars) {
    GameSurvey survey{.answerType = GameSurvey::AnswerType::Character,
                      .characterAnswers = std::vector<GameSurvey::CharacterData>{{CardID::C_Wizard, 2}}};
    EXPECT_THAT(survey.ConvertToSurvey().answers, testing::ElementsAre("C_Wizard:2"));
    // The hero answers stay set, so this also shows that answerType decides which list is used.
    // Picture answers are reported by their position, 0 and 1, not by their address.
    survey.answerType = GameSurvey::AnswerType::ImageURL;
    survey.textAnswers = {"https://a.example/1.png", "https://a.example/2.png"};
    EXPECT_THAT(survey.GetAnswers(), testing::ElementsAre("0", "1"));
}

} // namespace
