// Holds the surveys, remembers which were asked, and reports the answers. The game decides when to ask one.
#pragma once

#include "engine/core/object.h"
#include "framework/core/service.h"
#include "framework/storage/save_game_handler.h"
#include "services/surveys/survey.h"

class AnalyticsService;

struct SurveyData {
    int SelectedChoice = -1;
    RECORD(SurveyData, SelectedChoice);
};

struct SurveySaveData {
    SurveyData localSurveyData;
    std::vector<std::string> shownSurveys;
    RECORD(SurveySaveData, localSurveyData, shownSurveys);
};

struct LocalSurveyDefinition {
    std::vector<Survey> surveys;
    RECORD(LocalSurveyDefinition, surveys);
};

class SurveyService : public ITallowService, public SaveGameHandler<SurveySaveData>, public Object {
public:
    // Without a definition it logs an error, and is never initialised.
    explicit SurveyService(std::optional<LocalSurveyDefinition> definition);

    void Initialize() override;
    void Disable() override { initialized = false; }
    bool IsInitialized() const override { return initialized; }

    // One with a known id takes the place of the earlier one.
    void AddSurvey(const Survey& survey) { currentSurveysData[survey.id] = survey; }
    void AddRemoteSurveys(const std::vector<Survey>& surveys);
    void AddLocalSurveys();
    // The local ones go too.
    void ClearRemoteSurveys() { currentSurveysData.clear(); }

    // In the order in which they were first added.
    std::vector<Survey> GetUnaskedSurveys() const;
    std::optional<std::string> GetSurveyQuestion(const std::string& id) const;
    std::optional<std::vector<std::string>> GetSurveyChoices(const std::string& id) const;

    // `choice` is an index into the answers, or a number of stars. Throws std::out_of_range, and changes nothing, when
    // there is no such survey or answer.
    void SelectChoice(const std::string& id, int choice, bool asStars);

    int SaveVersion() const override { return 1; }
    void OnNewGameData() override {}
    std::optional<std::string> GetSaveGameData() override;
    void LoadGameData(int version, const std::string& loadedData) override;

private:
    SurveySaveData ReadGameData(int version, const std::string& data) const override;

    bool initialized = false;
    std::optional<LocalSurveyDefinition> localSurveyDefinition;
    AnalyticsService* analyticsService = nullptr;
    SurveyData localSurveyData;
    OrderedDictionary<std::string, Survey> currentSurveysData;
    std::vector<std::string> askedSurveysIds;
};

class SurveyServiceCreator : public ServiceCreator {
public:
    // Reads services/surveys.json.
    SurveyServiceCreator();

    std::shared_ptr<ITallowService> CreateService() override { return std::make_shared<SurveyService>(m_definition); }

    std::optional<LocalSurveyDefinition> m_definition;
};
