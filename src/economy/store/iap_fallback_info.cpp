/*
 * Shows a title and a description for a product, and fills a copy of the view into any socket.
 * BuildFallbackInfo creates the two texts and must come first, since both Setup methods and
 * Instantiate write through those references.
 */
#include "economy/store/iap_fallback_info.h"

#include "services/store/store_product.h"
#include "ui/kit/basics.h"

void IAP_FallbackInfo::Setup(const StoreProduct& product) {
    title->SetText(product.title);
    description->SetText(product.description);
}

void IAP_FallbackInfo::Setup(const StoreProduct& product, const std::optional<std::string>& name) {
    // Only a missing name falls back to the title: a name that is present but empty is shown as it
    // is.
    title->SetText(name.value_or(product.title));
    description->SetText("A collection of rewards for you to enjoy!");
}

IIAPClaimable& IAP_FallbackInfo::Instantiate(GameBehaviour& parent, Node& socket) const {
    IAP_FallbackInfo& copy = BuildFallbackInfo(socket);
    copy.Initialize(parent);
    // The copy takes the texts and not the product, so Setup has to run before Instantiate.
    copy.title->SetText(title->GetText());
    copy.description->SetText(description->GetText());
    return copy;
}

IAP_FallbackInfo& BuildFallbackInfo(Node& parent) {
    Node& node = Kit::Column(parent, "FallbackInfo", Kit::Sized(800, 0));
    auto& info = node.Add<IAP_FallbackInfo>();
    Kit::Icon(node, "Icon", Kit::Sized(320, 320), Sprite("icons/tabs/offer"));
    info.title = Kit::Label(node, "Title", Kit::Sized(800, 100), "", Theme::title);
    info.description = Kit::Paragraph(node, "Description", Kit::Sized(800, 0), "", Theme::label);
    return info;
}
