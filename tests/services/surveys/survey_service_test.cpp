/*
 * Takes the survey service through a launch, an answer, a save and a relaunch. The fixture
 * installs local surveys, FillAndListUnasked adds the remote ones after them and joins the ids
 * still open, and the test reads the effects of an answer from the event log, the save data and
 * the list after the relaunch.
 */
#include "services/surveys/survey_service.h"

#include "services/analytics/analytics_service_creator.h"
#include "services/services_test.h"

using testing::ElementsAre;

namespace {

class SurveyServiceTest : public ServicesTest {
protected:
    void AddServices(Core& core) override {
        auto surveys = std::make_unique<SurveyServiceCreator>();
        surveys->m_definition->surveys = {{.id = "a"}, {.id = "b", .question = "Local?"}};
        core.serviceCreators.push_back(std::move(surveys));
        core.serviceCreators.push_back(std::make_unique<AnalyticsServiceCreator<>>());
    }

    static SurveyService& Surveys() { return *Core::GetService<SurveyService>(); }

    static std::string FillAndListUnasked() {
        Surveys().AddLocalSurveys();
        Surveys().AddRemoteSurveys({{.id = "c"}, {.id = "b", .question = "Fun?", .answers = {"Yes", "No"}}});
        std::string ids;
        for (const Survey& survey : Surveys().GetUnaskedSurveys()) ids += survey.id;
        return ids;
    }
};

TEST_F(SurveyServiceTest, AnAnswerIsReportedAndItsSurveyIsNotAskedAgain) {
    Launch();
    Core::GetService<AnalyticsService>()->StartTracking();
    platform.eventLog.TakeLines();
    // Both sources hold "b", yet it is listed once, and the remote question replaces the local
    // "Local?".
    EXPECT_EQ(FillAndListUnasked(), "abc");
    EXPECT_EQ(Surveys().GetSurveyQuestion("b"), "Fun?");

    // "a" has no answers, so even index 0 is out of range, and the failed choice leaves no event
    // or saved entry.
    EXPECT_THROW(Surveys().SelectChoice("a", 0, false), std::out_of_range);
    Surveys().SelectChoice("b", 1, false);
    // With true the number is reported as stars, not looked up among the two answers, so 5 is
    // accepted.
    Surveys().SelectChoice("b", 5, true);
    EXPECT_THAT(platform.eventLog.TakeLines(), ElementsAre("event Survey_Completed Answer=No SurveyID=Survey_b",
                                                           "event Survey_Completed Answer=5 stars SurveyID=Survey_b"));
    EXPECT_EQ(Surveys().GetSaveGameData(), R"({"localSurveyData":{"SelectedChoice":-1},"shownSurveys":["b","b"]})");

    Relaunch();
    EXPECT_EQ(FillAndListUnasked(), "ac");
}

} // namespace
