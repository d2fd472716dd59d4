// Puts one survey to the player: its question and up to three answers, as texts, heroes or pictures from the web. The
// page shows only once every answer has loaded; a survey whose answers fail is skipped.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/assets/latest_load.h"

class Character;
#include "screens/prompts/game_survey.h"
#include "ui/pages/ui_page.h"

class Image;
class KitButton;
class SmartButton;
class StarRow;
class Text;

template <class Data>
class SurveyAnswerUI : public UIBehaviour {
public:
    virtual void SetAnswer(const Data& answer, std::function<void()> failure, std::function<void()> success) = 0;

    Ref<KitButton> button;
};

class SurveyTextAnswerUI : public SurveyAnswerUI<std::string> {
public:
    void SetAnswer(const std::string& answer, std::function<void()> failure, std::function<void()> success) override;

    Ref<Text> text;
};

class SurveyCharacterAnswerUI : public SurveyAnswerUI<GameSurvey::CharacterData> {
public:
    void SetAnswer(const GameSurvey::CharacterData& answer, std::function<void()> failure,
                   std::function<void()> success) override;

    Ref<Node> characterParent;
    Ref<Text> nameText;
    Ref<Image> frame;
    Ref<StarRow> stars;

private:
    LatestLoad<Character> figure;
};

class SurveyImageAnswerUI : public SurveyAnswerUI<std::string> {
public:
    void SetAnswer(const std::string& address, std::function<void()> failure, std::function<void()> success) override;

    Ref<Image> image;

private:
    int request = 0; // an answer for an earlier address is dropped
};

class SurveyAnswerManagerBase {
public:
    virtual ~SurveyAnswerManagerBase() = default;

    virtual GameSurvey::AnswerType AnswerType() const = 0;

    void SetCallbacks(std::function<void()> failure, std::function<void()> success, std::function<void(int)> answer);
    // The container shows only for its own type.
    void SetActive(GameSurvey::AnswerType type);

    Ref<Node> parent;

protected:
    std::function<void()> onFailure;
    std::function<void()> onSuccess;
    std::function<void(int)> onAnswer;
};

template <class Widget, class Data>
class SurveyAnswerManager : public SurveyAnswerManagerBase {
public:
    // Makes widgets until there is one for each answer, shows and fills those, and hides the rest.
    void InitializeAnswers(const std::vector<Data>& answers);

    std::function<Widget&(Node& parent)> answerTemplate;
    std::vector<Ref<Widget>> answersUi;
};

class SurveyAnswerManagerText : public SurveyAnswerManager<SurveyTextAnswerUI, std::string> {
public:
    GameSurvey::AnswerType AnswerType() const override { return GameSurvey::AnswerType::Text; }
};

class SurveyAnswerManagerCharacter : public SurveyAnswerManager<SurveyCharacterAnswerUI, GameSurvey::CharacterData> {
public:
    GameSurvey::AnswerType AnswerType() const override { return GameSurvey::AnswerType::Character; }
};

class SurveyAnswerManagerImage : public SurveyAnswerManager<SurveyImageAnswerUI, std::string> {
public:
    GameSurvey::AnswerType AnswerType() const override { return GameSurvey::AnswerType::ImageURL; }
};

NAMED_ENUM(SurveyLoadingState, Loading, Failed, Complete);

class UIPage_Survey : public UIPage {
public:
    using LoadingState = SurveyLoadingState;

    // Fills the page and loads the answers; it shows itself once they are in and the menu is quiet.
    void TryOpenSurvey(const GameSurvey& shown);
    bool AnswersLoaded() const;
    // Forgets the survey that is loading, so that its late answers change nothing.
    void StopLoading();

    void ClickAnswer(int index);
    void ClickClose();

    Ref<Text> questionText;
    Ref<SmartButton> closeButton;
    SurveyAnswerManagerText surveyAnswerText;
    SurveyAnswerManagerCharacter surveyAnswerCharacter;
    SurveyAnswerManagerImage surveyAnswerImage;

    LoadingState loadingState = LoadingState::Failed;
    int loadedAnswers = 0;
    std::optional<GameSurvey> survey;

private:
    void OnInitialize() override;
    void Answer(int choice, bool asStars);
    void OnAnswerFailed(int opening);
    void OnAnswerLoaded(int opening);
    Sequence ShowWhenQuiet(int opening);

    int opening = 0; // counts the surveys given to the page
    SequenceHandle showSequence;
};

UIPage_Survey& BuildSurveyPage(Node& node);
