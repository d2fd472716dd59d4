#include "ui/run/revive/revive_hard_currency_shop.h"

#include "game/currencies/currency.h"
#include "game/root/game_controller.h"
#include "screens/shop/shop_screen.h"
#include "ui/kit/controls.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/shell/ui_controller.h"

void UIPage_ReviveHardCurrencyShop::OnInitialize() {
    UIPage::OnInitialize();
    hardCurrencySection->Initialize(UI().Shop());
    HardCurrency().onCurrencyGained.AddLazyListener(this, &UIPage_ReviveHardCurrencyShop::OnCurrencyGained);
    for (const Ref<SmartButton>& button : closeButtons) {
        button->onClick.AddLazyListener(this, &UIPage_ReviveHardCurrencyShop::Close);
    }
}

void UIPage_ReviveHardCurrencyShop::ShowModal(Action buyHcAction, Action cancelAction) {
    onBuy = std::move(buyHcAction);
    onCancel = std::move(cancelAction);
    closingForPurchase = false;
    UIPage::ShowModal();
}

void UIPage_ReviveHardCurrencyShop::OpenPage() {
    UIPage::OpenPage();
    hardCurrencySection->GenerateContent();
}

void UIPage_ReviveHardCurrencyShop::HandleUpdate() {
    UIPage::HandleUpdate();
    offlineNote->SetActive(!CanPurchaseIap());
    hardCurrencySection->UpdatePurchaseButtons();
}

void UIPage_ReviveHardCurrencyShop::Close() {
    if (closingForPurchase || !CanStartClosing()) return;
    const Action cancel = std::move(onCancel);
    onCancel = {};
    onBuy = {};
    UIPage::Close();
    cancel();
}

void UIPage_ReviveHardCurrencyShop::OnCurrencyGained(std::int64_t /*amount*/) {
    if (!IsRequestedOrVisible() || closingForPurchase) return;
    closingForPurchase = true;
    GameController().StartSequence(CompletePurchase());
}

// On the root, so that it outlives the page. A second gain while it runs buys nothing more.
Sequence UIPage_ReviveHardCurrencyShop::CompletePurchase() {
    co_await While([this] { return IsWaitingFor(); });
    const Action buy = std::move(onBuy);
    onBuy = {};
    onCancel = {};
    UIPage::Close();
    // Until it has let go of the prompt, which cannot close while a page is stacked over it.
    co_await While([this] { return GetNode().IsActiveSelf(); });
    closingForPurchase = false;
    buy();
}
