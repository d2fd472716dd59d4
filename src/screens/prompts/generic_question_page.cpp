/*
 * Puts one question on the page and sends the player's click back to it. RequestPage fills the
 * widgets, keeps a copy of the question in currentQuestion and seats a character. The click
 * handlers hand a GenericQuestion member function to CloseAndReply, which closes the page and then
 * replies. currentQuestion is filled by a request and emptied by a Close that goes through, so it
 * tells whether a click still has something to answer.
 */
#include "screens/prompts/generic_question_page.h"

#include "battle/presentation/character.h"
#include "engine/format/format.h"
#include "game/cards/card_asset_database.h"

void UIPage_GenericQuestion::OnInitialize() {
    positiveButton.button->onClick.AddLazyListener(this, &UIPage_GenericQuestion::ClickPositive);
    negativeButton.button->onClick.AddLazyListener(this, &UIPage_GenericQuestion::ClickNegative);
    backgroundButton->onClick.AddLazyListener(this, &UIPage_GenericQuestion::ClickBackground);
    if (closeButton) closeButton->onClick.AddLazyListener(this, &UIPage_GenericQuestion::ClickClose);
}

void UIPage_GenericQuestion::RequestPage(const GenericQuestion& question) {
    if (IsRequestedOrVisible()) return;
    const QuestionTheme* theme = ArtSettings().themes->GetQuestionTheme(question.theme);
    if (!theme) throw std::invalid_argument(Format("There is no question theme {0}", question.theme));

    // First, so that a question that cannot be shown leaves no page up.
    SetupQuestion(question, *theme);
    currentQuestion = question;
    UIPage::RequestPage();
    // Only a valid card that is no unit is swapped for a random one; an invalid card is passed on
    // as it is, and SeatHero leaves the seat empty when it finds no unit.
    SeatHero(question.IsRandomCharacter() ? CardAssetDatabase::GetRandomUnitCardID() : question.character);
}

void UIPage_GenericQuestion::RequestPage() {
    throw std::logic_error("Requesting the question page without a question is not implemented");
}

void UIPage_GenericQuestion::Close() {
    UIPage::Close();
    if (isRequested) return; // refused, so the question must still be answerable
    currentQuestion.reset();
    for (Node* child : characterSocket->Children()) child->Destroy();
    hero.Drop();
}

void UIPage_GenericQuestion::ClickPositive() {
    CloseAndReply(&GenericQuestion::OnPositiveClick);
}

void UIPage_GenericQuestion::ClickNegative() {
    // Unlike the other buttons, this one still closes the page when no question is held, so the
    // page can be left.
    if (currentQuestion) return CloseAndReply(&GenericQuestion::OnNegativeClick);
    Log::Error(Format("CurrentQuestion is null, this shouldn't happen. {0}", isRequested));
    Close();
}

void UIPage_GenericQuestion::ClickClose() {
    CloseAndReply(&GenericQuestion::OnCloseClick);
}

void UIPage_GenericQuestion::ClickBackground() {
    // Checked here because CloseAndReply closes the page whatever the action is, and Reply would
    // then do nothing for an Ignored one.
    if (currentQuestion && currentQuestion->backgroundClickAction != GenericQuestion::ClickAction::Ignored) {
        CloseAndReply(&GenericQuestion::OnBackgroundClick);
    }
}

void UIPage_GenericQuestion::SetupQuestion(const GenericQuestion& question, const QuestionTheme& theme) {
    title->SetText(question.title);
    questionText->SetText(question.question);
    questionText->SetColor(theme.textColor);
    positiveButton.SetText(question.GetPositiveText());
    positiveButton.ApplyTheme(theme.buttonPositive);
    negativeButton.SetText(question.GetNegativeText());
    negativeButton.ApplyTheme(theme.buttonNegative);
    windowHigh->SetColor(theme.backgroundWindowHigh);
    windowLow->SetColor(theme.backgroundWindowLow);
    backgroundDetail->SetColor(theme.backgroundDetail);
    // A click on the button would close the page without a reply if the action were Ignored, so
    // the button is hidden then.
    if (closeButton)
        closeButton->GetNode().SetActive(question.closeClickAction != GenericQuestion::ClickAction::Ignored);
}

void UIPage_GenericQuestion::SeatHero(CardID card) {
    const UnitAsset* unit = CardDatabase().GetUnit(card);
    if (!unit) return;

    // The character arrives later, so it is posed in the callback, which may also receive null.
    hero.Start(unit->InstantiateAsyncCharacter(1, *characterSocket, true), *this, [](Character* seated) {
        if (!seated) return;
        seated->Sit(true);
        seated->HideShadow();
    });
}

// In this order, because a reply may stack a page, and a page beneath another cannot start closing.
void UIPage_GenericQuestion::CloseAndReply(void (GenericQuestion::*reply)()) {
    if (!currentQuestion || !CanStartClosing()) return;
    // Moved out first, because Close resets currentQuestion. The local keeps the delegate alive
    // for the call, and a reply that requests another question cannot overwrite the one being
    // answered.
    GenericQuestion question = std::move(*currentQuestion);
    Close();
    (question.*reply)();
}
