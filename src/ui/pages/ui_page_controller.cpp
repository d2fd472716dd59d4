#include "ui/pages/ui_page_controller.h"

#include "engine/animation/animator.h"
#include "screens/lootbox/lootbox_info_page.h"
#include "screens/prompts/generic_question_page.h"
#include "screens/prompts/join_discord_page.h"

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

bool UIPageController::CanOpenLootboxInfo() const {
    // TODO(tutorial): and the running step does not block Element.LootboxInfoButton
    return !lootboxInfo->IsRequestedOrVisible();
}

void UIPageController::ShowLootboxInfo(bool isModal) {
    if (isModal) {
        lootboxInfo->ShowModal();
    } else {
        lootboxInfo->RequestPage();
    }
}

void UIPageController::OpenLootboxInfo(LootboxID lootbox, bool isModal) {
    if (!CanOpenLootboxInfo()) return;
    lootboxInfo->SetInfo(lootbox);
    ShowLootboxInfo(isModal);
}

void UIPageController::OpenLootboxInfo(const ShopLootboxItem& item, bool isModal, std::function<void()> action) {
    if (!CanOpenLootboxInfo()) return;
    lootboxInfo->SetInfo(item, std::move(action));
    ShowLootboxInfo(isModal);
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
