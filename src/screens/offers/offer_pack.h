// The current offer: as the starter pack of the shop, as a pop-up page when it starts or is about to end, and as a
// countdown in the menu's bars that leads to the shop.
#pragma once

#include <vector>

#include "economy/offers/offer_art.h"
#include "screens/shop/shop_screen.h"
#include "services/offers/offer_definition.h"
#include "ui/pages/ui_page.h"

class Image;
class ParticleSystem;
class SmartButton;
class Text;
class UI_Character;
class UI_CountdownTimer;
class UI_OfferEntry;
enum class StoreResult;

// Now plus a span, held at the largest date instead of running past it (an untimed offer lasts for ever).
DateTime SaturatedEndTime(TimeSpan remaining);

class UI_OfferPack : public UI_ShopSection {
public:
    using UI_ShopSection::Initialize;
    void Initialize(GameBehaviour& parent) override;
    void Initialize(UI_Shop& parent) override;
    void GenerateContent() override {}
    void GenerateContent(bool inShop, const OfferHandle& pack, bool lastChanceOffer);
    void CleanUp() override;
    void Refresh() override;
    void HandleUpdate() override;

    bool DelayOpening() const { return delayOpening; }
    bool LastChance() const { return lastChance; }
    const OfferHandle& AssignedPack() const { return assignedPack; }
    void BuyOffer();

    Ref<SmartButton> buyButton;
    Ref<SmartButton> closeButton;
    Ref<Text> packName;
    Ref<Text> priceTag;
    Ref<Text> worthBadge;
    Ref<UI_CountdownTimer> timer;
    Ref<Animator> animator;
    Ref<Node> offerEnded;
    Ref<Node> offerYetToEnd;
    Ref<UI_OfferEntry> entry1;
    Ref<UI_OfferEntry> entry2;
    Ref<UI_OfferEntry> entry3;
    Ref<Node> shopBackground;
    Ref<Node> popUpBackground;
    std::vector<Ref<Node>> lastChanceElements;
    std::vector<Ref<Image>> lastChanceBannerElements;
    std::vector<Ref<Image>> bannerPrimaryElements;
    std::vector<Ref<Image>> bannerSecondaryElements;
    std::vector<Ref<Image>> bannerTertiaryElements;
    std::vector<Ref<Image>> backgroundElements;
    std::vector<Ref<Text>> textElements;
    Ref<Node> particleSource;
    // Goes off where the buy button was, while the bought offer is delivered.
    Ref<ParticleSystem> packParticles;

private:
    void Setup(GameBehaviour& parent);
    void OnOfferPurchased(OfferHandle offer, const StoreProduct* product);
    void OnOfferPurchaseFailed(StoreResult result);
    void SetColors(const OfferColorScheme& scheme);
    Sequence Deliver(DateTime purchased, float delay);

    bool shopPlacement = false;
    bool lastChance = false;
    bool delayOpening = false;
    bool isOffline = true;
    Vector3 particlePos{};
    OfferHandle assignedPack;
    std::vector<Ref<UI_OfferEntry>> offerRewardEntries;
};

class UIPage_OfferScreen : public UIPage {
public:
    using UIPage::RequestPage;
    void RequestPage(const OfferHandle& pack, bool lastChanceOffer);
    void HandleUpdate() override;
    void SetClosed() override;
    void ClickClose();
    void ClickOutside();

    Ref<UI_OfferPack> packVisuals;
    Ref<SmartButton> outsideButton;
    Ref<UI_Character> character;
    Ref<Text> speechBubble;
    Ref<Node> speech;
    bool lastChance = false;
    bool closing = false;

private:
    void OnInitialize() override;
    void OnOfferPurchased(OfferHandle offer, const StoreProduct* product);
};

// The starter pack's section of the shop.
UI_OfferPack& BuildShopOfferPack(Node& list);
UIPage_OfferScreen& BuildOfferScreen(Node& node);
