// What the shop needs of the widgets that show store products, for sale or as bought and waiting to be claimed.
#pragma once

#include <string>
#include <vector>

#include "game/root/game_behaviour.h"

class IIAPClaimable : public GameBehaviour {
public:
    // Of the store product.
    virtual std::string ID() const = 0;
    virtual std::string Price() const = 0;
    // Where the particles of a claim fly from, if anywhere.
    virtual Node* ParticleSource() const = 0;

    virtual void SetupAsClaimable() = 0;
    virtual void SetupAsPurchasable() = 0;

    // A copy under `socket` that shows the same product, initialised by `parent`.
    virtual IIAPClaimable& Instantiate(GameBehaviour& parent, Node& socket) const = 0;

    virtual void UpdatePricing(const std::string& price) = 0;
    virtual void UpdatePurchaseButtonState(bool canPurchase) = 0;
};

struct ShopHardCurrencyItem {
    std::string iapIdentifier;
    std::string price;
    int amount = 0;
};

struct ShopBattlePassItem {
    std::string iapIdentifier;
    std::string price;
};

template <class Item>
class ShopProductWidget : public IIAPClaimable {
public:
    virtual void SetItem(const Item& item) = 0;
};

struct ShopArtSettings {
    struct HardCurrencyPack {
        int size = 0;    // the amount that its picture suggests
        Template widget; // adds a ShopProductWidget<ShopHardCurrencyItem>
    };

    std::vector<HardCurrencyPack> hardCurrencyPacks;
    Template battlePassPack; // adds a ShopProductWidget<ShopBattlePassItem>

    static ShopArtSettings Authored();

    // The pack whose size is nearest, and the earlier of two that are equally near. None without packs.
    const HardCurrencyPack* GetHardCurrencyPrefabFor(int amount) const;
};
