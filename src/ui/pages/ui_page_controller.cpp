#include "ui/pages/ui_page_controller.h"

#include "engine/animation/animator.h"
#include "screens/prompts/generic_question_page.h"
#include "screens/prompts/join_discord_page.h"
#include "screens/shop/shop_pages.h"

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

void UIPageController::OpenShopUnlock() {
    shopUnlock->OpenShopUnlockPage();
}

void UIPageController::OpenIAPClaimPopup() {
    iapClaimPopup->RequestPage();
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
