/*
 * Keeps surveys by id beside a list of the ids already asked. Surveys enter from a remote list or
 * the local definition, GetUnaskedSurveys filters them by that list, and SelectChoice adds to it
 * and reports the answer. Only the asked ids and localSurveyData are saved, so the surveys
 * themselves have to be added again in each session, after Initialize, which clears them.
 */
#include "services/surveys/survey_service.h"

#include "engine/records/data_file.h"
#include "framework/core/core.h"
#include "framework/logging/dev_log.h"
#include "services/analytics/analytics_service.h"

SurveyService::SurveyService(std::optional<LocalSurveyDefinition> definition)
    : localSurveyDefinition(std::move(definition)) {
    if (!localSurveyDefinition) DevLog::LogError("Surveys", "Settings is null!");
}

void SurveyService::Initialize() {
    if (!localSurveyDefinition) return;
    analyticsService = Core::GetService<AnalyticsService>();
    // Cleared before registering with the save handler, so that these lines cannot wipe what a
    // load brings in afterwards.
    currentSurveysData.clear();
    localSurveyData = {};
    askedSurveysIds.clear();
    RegisterToSavegameHandler("Surveys");
    initialized = true;
}

void SurveyService::AddRemoteSurveys(const std::vector<Survey>& surveys) {
    for (const Survey& survey : surveys) AddSurvey(survey);
}

void SurveyService::AddLocalSurveys() {
    if (localSurveyDefinition) AddRemoteSurveys(localSurveyDefinition->surveys);
}

std::vector<Survey> SurveyService::GetUnaskedSurveys() const {
    std::vector<Survey> unasked;
    for (const auto& [id, survey] : currentSurveysData) {
        // The asked ids outlive the surveys, so one that is cleared and added again under the same
        // id is still left out.
        if (std::ranges::count(askedSurveysIds, id) == 0) unasked.push_back(survey);
    }
    return unasked;
}

std::optional<std::string> SurveyService::GetSurveyQuestion(const std::string& id) const {
    const Survey* survey = currentSurveysData.Find(id);
    return survey ? std::optional(survey->question) : std::nullopt;
}

std::optional<std::vector<std::string>> SurveyService::GetSurveyChoices(const std::string& id) const {
    const Survey* survey = currentSurveysData.Find(id);
    return survey ? std::optional(survey->answers) : std::nullopt;
}

void SurveyService::SelectChoice(const std::string& id, int choice, bool asStars) {
    const Survey& survey = currentSurveysData.At(id);
    // Both lookups come before the id is recorded, so a throw leaves the survey unasked. A choice
    // of 4 as stars gives "4 stars" and is not checked against the answers; otherwise a negative
    // index throws, as one past the end does.
    const std::string answer = asStars ? Format("{0} stars", choice) : survey.answers.at(choice);
    askedSurveysIds.push_back(id);

    const std::string event = "Survey_Completed";
    const std::string surveyId = "Survey_" + id;
    // Without an analytics service the answer is only logged, but the survey counts as asked all
    // the same.
    if (analyticsService) analyticsService->SendCustomEvent(event, {{"Answer", answer}, {"SurveyID", surveyId}});
    DevLog::Log("Survey Analytics", "[{0}] {1}: {2}", event, surveyId, answer);
}

std::optional<std::string> SurveyService::GetSaveGameData() {
    return ToJson(SurveySaveData{localSurveyData, askedSurveysIds});
}

// The version plays no part, as there is one format.
SurveySaveData SurveyService::ReadGameData(int, const std::string& data) const {
    return FromJson<SurveySaveData>(data);
}

void SurveyService::LoadGameData(int version, const std::string& loadedData) {
    // Parsed into a local first: if the data cannot be read and this throws, the members keep
    // their values.
    auto stored = ReadGameData(version, loadedData);
    localSurveyData = stored.localSurveyData;
    askedSurveysIds = std::move(stored.shownSurveys);
}

// The file is read once, here, and each service created gets its own copy of the definition.
SurveyServiceCreator::SurveyServiceCreator()
    : m_definition(LoadDataFile<LocalSurveyDefinition>("services/surveys.json")) {}
