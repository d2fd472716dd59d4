/*
 * Runs the shop's two pop-ups. The claim page picks a bought product in RequestPage, shows a copy
 * of its widget, pays in Close and, once SetClosed has cleared the copy, asks for the next
 * product, so several purchases are worked off one page at a time. The unlock page pays its gift
 * in Claim and then closes.
 */
#include "screens/shop/shop_pages.h"

#include "economy/shop/shop_controller.h"
#include "economy/shop/shop_widgets.h"
#include "economy/store/iap_fallback_info.h"
#include "economy/store/iap_manager.h"
#include "engine/format/format.h"
#include "game/currencies/currency.h"
#include "game/root/game_controller.h"
#include "game/settings/game_settings.h"
#include "services/store/store_product.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/tutorial_settings.h"
#include "ui/kit/smart_controls.h"
#include "ui/shell/ui_controller.h"
#include "ui/shell/ui_particles.h"

void UIPage_IAPClaimPopup::OnInitialize() {
    UIPage::OnInitialize();
    buttonClaim->onClick.AddListener(this, &UIPage_IAPClaimPopup::Close);
}

void UIPage_IAPClaimPopup::RequestPage() {
    if (claiming) return;
    const StoreProduct* next = IAP().GetNextClaimable();
    if (!next) return;
    claiming = next;
    ShowModal();
    SetupView(*next);
}

void UIPage_IAPClaimPopup::ClearHolder() {
    // Counts down so that a child that leaves the list at once does not shift those still to be
    // destroyed.
    for (int index = claimableHolder->ChildCount() - 1; index >= 0; --index) {
        claimableHolder->Child(index).Destroy();
    }
}

void UIPage_IAPClaimPopup::SetupView(const StoreProduct& product) {
    ClearHolder();
    IIAPClaimable* view = Shop().FindClaimablePrefabForProductId(product.id);
    if (!view) {
        // An offer is told by offer_ anywhere in the id; its name is passed on if a last purchased
        // offer is known.
        if (product.id.find("offer_") != std::string::npos) {
            const auto& offer = Shop().LastPurchasedOffer();
            fallbackInfo->Setup(product, offer ? std::optional(offer->name) : std::nullopt);
        } else {
            fallbackInfo->Setup(product);
        }
        view = fallbackInfo.Get();
    }
    IIAPClaimable& copy = view->Instantiate(*this, *claimableHolder);
    copy.SetupAsClaimable();
    particleSource = copy.ParticleSource();
}

void UIPage_IAPClaimPopup::Close() {
    // A closing page takes no taps, but a refused close must not pay either.
    const bool closing = CanStartClosing();
    // This starts the closing, after which CanStartClosing would say no, so the answer has to be
    // taken before it.
    UIPage::Close();
    if (!closing || !claiming) return;
    Node* origin = particleSource ? particleSource.Get() : claimableHolder.Get();
    // Cleared before the payment, so a repeated Close has nothing to pay and the RequestPage in
    // SetClosed is free to take the next product.
    const StoreProduct* product = std::exchange(claiming, nullptr);
    // Paying the product saves at once, as the store has then forgotten it.
    IAP().Claim(*product, origin);
}

void UIPage_IAPClaimPopup::SetClosed() {
    UIPage::SetClosed();
    ClearHolder();
    // It pointed into the copy that ClearHolder has just destroyed.
    particleSource = {};
    RequestPage();
}

void UIPage_ShopUnlock::OnInitialize() {
    UIPage::OnInitialize();
    hCAmount = GameSettings().tutorialSettings->shopUnlock.shopUnlockHCRewardAmount;
    ShowAmount();
    claimButton->onClick.AddListener(this, &UIPage_ShopUnlock::Claim);
}

void UIPage_ShopUnlock::ShowAmount() {
    hCAmountText->SetText(Format("<sprite=1> {0}", hCAmount));
}

void UIPage_ShopUnlock::OpenShopUnlockPage() {
    if (TutorialController::IsCompleted(Tutorial().FTUE_ShopUnlock())) return;
    ShowAmount();
    RequestPage();
}

void UIPage_ShopUnlock::Claim() {
    // Once for each opening: a second tap, or one during the close, finds the page closing.
    if (!CanStartClosing()) return;
    HardCurrency().Gain(hCAmount, "Shop Unlock Reward");
    // The gift is already paid here; without a counter just the particles are left out.
    if (Node* counter = UI().ParticleTarget(RewardType::Currency_Hard)) {
        UI().particles->Fire(RewardType::Currency_Hard, &hCAmountText->GetNode(), *counter, hCAmount);
    }
    Close();
}
