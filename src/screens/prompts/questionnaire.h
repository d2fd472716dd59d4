// Asks, once for each version of its settings, whether the player would fill in a questionnaire on the web.
#pragma once

#include <cstdint>
#include <string>

#include "engine/sequences/sequence.h"
#include "game/root/persisted_game_behaviour.h"
#include "game/run/run_state.h"
#include "screens/prompts/generic_question.h"

struct QuestionnaireSettings {
    GenericQuestion question; // a template: a copy is asked
    std::string link;
    // Raise it to ask everyone again. The save starts at 0, so version 1 is asked while 0 < 1
    // holds; once answered, 1 < 1 fails until the version becomes 2.
    uint32_t version = 1;
    int worldToUnlock = 2; // counted from 1
    int stageToUnlock = 2;
    RECORD(QuestionnaireSettings, question, link, version, worldToUnlock, stageToUnlock);

    static QuestionnaireSettings Authored();
};

struct QuestionnaireSaveData {
    uint32_t questionnaireVersion = 0;
    RECORD(QuestionnaireSaveData, questionnaireVersion);
};

class QuestionnaireController : public PersistedGameBehaviour<QuestionnaireSaveData> {
public:
    static inline const std::string saveKey = RecordKey("Questionnaire");
    std::string PersistedFieldName() const override { return saveKey; }

    bool AreConditionsMet() const;
    void SetAsSeen() { SetQuestionnaireVersion(settings.version); }
    uint32_t QuestionnaireVersion() const { return State().questionnaireVersion; }
    void SetQuestionnaireVersion(uint32_t value) { Edit().questionnaireVersion = value; }
    void PermissionPromptReply(bool accepted);

    // Copied from the game settings in OnInitialize, so a later change there does not reach this
    // controller.
    QuestionnaireSettings settings;

private:
    void OnInitialize() override;
    void OnRunStateChanged(RunState runState);
    Sequence OpenWhenQuiet();

    // The wait for a quiet menu, kept so that the next run state change can stop it before it asks
    // during a run.
    SequenceHandle openSequence;
};
