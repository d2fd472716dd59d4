// The game's surveys: an authored list that a remote record may replace, handed to the survey service, and asked one
// after another whenever the run returns to a quiet menu.
#pragma once

#include <string>
#include <vector>

#include "engine/records/named_enum.h"
#include "engine/sequences/sequence.h"
#include "game/cards/card_id.h"
#include "game/root/game_behaviour.h"
#include "game/run/run_state.h"
#include "services/remote/remote_config.h"
#include "services/surveys/survey.h"

class SurveyService;

NAMED_ENUM(SurveyAnswerType, Text, Character, ImageURL);
NAMED_ENUM(SurveyTriggerType, None, Progression);

struct GameSurvey {
    using AnswerType = SurveyAnswerType;
    using TriggerType = SurveyTriggerType;

    struct CharacterData {
        CardID cardId = CardID::INVALID;
        int starLevel = 1;
        RECORD(CharacterData, cardId, starLevel);
    };

    static constexpr int MaxNumberOfAnswers = 3;

    std::string id;
    std::string question;
    AnswerType answerType = AnswerType::Text;
    std::optional<std::vector<std::string>> textAnswers; // texts, or picture addresses
    std::optional<std::vector<CharacterData>> characterAnswers;
    TriggerType triggerType = TriggerType::None;
    int worldToUnlock = 1; // counted from 1
    int stageToUnlock = 1;
    RECORD(GameSurvey, id, question, answerType, textAnswers, characterAnswers, triggerType, worldToUnlock,
           stageToUnlock);

    Survey ConvertToSurvey() const;
    // What analytics hears for each answer.
    std::vector<std::string> GetAnswers() const;
    int AnswerCount() const;
};

struct SurveyRemoteData : IRemoteConfig {
    static constexpr const char* FIELD_NAME = "survey_settings";

    std::vector<std::optional<GameSurvey>> surveys;
    RECORD(SurveyRemoteData, surveys);

    std::string FieldName() const override { return FIELD_NAME; }
    bool SanityCheck() const override;
};

using SurveyRemoteSettings = BaseRemoteConfig<SurveyRemoteData>;

class SurveyController : public GameBehaviour {
public:
    // Called before the controller is initialised.
    void ReadRemoteData(const SurveyRemoteData& record);

    std::vector<Survey> GetSurveys() const;
    // None for an unknown id; the first of that id otherwise.
    const GameSurvey* GetSurvey(const std::string& id) const;
    bool CheckSurveyTrigger(const GameSurvey& survey) const;
    bool IsMenuStateCorrect() const;
    int UnlockedWorldIndex() const;
    int UnlockedStageIndex() const;
    // Whether the menu is quiet enough to ask.
    bool WaitForConditions() const;

    const std::vector<GameSurvey>& Surveys() const { return surveys; }

private:
    void OnInitialize() override;
    void OnRunStateChanged(RunState runState);
    bool IsUnasked(const std::string& id) const;
    Sequence AskSurveys(std::vector<GameSurvey> chosen);

    SurveyService* surveyService = nullptr;
    std::vector<GameSurvey> surveys;
    SequenceHandle askSequence;
};
