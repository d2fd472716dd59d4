// The gem packs, stacked over the revive prompt when the player is short of gems. A purchase completes the revive;
// closing the shop gives the prompt its full countdown again.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/events/delegate.h"
#include "ui/pages/ui_page.h"

class SmartButton;
class UI_ShopHardCurrency;

class UIPage_ReviveHardCurrencyShop : public UIPage {
public:
    using Action = Delegate<>;

    // Stacks the page over the top one.
    void ShowModal(Action buyHcAction, Action cancelAction);
    using UIPage::ShowModal;
    // Calls the cancel action.
    void Close() override;
    void SetClosed() override;

    // The shop's own gem packs, bought as in the shop.
    Ref<UI_ShopHardCurrency> hardCurrencySection;
    std::vector<Ref<SmartButton>> closeButtons;
    Ref<Node> particleSource; // where the gems of a claim fly from
    Ref<Node> offlineNote;    // shown while the store cannot sell

protected:
    void OpenPage() override;

private:
    void OnInitialize() override;
    void OnCurrencyGained(std::int64_t amount);
    void HandleUpdate() override;
    Sequence CloseForPurchase();

    Action onBuy;
    Action onCancel;
    bool closingForPurchase = false;
};

UIPage_ReviveHardCurrencyShop& BuildReviveHardCurrencyShop(Node& node);
