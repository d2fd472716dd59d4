/*
 * Checks and stores the survey list, converts it for the survey service, and asks the unasked ones
 * in the menu. OnInitialize hands the converted list to the service. On each return to the menu,
 * OnRunStateChanged matches the service's unasked surveys to the stored ones by id, keeps those
 * whose trigger is met and gives copies to AskSurveys, which opens them one at a time.
 */
#include "screens/prompts/game_survey.h"

#include <algorithm>
#include <cstdint>
#include <set>

#include "framework/core/core.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "modes/campaign/campaign_game_mode.h"
#include "screens/prompts/survey_page.h"
#include "services/surveys/survey_service.h"
#include "tutorial/tutorial_controller.h"
#include "ui/menu/bottom_ui.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/shell/ui_controller.h"

Survey GameSurvey::ConvertToSurvey() const {
    return {.id = id, .question = question, .answers = GetAnswers()};
}

std::vector<std::string> GameSurvey::GetAnswers() const {
    std::vector<std::string> answers;
    switch (answerType) {
        case AnswerType::Text:
            if (textAnswers) answers = *textAnswers;
            break;
        case AnswerType::Character:
            if (!characterAnswers) break;
            for (const CharacterData& hero : *characterAnswers) {
                const std::string name =
                    HasEnumName(hero.cardId) ? EnumName(hero.cardId) : std::to_string(static_cast<int>(hero.cardId));
                // An answer reads as name and star level: a card value of 7 without a name, at
                // star level 2, gives "7:2".
                answers.push_back(name + ":" + std::to_string(hero.starLevel));
            }
            break;
        case AnswerType::ImageURL:
            // Pictures are reported by position, so three of them give "0", "1" and "2" and not
            // their addresses.
            for (int i = 0; i < AnswerCount(); ++i) answers.push_back(std::to_string(i));
            break;
    }
    return answers;
}

int GameSurvey::AnswerCount() const {
    if (answerType == AnswerType::Character) return characterAnswers ? std::ssize(*characterAnswers) : 0;
    // Texts and pictures share textAnswers, so both are counted here.
    return textAnswers ? std::ssize(*textAnswers) : 0;
}

bool SurveyRemoteData::SanityCheck() const {
    std::set<std::string> ids;
    for (const std::optional<GameSurvey>& survey : surveys) {
        // The insert fails on an id already seen. Ids must be unique because GetSurvey finds a
        // survey by id alone.
        if (!survey || survey->id.empty() || !ids.insert(survey->id).second) return false;
        // Both lists must be present, whichever type is used; the unused one may be empty, as only
        // the one in use is counted.
        if (survey->question.empty() || !survey->textAnswers || !survey->characterAnswers) return false;
        const int answers = survey->AnswerCount();
        if (answers < 1 || answers > GameSurvey::MaxNumberOfAnswers) return false;
    }
    return true;
}

void SurveyController::ReadRemoteData(const SurveyRemoteData& record) {
    surveys.clear();
    for (const std::optional<GameSurvey>& survey : record.surveys) {
        if (survey) surveys.push_back(*survey);
    }
}

void SurveyController::OnInitialize() {
    surveyService = Core::GetService<SurveyService>();
    if (surveyService && surveyService->IsInitialized()) surveyService->AddRemoteSurveys(GetSurveys());
    GameMode().onRunStateChanged.AddLazyListener(this, &SurveyController::OnRunStateChanged);
}

std::vector<Survey> SurveyController::GetSurveys() const {
    std::vector<Survey> converted;
    converted.reserve(surveys.size());
    for (const GameSurvey& survey : surveys) converted.push_back(survey.ConvertToSurvey());
    return converted;
}

const GameSurvey* SurveyController::GetSurvey(const std::string& id) const {
    for (const GameSurvey& survey : surveys) {
        // Points into the stored list, so it is good only until ReadRemoteData next replaces that
        // list.
        if (survey.id == id) return &survey;
    }
    return nullptr;
}

int SurveyController::UnlockedWorldIndex() const {
    // Without a campaign the index is 0, which still meets a survey set for world 1.
    return GameMode().campaignGameMode ? GameMode().campaignGameMode->UnlockedWorldIndex() : 0;
}

int SurveyController::UnlockedStageIndex() const {
    return GameMode().campaignGameMode ? GameMode().campaignGameMode->UnlockedStageIndex() : 0;
}

// World and stage are compared each on its own, as the authored lists expect; any number below the first is met.
bool SurveyController::CheckSurveyTrigger(const GameSurvey& survey) const {
    if (survey.triggerType != GameSurvey::TriggerType::Progression) return true;
    // World 2 needs an index of at least 1. The 64-bit constant keeps the subtraction from
    // overflowing at the lowest int.
    return UnlockedWorldIndex() >= std::int64_t{survey.worldToUnlock} - 1 &&
           UnlockedStageIndex() >= std::int64_t{survey.stageToUnlock} - 1;
}

bool SurveyController::IsMenuStateCorrect() const {
    const MenuState menu = UI().MenuButtons().MenuState();
    return menu == MenuState::Stages || menu == MenuState::Worlds;
}

bool SurveyController::WaitForConditions() const {
    return IsMenuStateCorrect() && !UIPages().IsShowingPage() && !Tutorial().IsActive() &&
           !UIPages().survey->IsRequestedOrVisible();
}

// Only a return to the menu asks; leaving it cancels nothing, so a survey that has loaded still shows.
void SurveyController::OnRunStateChanged(RunState runState) {
    if (runState != RunState::Menu || !surveyService || !surveyService->IsInitialized()) return;
    std::vector<GameSurvey> chosen;
    for (const Survey& unasked : surveyService->GetUnaskedSurveys()) {
        const GameSurvey* survey = GetSurvey(unasked.id);
        // Surveys the service knows but the stored list lacks are passed over. The rest are
        // copied, so the sequence does not depend on the list staying as it is.
        if (survey && CheckSurveyTrigger(*survey)) chosen.push_back(*survey);
    }
    // With nothing new to ask, a sequence already under way is left running.
    if (chosen.empty()) return;
    UIPages().survey->StopLoading();
    askSequence.Stop();
    askSequence = StartSequence(AskSurveys(std::move(chosen)));
}

bool SurveyController::IsUnasked(const std::string& id) const {
    return std::ranges::any_of(surveyService->GetUnaskedSurveys(), [&](const Survey& s) { return s.id == id; });
}

// Takes the list by value: the coroutine keeps its own copy across the frames it waits, where a
// reference to the caller's vector would dangle.
Sequence SurveyController::AskSurveys(std::vector<GameSurvey> chosen) {
    UIPage_Survey& page = *UIPages().survey;
    for (const GameSurvey& survey : chosen) {
        while (!WaitForConditions()) co_await NextFrame();
        if (!IsUnasked(survey.id)) continue; // answered while this one waited
        page.TryOpenSurvey(survey);
        while (page.loadingState == UIPage_Survey::LoadingState::Loading) co_await NextFrame();
        // Only a survey that loaded completely is waited on until its page is gone; after any
        // other outcome the loop goes on to the next.
        if (page.loadingState == UIPage_Survey::LoadingState::Complete) {
            while (page.IsRequestedOrVisible()) co_await NextFrame();
        }
    }
}
