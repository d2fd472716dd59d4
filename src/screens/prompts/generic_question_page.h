// Shows one `GenericQuestion` at a time.
#pragma once

#include "framework/assets/latest_load.h"

class Character;
#include "screens/prompts/generic_question.h"
#include "screens/widgets/configurable_button.h"
#include "ui/pages/ui_page.h"

class UIPage_GenericQuestion : public UIPage {
public:
    // Dropped, without a reply, while the page is up or coming.
    void RequestPage(const GenericQuestion& question);
    // Throws: there would be nothing to ask.
    void RequestPage() override;
    void Close() override;

    void ClickPositive();
    void ClickNegative();
    void ClickClose();
    void ClickBackground();

    Ref<SmartButton> backgroundButton;
    Ref<Image> backgroundDetail;
    Ref<Image> windowHigh;
    Ref<Image> windowLow;
    Ref<Node> characterSocket;
    Ref<SmartButton> closeButton; // may be none
    ConfigurableButton negativeButton;
    ConfigurableButton positiveButton;
    Ref<Text> questionText;
    Ref<Text> title;

private:
    void OnInitialize() override;

    void SetupQuestion(const GenericQuestion& question, const QuestionTheme& theme);
    void SeatHero(CardID card);
    void CloseAndReply(void (GenericQuestion::*reply)());

    std::optional<GenericQuestion> currentQuestion;
    LatestLoad<Character> hero;
};

UIPage_GenericQuestion& BuildGenericQuestionPage(Node& node);
