// The gem packs, stacked over the revive prompt when the player is short of gems. A purchase completes the revive;
// closing the shop gives the prompt its full countdown again.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/events/delegate.h"
#include "ui/pages/ui_page.h"

class KitButton;
class SmartButton;
class Text;

class UIPage_ReviveHardCurrencyShop : public UIPage {
public:
    using Action = Delegate<>;

    // Stacks the page over the top one.
    void ShowModal(Action buyHcAction, Action cancelAction);
    using UIPage::ShowModal;
    // Calls the cancel action.
    void Close() override;

    // A pack tile, one for each gem pack of the store.
    struct PackTile {
        std::string productId;
        Ref<KitButton> buyButton;
        Ref<Text> priceText;
        Ref<Node> node;
    };

    std::vector<Ref<SmartButton>> closeButtons;
    Ref<Node> packHolder;
    Ref<Node> particleSource; // where the gems of a claim fly from
    Ref<Node> offlineNote;    // shown while the store cannot sell

protected:
    void OpenPage() override;

private:
    void OnInitialize() override;
    void OnCurrencyGained(std::int64_t amount);
    void GenerateContent();
    void UpdatePrices() const;
    void Buy(const std::string& productId);
    void HandleUpdate() override;
    Sequence CompletePurchase();

    std::vector<PackTile> tiles;
    Action onBuy;
    Action onCancel;
    bool closingForPurchase = false;
};

UIPage_ReviveHardCurrencyShop& BuildReviveHardCurrencyShop(Node& node);
// One pack under the holder, with its amount of gems and, for now, no price.
UIPage_ReviveHardCurrencyShop::PackTile AddReviveGemPack(Node& holder, const std::string& productId, int gems,
                                                         int rank);
