/*
 * Leads the player through two screens and reports one answer. A request shows preWindow;
 * OnNextScreen sets off the animator, and RevealWindow swaps in window. Rating and dismissing both
 * close the page and then answer, while the not-having-fun button shows its thanks, waits and
 * dismisses. SetClosed puts the bubble text and the buttons back for the next request.
 */
#include "screens/prompts/rate_us_page.h"

#include "engine/animation/animator.h"
#include "engine/text/text.h"
#include "framework/animation/animator_extension.h"
#include "game/root/game_controller.h"
#include "ui/kit/controls.h"

void UIPage_RateUs::OnInitialize() {
    nextScreenButton->onClick.AddLazyListener(this, &UIPage_RateUs::OnNextScreen);
    notHavingFunButton->onClick.AddLazyListener(this, &UIPage_RateUs::OnNotHavingFunPressed);
    rateNowButton->onClick.AddLazyListener(this, &UIPage_RateUs::OnRateNow);
    for (const Ref<KitButton>& close : closeButtons) close->onClick.AddLazyListener(this, &UIPage_RateUs::OnRateLater);
}

void UIPage_RateUs::RequestPage(Delegate<QuestionAnswer> answer) {
    if (IsRequestedOrVisible()) return;
    callback = std::move(answer);
    preWindow->SetActive(true);
    window->SetActive(false);
    UIPage::RequestPage();
}

void UIPage_RateUs::OnNextScreen() {
    // Once window is showing there is no next screen, so the trigger is not set again.
    if (!isRequested || window->IsActiveSelf()) return;
    AnimatorExtension::SetTrigger(animator, animNextScreen);
}

void UIPage_RateUs::RevealWindow() {
    preWindow->SetActive(false);
    window->SetActive(true);
}

// Each answer closes first, so a second tap finds the page closing and takes no effect.
void UIPage_RateUs::OnRateNow() {
    if (!CanStartClosing()) return;
    Close();
    Answer(QuestionAnswer::Yes);
}

void UIPage_RateUs::OnRateLater() {
    if (!CanStartClosing()) return;
    Close();
    Answer(QuestionAnswer::Dismiss);
}

void UIPage_RateUs::OnCancelRating() {
    Answer(QuestionAnswer::No);
}

void UIPage_RateUs::OnNotHavingFunPressed() {
    notHavingFun.Stop();
    notHavingFun = StartSequence(NotHavingFun());
}

Sequence UIPage_RateUs::NotHavingFun() {
    // Turns off the close buttons too, so no tap can answer during the delay; SetClosed turns them
    // all on again.
    SetButtonsInteractable(false);
    speechBubbleText->SetText(notHavingFunText);
    co_await Seconds(notHavingFunCloseDelay);
    OnRateLater();
}

void UIPage_RateUs::SetClosed() {
    UIPage::SetClosed();
    speechBubbleText->SetText(defaultSpeechBubbleText);
    SetButtonsInteractable(true);
}

void UIPage_RateUs::Answer(QuestionAnswer answer) {
    // Called through a copy, so that a new request made from within the answer can replace
    // callback without touching the delegate that is running.
    const Delegate<QuestionAnswer> answered = callback;
    answered(answer);
}

void UIPage_RateUs::SetButtonsInteractable(bool interactable) {
    for (const Ref<KitButton>& button : {nextScreenButton, notHavingFunButton, rateNowButton}) {
        button->SetInteractable(interactable);
    }
    for (const Ref<KitButton>& close : closeButtons) close->SetInteractable(interactable);
}
