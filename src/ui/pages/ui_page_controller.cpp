#include "ui/pages/ui_page_controller.h"

#include "engine/animation/animator.h"
#include "screens/prompts/announcement_page.h"
#include "screens/prompts/generic_question_page.h"
#include "screens/prompts/join_discord_page.h"
#include "screens/prompts/rate_us_page.h"
#include "screens/prompts/survey_page.h"
#include "ui/menu/bottom_ui.h"
#include "ui/shell/ui_controller.h"

void UIPageController::OnInitialize() {
    for (const Ref<UIPage>& page : pages) {
        if (page) page->Initialize(*this);
    }
}

void UIPageController::HandleUpdate() {
    if (infoStack) infoStack->HandleUpdate();
}

void UIPageController::AskQuestion(const GenericQuestion& question) {
    askQuestion->RequestPage(question);
}

void UIPageController::OpenJoinDiscord() {
    joinDiscord->RequestPage();
}

void UIPageController::OpenWhen(std::function<bool()> ready, std::function<void()> open) {
    StartSequence(WaitThenOpen(std::move(ready), std::move(open)));
}

Sequence UIPageController::WaitThenOpen(std::function<bool()> ready, std::function<void()> open) {
    while (!ready()) co_await NextFrame();
    open();
}

void UIPageController::OpenPage(bool withFlair, UIPage* page) {
    if (page) infoStack = page;
    ShowBackground();
    if (withFlair) ShowBackgroundFlair();
}

void UIPageController::ShowModal(UIPage& incoming, bool shouldHide) {
    if (infoStack) {
        infoStack->HideFor(incoming, shouldHide);
    } else {
        infoStack = incoming;
    }
}

void UIPageController::ShowBackground() {
    SetBackgroundShown(true);
}

void UIPageController::ShowBackgroundFlair() {
    if (backgroundFlair) backgroundFlair->SetActive(true);
}

void UIPageController::HideBackgrounds(bool withFlair) {
    SetBackgroundShown(false);
    if (withFlair && backgroundFlair) backgroundFlair->SetActive(false);
}

void UIPageController::SetBackgroundShown(bool shown) {
    _isVisible = shown;
    if (!animator) return;
    animator->ResetTrigger(shown ? animHide : animShow);
    animator->SetTrigger(shown ? animShow : animHide);
}

void UIPageController::ShowRateUs(Delegate<QuestionAnswer> answer) {
    // TODO(tutorial): also wait while a tutorial step is active, and until the arena's quest lesson is done
    const auto ready = [this] {
        const MenuState menu = UI().MenuButtons().MenuState();
        return !IsShowingPage() && (menu == MenuState::Stages || menu == MenuState::Events);
    };
    if (!IsShowingPage()) return rateUs->RequestPage(std::move(answer));
    OpenWhen(ready, [this, answer = std::move(answer)] { rateUs->RequestPage(answer); });
}

void UIPageController::OpenAnnouncement(const Announcement& shown) {
    announcement->OpenAnnouncement(shown);
}

void UIPageController::TryOpenSurvey(const GameSurvey* shown) {
    if (shown) survey->TryOpenSurvey(*shown);
}
