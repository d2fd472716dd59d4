// The shop's two pop-ups: the claim of a bought store product, one at a time, and the gift that comes with the shop's
// unlock.
#pragma once

#include "ui/pages/ui_page.h"

class IAP_FallbackInfo;
class SmartButton;
class Text;
struct StoreProduct;

class UIPage_IAPClaimPopup : public UIPage {
public:
    // Takes the next bought product, if any, and stacks the page to show it. Nothing while one is shown.
    void RequestPage() override;
    // Pays the product shown, once, and saves.
    void Close() override;
    // Then the next product follows.
    void SetClosed() override;

    const StoreProduct* Claiming() const { return claiming; }

    Ref<SmartButton> buttonClaim;
    Ref<Node> claimableHolder;
    Ref<IAP_FallbackInfo> fallbackInfo;
    Ref<Node> particleSource;

private:
    void OnInitialize() override;
    void SetupView(const StoreProduct& product);
    void ClearHolder();

    const StoreProduct* claiming = nullptr;
};

class UIPage_ShopUnlock : public UIPage {
public:
    // Shown only while the shop's unlock lesson is not completed.
    void OpenShopUnlockPage();
    // Gives the gift, once for each opening.
    void Claim();

    std::string gainSource;
    Ref<Text> hCAmountText;
    Ref<SmartButton> claimButton;
    int hCAmount = 0;

private:
    void OnInitialize() override;
    void ShowAmount();
};

UIPage_IAPClaimPopup& BuildIAPClaimPopup(Node& node);
UIPage_ShopUnlock& BuildShopUnlockPage(Node& node);
