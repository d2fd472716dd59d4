#include "ui/run/revive/revive_hard_currency_shop.h"

#include <utility>

#include "game/currencies/currency.h"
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
    StartSequence(CloseForPurchase());
}

// A second gain while the page closes buys nothing more.
Sequence UIPage_ReviveHardCurrencyShop::CloseForPurchase() {
    co_await While([this] { return IsWaitingFor(); });
    UIPage::Close();
}

// The purchase pays only here, once the page has let go of the prompt, which cannot close while a page is stacked
// over it. However the page closed after a gain, the gain completes the revive.
void UIPage_ReviveHardCurrencyShop::SetClosed() {
    UIPage::SetClosed();
    if (!std::exchange(closingForPurchase, false)) return;
    const Action buy = std::move(onBuy);
    onBuy = {};
    onCancel = {};
    buy();
}
