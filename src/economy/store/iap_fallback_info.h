// The claim view of a bought product that has no widget of its own.
#pragma once

#include <optional>

#include "economy/shop/shop_widgets.h"

class Text;
struct StoreProduct;

class IAP_FallbackInfo : public IIAPClaimable {
public:
    void Setup(const StoreProduct& product);
    // For a pack of rewards, which goes by the product's title when it has no name.
    void Setup(const StoreProduct& product, const std::optional<std::string>& name);

    std::string ID() const override { return {}; }
    std::string Price() const override { return {}; }
    Node* ParticleSource() const override { return nullptr; }
    void SetupAsClaimable() override {}
    void SetupAsPurchasable() override {}
    IIAPClaimable& Instantiate(GameBehaviour& parent, Node& socket) const override;
    void UpdatePricing(const std::string& /*price*/) override {}
    void UpdatePurchaseButtonState(bool /*canPurchase*/) override {}

    Ref<Text> title;
    Ref<Text> description;
};

// Adds the view in the middle of `parent`.
IAP_FallbackInfo& BuildFallbackInfo(Node& parent);
