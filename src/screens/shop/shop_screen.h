// The shop tab: a scrolling column of sections, in the order that the shop's settings give, which can scroll itself to
// a section that another screen asks for.
#pragma once

#include <vector>

#include "economy/shop/shop_remote_settings.h"
#include "engine/math/animation_curve.h"
#include "ui/menu/menu_base.h"

class LayoutGroup;
class ScrollView;
class ShopHC_UI;
class ShopLootboxGiftUI;
class ShopLootboxRVUI;
class ShopLootboxUI;
class SizeFitter;
class UI_Shop;
class UI_ShopDailyDeals;
class UI_OfferPack;
enum class StoreResult;

class UI_ShopSection : public GameBehaviour {
public:
    using GameBehaviour::Initialize;
    virtual void Initialize(UI_Shop& parent);
    // Removes everything of the content but the title.
    virtual void CleanUp();
    virtual void GenerateContent() = 0;
    virtual void Refresh();
    // Hides the content while it is well out of view, once the shop's layout is fixed.
    void HandleUpdate() override;
    // The content shows again, for a layout that takes its size.
    void ResetOnScreen();

    ShopSection shopSection = ShopSection::None;
    Ref<UI_Shop> controller;
    Ref<Node> contentHolder;
    Ref<Node> title;
    bool wasOnScreen = true;
};

class UI_ShopLootboxes : public UI_ShopSection {
public:
    void GenerateContent() override;
    void CleanUp() override;
    void HandleUpdate() override;

    Ref<ShopLootboxUI> lootboxGiftItem;
    Ref<ShopLootboxUI> lootboxRVItem;
    Ref<ShopLootboxUI> lootboxBasicItem;
    Ref<ShopLootboxUI> lootboxSilverItem;
    Ref<ShopLootboxUI> lootboxKingItem;

    Ref<ShopLootboxGiftUI> GiftLootbox;
    Ref<ShopLootboxRVUI> RVLootbox;
    Ref<ShopLootboxUI> BasicBox;
    std::vector<Ref<ShopLootboxUI>> LootboxList;
};

// The packs are made once, and stay.
class UI_ShopMediumCurrency : public UI_ShopSection {
public:
    void GenerateContent() override;
    void CleanUp() override {}
    void Refresh() override {}

    Template coin1Prefab;
    Template coin2Prefab;
    Template coin3Prefab;
};

// Copies of the shop's hidden pack widgets, made once; they follow the store's prices.
class UI_ShopHardCurrency : public UI_ShopSection {
public:
    void GenerateContent() override;
    void CleanUp() override {}
    void HandleUpdate() override;
    // Each pack can be bought only while the store can sell.
    void UpdatePurchaseButtons() const;

    std::vector<Ref<ShopHC_UI>> claimablePrefabs;
    bool packsMade = false;
};

class UI_Shop : public UI_MenuBase {
public:
    using Section = ShopSection;

    void Open() override;
    void Close() override;

    // Opens the shop first when it is not up. The bar may refuse; then the scroll waits for the next opening.
    void OpenShopToSection(Section section, bool animate);
    void OpenWithPingHC() { OpenShopToSection(Section::HardCurrency, true); }
    void OpenWithPingMC() { OpenShopToSection(Section::MediumCurrency, true); }
    // None forgets the request. An open shop scrolls at once only when animated.
    void SetScrollToSection(Section section, bool animate);
    // A content offset, from 0 at the top.
    void AnimateToPosition(float y);
    void Refresh();

    Section SectionToGoTo() const { return sectionToGoTo; }
    bool IsScrolling() const { return isScrolling.IsRunning(); }
    // Whether the layout is held still, so that sections may hide while out of view.
    bool HasFixedHeight() const;
    // The part of the content in view.
    float ContentOffset() const;
    // The content offset that brings the node to the top of the view, as far as the content goes.
    float PositionOf(Node& node) const;

    Ref<ScrollView> scrollRect;
    Ref<Node> viewport;
    Ref<Node> contentRect;
    Ref<LayoutGroup> verticalLayoutGroup;
    Ref<SizeFitter> contentSizeFitter;
    Ref<UI_ShopLootboxes> lootboxes;
    Ref<UI_ShopDailyDeals> dailyDeals;
    Ref<UI_OfferPack> starterPack;
    Ref<UI_ShopMediumCurrency> mediumCurrency;
    Ref<UI_ShopHardCurrency> hardCurrency;
    std::vector<Ref<UI_ShopSection>> shopSectionList;

    float animateToSectionDuration = 0.5f; // seconds
    float pingOpenDelay = 1;               // seconds
    AnimationCurve animateToSectionCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    float killScrollBelowSqrMagnitude = 0.1f;

protected:
    void HandleUpdateUi() override;

private:
    void OnInitialize() override;
    void OnMenuStateChanged(MenuState state);
    void OnStoreInitialized(StoreResult code);
    void OnNewDealSet();

    void SetLayoutLive(bool live);
    void OrderSections();
    void RebuildLayout();
    Sequence BuildAfterOpening();
    Sequence DoRebuildLayout();
    Sequence FixLayoutNextFrame();
    Sequence ScrollToSection();
    Sequence AnimateTo(float end);
    float SectionPosition(Section section) const;

    Section sectionToGoTo = Section::None;
    SequenceHandle isScrolling;
    SequenceHandle animationRoutine;
    SequenceHandle opening; // runs on the shop controller, so it must be stopped by hand
};

// The shop fills `node`, between the top bar and the bottom bar.
UI_Shop& BuildShop(Node& node);
