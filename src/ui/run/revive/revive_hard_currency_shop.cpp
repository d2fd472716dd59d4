#include "ui/run/revive/revive_hard_currency_shop.h"

#include "economy/shop/shop_controller.h"
#include "economy/store/iap_manager.h"
#include "game/currencies/currency.h"
#include "game/root/game_controller.h"
#include "services/store/store_product.h"
#include "ui/kit/controls.h"
#include "ui/pages/ui_page_controller.h"

namespace {

// The gems that a product pays, or 0 when it is not a gem pack.
int GemsOf(const StoreProduct& product) {
    if (!product.id.starts_with(ShopController::currencyIapIdentifierPrefix)) return 0;
    for (const StorePayout& payout : product.payouts) {
        if (payout.subtype == ShopController::hardCurrencyIapIdentifier) return static_cast<int>(payout.quantity);
    }
    return 0;
}

} // namespace

void UIPage_ReviveHardCurrencyShop::OnInitialize() {
    UIPage::OnInitialize();
    // TODO(screens): initialise the shop screen's hard-currency section here, once it exists, in place of the tiles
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
    GenerateContent();
}

void UIPage_ReviveHardCurrencyShop::GenerateContent() {
    if (tiles.empty()) {
        int rank = 0;
        for (const StoreProduct& product : IAP().GetCatalog()) {
            const int gems = GemsOf(product);
            if (gems <= 0) continue;
            PackTile tile = AddReviveGemPack(*packHolder, product.id, gems, rank++);
            const std::string id = product.id;
            tile.buyButton->onClick.AddListener(this, [this, id] { Buy(id); });
            tiles.push_back(std::move(tile));
        }
    }
    UpdatePrices();
}

void UIPage_ReviveHardCurrencyShop::HandleUpdate() {
    UIPage::HandleUpdate();
    UpdatePrices();
}

// The store's own price texts, and "Offline" until it has given them.
void UIPage_ReviveHardCurrencyShop::UpdatePrices() const {
    const bool canBuy = CanPurchaseIap();
    offlineNote->SetActive(!canBuy);
    for (const PackTile& tile : tiles) {
        const StoreProduct* product = IAP().GetEnabledProduct(tile.productId);
        const bool sold = canBuy && product;
        tile.priceText->SetText(sold ? product->price : ShopController::offlineText);
        tile.buyButton->SetInteractable(sold);
    }
}

void UIPage_ReviveHardCurrencyShop::Buy(const std::string& productId) {
    if (closingForPurchase || !IsInfoStack()) return;
    IAP().PurchaseProduct(productId, IAPPlacement::STORE);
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
