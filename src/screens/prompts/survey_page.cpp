/*
 * Loads a survey's answers while the page is still unseen, and requests the page only once enough
 * of them have reported success. TryOpenSurvey gives the answer managers callbacks stamped with
 * the current value of opening; the manager of the matching type fills its widgets, and each
 * widget reports success or failure. The last success starts a sequence that waits for the survey
 * controller's conditions and then requests the page. Answer clicks and the close button both end
 * in Answer, which closes the page and reports the choice.
 */
#include "screens/prompts/survey_page.h"

#include "battle/presentation/character.h"
#include "engine/core/application.h"
#include "engine/render/renderer.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "framework/core/core.h"
#include "framework/logging/dev_log.h"
#include "game/cards/card_asset_database.h"
#include "game/root/game_controller.h"
#include "platform/picture_downloader.h"
#include "platform/platform.h"
#include "screens/prompts/prompt_pictures.h"
#include "services/surveys/survey_service.h"
#include "ui/kit/controls.h"
#include "ui/kit/meters.h"

// Text needs no loading, so success runs at once, inside InitializeAnswers. The last text answer
// can thus start the show sequence before TryOpenSurvey returns.
void SurveyTextAnswerUI::SetAnswer(const std::string& answer, std::function<void()>, std::function<void()> success) {
    text->SetText(answer);
    success();
}

void SurveyCharacterAnswerUI::SetAnswer(const GameSurvey::CharacterData& answer, std::function<void()> failure,
                                        std::function<void()> success) {
    // Widgets are reused between surveys, so the previous hero and any load still running go
    // first, even if the new card turns out to have no unit.
    for (Node* child : characterParent->Children()) child->Destroy();
    figure.Drop();
    const UnitAsset* unit = Card::IsUnitCard(answer.cardId) ? CardDatabase().GetUnit(answer.cardId) : nullptr;
    if (!unit) return failure();

    nameText->SetText(unit->Name());
    frame->SetSprite(Theme::Toned("card", Theme::ToneOf(Card::GetRarity(answer.cardId))));
    stars->SetCount(answer.starLevel);
    figure.Start(unit->InstantiateAsyncCharacter(answer.starLevel, *characterParent, true), *this,
                 [failure, success](Character* hero) {
                     if (!hero) return failure();
                     if (auto* group = hero->GetNode().GetInChildren<SortingGroup>()) group->sortingOrder = 1000;
                     success();
                 });
}

void SurveyImageAnswerUI::SetAnswer(const std::string& address, std::function<void()> failure,
                                    std::function<void()> success) {
    image->SetSprite({});
    // Each call takes a new number. If address A is asked as 1 and B as 2, A's late download finds
    // 1 != 2 and cannot overwrite B's picture.
    const int asked = ++request;
    App().GetPlatform().Pictures().Download(
        address, [self = Ref<SurveyImageAnswerUI>(this), asked, failure, success](const PictureAnswer& answer) {
            // The widget may be gone when the download ends, so self is tested before request is
            // read through it.
            if (!self || self->request != asked) return;
            std::string error;
            Sprite picture = PromptPictures::FromAnswer(answer, error);
            self->image->SetSprite(picture);
            if (picture) return success();
            DevLog::Log("WebRequest", "{0}", error);
            failure();
        });
}

void SurveyAnswerManagerBase::SetCallbacks(std::function<void()> failure, std::function<void()> success,
                                           std::function<void(int)> answer) {
    onFailure = std::move(failure);
    onSuccess = std::move(success);
    onAnswer = std::move(answer);
}

void SurveyAnswerManagerBase::SetActive(GameSurvey::AnswerType type) {
    parent->SetActive(type == AnswerType());
}

template <class Widget, class Data>
void SurveyAnswerManager<Widget, Data>::InitializeAnswers(const std::vector<Data>& answers) {
    // With no answers no widget would ever report, and the survey would stay in Loading, so an
    // empty list counts as a failure.
    if (answers.empty()) return onFailure();
    // Widgets are kept for later surveys: after one with three answers, one with two makes none
    // and hides the third. The index captured here is the widget's place in answersUi and must
    // stay so. The listener reads onAnswer at the click, so old widgets use the callback set last.
    while (answersUi.size() < answers.size()) {
        Widget& widget = answerTemplate(*parent);
        const int index = std::ssize(answersUi);
        widget.button->onClick.AddListener([this, index] {
            if (onAnswer) onAnswer(index);
        });
        answersUi.emplace_back(widget);
    }
    for (size_t i = 0; i < answersUi.size(); ++i) {
        const bool used = i < answers.size();
        answersUi[i]->GetNode().SetActive(used);
        if (used) answersUi[i]->SetAnswer(answers[i], onFailure, onSuccess);
    }
}

// The template's body is in this source file, so each widget and data pair used elsewhere needs an
// instantiation here, or it will not link.
template class SurveyAnswerManager<SurveyTextAnswerUI, std::string>;
template class SurveyAnswerManager<SurveyCharacterAnswerUI, GameSurvey::CharacterData>;
template class SurveyAnswerManager<SurveyImageAnswerUI, std::string>;

void UIPage_Survey::OnInitialize() {
    closeButton->onClick.AddLazyListener(this, &UIPage_Survey::ClickClose);
}

void UIPage_Survey::TryOpenSurvey(const GameSurvey& shown) {
    // Must come before current is read. If opening goes from 4 to 5 here, callbacks of the earlier
    // survey still carry 4 and are ignored.
    StopLoading();
    const int current = opening;
    survey = shown;
    // The state and the count must be reset before InitializeAnswers, because text answers report
    // success during that call.
    loadingState = LoadingState::Loading;
    loadedAnswers = 0;
    questionText->SetText(shown.question);

    const auto failure = [this, current] { OnAnswerFailed(current); };
    const auto success = [this, current] { OnAnswerLoaded(current); };
    const auto answer = [this, current](int index) {
        if (current == opening) ClickAnswer(index);
    };
    for (SurveyAnswerManagerBase* manager : std::initializer_list<SurveyAnswerManagerBase*>{
             &surveyAnswerText, &surveyAnswerCharacter, &surveyAnswerImage}) {
        manager->SetCallbacks(failure, success, answer);
        manager->SetActive(shown.answerType);
    }
    switch (shown.answerType) {
        case GameSurvey::AnswerType::Character:
            // A missing list becomes an empty one, which InitializeAnswers turns into a failure.
            surveyAnswerCharacter.InitializeAnswers(
                shown.characterAnswers.value_or(std::vector<GameSurvey::CharacterData>{}));
            break;
        case GameSurvey::AnswerType::Text:
            surveyAnswerText.InitializeAnswers(shown.textAnswers.value_or(std::vector<std::string>{}));
            break;
        case GameSurvey::AnswerType::ImageURL:
            // Picture surveys carry their web addresses in textAnswers.
            surveyAnswerImage.InitializeAnswers(shown.textAnswers.value_or(std::vector<std::string>{}));
            break;
    }
}

bool UIPage_Survey::AnswersLoaded() const {
    return survey && loadedAnswers == survey->AnswerCount();
}

void UIPage_Survey::StopLoading() {
    ++opening;
    showSequence.Stop();
    // Only a load in progress becomes Failed; a survey already Complete keeps its state.
    if (loadingState == LoadingState::Loading) loadingState = LoadingState::Failed;
}

void UIPage_Survey::OnAnswerFailed(int from) {
    if (from != opening) return;
    if (loadingState == LoadingState::Loading) loadingState = LoadingState::Failed;
}

void UIPage_Survey::OnAnswerLoaded(int from) {
    if (from != opening || loadingState != LoadingState::Loading || !survey) return;
    // With three answers, the third success makes the count 3 and starts the sequence. A failure
    // before that leaves Loading, so later successes stop at the check above.
    if (++loadedAnswers == survey->AnswerCount()) showSequence = GameController().StartSequence(ShowWhenQuiet(from));
}

Sequence UIPage_Survey::ShowWhenQuiet(int from) {
    const SurveyController& surveys = *GameController().surveyController;
    while (!surveys.WaitForConditions()) co_await NextFrame();
    // Waiting can take many frames, and another survey may have been given to the page by then.
    if (from != opening) co_return;
    loadingState = LoadingState::Complete;
    RequestPage();
}

void UIPage_Survey::ClickAnswer(int index) {
    Answer(index, false);
}

// The close button answers with no stars.
void UIPage_Survey::ClickClose() {
    Answer(-1, true);
}

// Closes first, so the page goes even if the answer cannot be reported.
void UIPage_Survey::Answer(int choice, bool asStars) {
    // The survey is cleared below, so a second click finds none and nothing is reported twice. If
    // the page cannot start closing yet, the survey is kept.
    if (!survey || !CanStartClosing()) return;
    // The id is moved out first because reset destroys the survey that holds it.
    const std::string id = std::move(survey->id);
    survey.reset();
    Close();
    if (auto* service = Core::GetService<SurveyService>()) service->SelectChoice(id, choice, asStars);
}
