/*
 * Runs the shop tab: it fills the sections, lays them out in the order from the settings and
 * scrolls to the one asked for. The layout has two modes. While it is live, the layout group and
 * size fitter are on and sections keep their content showing; while it is fixed, both are off and
 * sections may hide when out of view. Opening, closing and rebuilding go live first and fix the
 * sizes again a frame or two later. A scroll request waits in sectionToGoTo until ScrollToSection
 * has finished or the request is withdrawn.
 */
#include "screens/shop/shop_screen.h"

#include <algorithm>

#include "economy/shop/shop_controller.h"
#include "economy/shop/shop_settings.h"
#include "economy/store/iap_manager.h"
#include "engine/format/format.h"
#include "engine/time/time.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/size_fitter.h"
#include "framework/logging/dev_log.h"
#include "screens/deals/daily_deals.h"
#include "screens/offers/offer_pack.h"
#include "screens/shop/shop_items.h"
#include "services/store/iap_controller.h"
#include "ui/menu/bottom_ui.h"
#include "ui/shell/ui_controller.h"

namespace {

// How far outside the view a section still counts as on the screen.
constexpr float onScreenMargin = 100;

} // namespace

// The sections.

void UI_ShopSection::Initialize(UI_Shop& parent) {
    controller = parent;
    GameBehaviour::Initialize(parent);
}

void UI_ShopSection::CleanUp() {
    for (int index = contentHolder->ChildCount() - 1; index >= 0; --index) {
        Node& child = contentHolder->Child(index);
        if (&child != title.Get()) child.Destroy();
    }
}

void UI_ShopSection::Refresh() {
    CleanUp();
    GenerateContent();
}

void UI_ShopSection::ResetOnScreen() {
    contentHolder->SetActive(true);
    // Set along with the node, so the flag matches it and the next HandleUpdate can notice that
    // the section is out of view.
    wasOnScreen = true;
}

void UI_ShopSection::HandleUpdate() {
    if (!controller || !controller->viewport) return;
    const Rect view = RectOf(*controller->viewport).LocalRect();
    const Rect box = RectOf(*contentHolder).BoundsIn(*controller->viewport);
    // With a view from 0 to 1000, a section whose upper edge is at -99 still counts and one at
    // -100 does not; at the other end, a lower edge at 1099 counts and one at 1100 does not.
    const bool onScreen = box.max.y > view.min.y - onScreenMargin && box.min.y < view.max.y + onScreenMargin;
    // The node is touched only on a change, and only while the layout is fixed, since a live
    // layout would close up around hidden content and move the other sections.
    if (onScreen != wasOnScreen && controller->HasFixedHeight()) contentHolder->SetActive(onScreen);
    wasOnScreen = onScreen;
}

void UI_ShopLootboxes::GenerateContent() {
    // The widgets are handed to the section, not created here, and are set up once. Later calls
    // just show them again, which also keeps the listeners from being added twice; settings that
    // change after the first pass are not read here.
    if (!LootboxList.empty()) {
        for (const Ref<ShopLootboxUI>& widget : LootboxList) widget->GetNode().SetActive(true);
        return;
    }
    for (const ShopLootboxItem& item : Shop().Settings().lootboxes) {
        Ref<ShopLootboxUI> widget;
        switch (item.lootboxType) {
            case ShopLootboxType::SilverBox:
                widget = lootboxSilverItem;
                break;
            case ShopLootboxType::KingBox:
                widget = lootboxKingItem;
                break;
            case ShopLootboxType::GiftBox:
                widget = lootboxGiftItem;
                GiftLootbox = dynamic_cast<ShopLootboxGiftUI*>(widget.Get());
                if (!GiftLootbox) {
                    DevLog::LogError("", Format("Shop gift lootbox is not of type {0}", "ShopLootboxGiftUI"));
                }
                break;
            case ShopLootboxType::RVBox:
                widget = lootboxRVItem;
                RVLootbox = dynamic_cast<ShopLootboxRVUI*>(widget.Get());
                if (!RVLootbox) DevLog::LogError("", Format("Shop RV lootbox is not of type {0}", "ShopLootboxRVUI"));
                break;
            default:
                widget = lootboxBasicItem;
                BasicBox = widget; // the shop-chest lesson borrows its buy button
                break;
        }
        widget->Initialize(GameController());
        widget->SetupLootboxButton(item);
        widget->GetNode().SetActive(true);
        if (item.currencyType == Card::ItemType::MediumCurrency) {
            widget->onCantAfford.AddListener(this, [this] { controller->OpenWithPingMC(); });
        } else if (item.currencyType == Card::ItemType::HardCurrency) {
            widget->onCantAfford.AddListener(this, [this] { controller->OpenWithPingHC(); });
        }
        LootboxList.push_back(widget);
    }
}

void UI_ShopLootboxes::CleanUp() {
    // Hides rather than destroys, because LootboxList, BasicBox and the item fields go on pointing
    // at these widgets and GenerateContent shows the same ones again.
    for (const Ref<ShopLootboxUI>& widget : LootboxList) widget->GetNode().SetActive(false);
}

void UI_ShopLootboxes::HandleUpdate() {
    UI_ShopSection::HandleUpdate();
    if (GiftLootbox) GiftLootbox->HandleUpdate();
    if (RVLootbox) RVLootbox->HandleUpdate();
}

void UI_ShopMediumCurrency::GenerateContent() {
    // The title counts as one child, so a second child means that the packs are already there.
    if (contentHolder->ChildCount() > 1) return;
    for (const ShopCoinItem& item : Shop().Settings().coins) {
        const Template& build = item.coinType == ShopCoinType::CoinPack2   ? coin2Prefab
                                : item.coinType == ShopCoinType::CoinPack3 ? coin3Prefab
                                                                           : coin1Prefab;
        auto& pack = Instantiate<ShopCoinUI>(build, contentHolder.Get());
        pack.Initialize(GameController());
        pack.SetupCoinButton(item);
        pack.onCantAfford.AddListener(this, [this] { controller->OpenWithPingHC(); });
    }
}

void UI_ShopHardCurrency::GenerateContent() {
    if (packsMade) return;
    // The base version is named because this class's own CleanUp does nothing; it removes all but
    // the title before the packs are added.
    UI_ShopSection::CleanUp();
    claimablePrefabs.clear();
    for (const StoreProduct& product : IAP().GetCatalog()) {
        const bool paysGems = std::ranges::any_of(product.payouts, [](const StorePayout& payout) {
            return payout.subtype == ShopController::hardCurrencyIapIdentifier;
        });
        // Both tests must hold: a product that pays gems but has an id without the currency prefix
        // is left out, and so is one with the prefix that pays no gems.
        if (!product.id.starts_with(ShopController::currencyIapIdentifierPrefix) || !paysGems) continue;
        IIAPClaimable* prefab = Shop().FindClaimablePrefabForProductId(product.id);
        if (!prefab) continue;
        auto* pack = dynamic_cast<ShopHC_UI*>(&prefab->Instantiate(*this, *contentHolder));
        if (!pack) continue;
        pack->SetupAsPurchasable();
        claimablePrefabs.emplace_back(*pack);
    }
    packsMade = true;
}

void UI_ShopHardCurrency::HandleUpdate() {
    UI_ShopSection::HandleUpdate();
    UpdatePurchaseButtons();
}

void UI_ShopHardCurrency::UpdatePurchaseButtons() const {
    const bool canPurchase = CanPurchaseIap();
    for (const Ref<ShopHC_UI>& pack : claimablePrefabs) {
        if (pack) pack->UpdatePurchaseButtonState(canPurchase);
    }
}

// The screen.

void UI_Shop::OnInitialize() {
    UI_MenuBase::OnInitialize();
    // The order here is not the order on screen, which OrderSections sets. A filled list is also
    // how Refresh knows that the shop is initialised.
    shopSectionList = {dailyDeals, lootboxes, mediumCurrency, hardCurrency, starterPack};
    for (const Ref<UI_ShopSection>& section : shopSectionList) section->Initialize(*this);
    UI().MenuButtons().onMenuStateChanged.AddListener(this, &UI_Shop::OnMenuStateChanged);
    IAP().StoreService().onInitialized.AddListener(this, &UI_Shop::OnStoreInitialized);
    Shop().onRefreshDailyDeals.AddListener(this, &UI_Shop::OnNewDealSet);
}

void UI_Shop::OnMenuStateChanged(MenuState state) {
    if (state == MenuState::Shop) {
        Open();
    } else {
        Close();
    }
}

bool UI_Shop::HasFixedHeight() const {
    return !verticalLayoutGroup->IsEnabled() && !contentSizeFitter->IsEnabled();
}

void UI_Shop::SetLayoutLive(bool live) {
    if (live) {
        // Contents come back before the layout is switched on, as a hidden one would be measured
        // without its items.
        for (const Ref<UI_ShopSection>& section : shopSectionList) section->ResetOnScreen();
    }
    verticalLayoutGroup->SetEnabled(live);
    contentSizeFitter->SetEnabled(live);
}

void UI_Shop::Open() {
    if (isRequested) return;
    UI_MenuBase::Open();
    SetLayoutLive(true);
    scrollRect->SetEnabled(false);
    for (const Ref<UI_ShopSection>& section : shopSectionList) {
        section->GenerateContent();
        section->GetNode().SetActive(true);
    }
    starterPack->Refresh();
    opening.Stop();
    opening = StartSequence(BuildAfterOpening());
}

Sequence UI_Shop::BuildAfterOpening() {
    co_await NextFrame();
    scrollRect->SetNormalizedPosition(AxisY, 1);
    RectOf(*contentRect).SetAnchoredPosition({0, 0});
    // Runs as a sequence of its own and is not awaited. It needs two frames, about 0.03 seconds at
    // 60 frames a second, so the default pause of one second below lets it settle before a
    // section's position is measured.
    RebuildLayout();
    RectOf(*contentRect).SetAnchoredPosition({0, 0});
    if (sectionToGoTo == Section::None) {
        scrollRect->SetEnabled(true);
        co_return;
    }
    co_await Seconds(pingOpenDelay);
    isScrolling.Stop();
    isScrolling = StartSequence(ScrollToSection());
}

void UI_Shop::Close() {
    if (!isRequested) return;
    opening.Stop();
    SetLayoutLive(true);
    for (const Ref<UI_ShopSection>& section : shopSectionList) section->CleanUp();
    UI_MenuBase::Close();
    // One frame is left for the layout to take in the cleaned-up sections before the sizes are
    // held.
    StartSequence(FixLayoutNextFrame());
}

Sequence UI_Shop::FixLayoutNextFrame() {
    co_await NextFrame();
    SetLayoutLive(false);
}

void UI_Shop::RebuildLayout() {
    if (!GetNode().IsActiveInHierarchy()) return;
    StartSequence(DoRebuildLayout());
}

Sequence UI_Shop::DoRebuildLayout() {
    SetLayoutLive(true);
    scrollRect->StopMovement();
    OrderSections();
    co_await NextFrame();
    co_await NextFrame();
    SetLayoutLive(false);
    for (const Ref<UI_ShopSection>& section : shopSectionList) section->HandleUpdate();
}

void UI_Shop::OrderSections() {
    // The smallest sibling index among the sections becomes the first slot, so nodes ahead of them
    // stay ahead. With sections at 2 to 6, the first listed goes to 2 and the next to 3; an entry
    // without a section uses up no slot, and sections that the settings leave out end up behind
    // the listed ones.
    int position = std::numeric_limits<int>::max();
    for (const Ref<UI_ShopSection>& section : shopSectionList) {
        position = std::min(position, section->GetNode().SiblingIndex());
    }
    for (const ShopSection wanted : Shop().Settings().ShopSegmentOrder()) {
        const auto found = std::ranges::find(shopSectionList, wanted, [](const auto& s) { return s->shopSection; });
        if (found == shopSectionList.end()) continue;
        (*found)->GetNode().SetSiblingIndex(position++);
    }
}

void UI_Shop::HandleUpdateUi() {
    const Vector2 velocity = scrollRect->Velocity();
    // The limit is on the square of the speed: with the default of 0.1, a speed of 0.3 gives 0.09
    // and is stopped, while 0.4 gives 0.16 and runs on.
    if (velocity.x * velocity.x + velocity.y * velocity.y < killScrollBelowSqrMagnitude) scrollRect->StopMovement();
    for (const Ref<UI_ShopSection>& section : shopSectionList) section->HandleUpdate();
}

void UI_Shop::OpenShopToSection(Section section, bool animate) {
    if (IsRequestedOrVisible()) return SetScrollToSection(section, animate);
    // Set before the menu change, which can call Open through OnMenuStateChanged; the opening then
    // reads it. On this path the scroll is animated whatever animate says.
    sectionToGoTo = section;
    UI().MenuButtons().ChangeMenuToShop();
}

void UI_Shop::SetScrollToSection(Section section, bool animate) {
    if (section == Section::None) {
        sectionToGoTo = Section::None;
        return;
    }
    sectionToGoTo = section;
    if (animate && IsRequestedOrVisible()) {
        // A scroll cut short never reaches the line that turns scrollRect on again; the one
        // started next does that at its end.
        isScrolling.Stop();
        isScrolling = StartSequence(ScrollToSection());
    }
}

Sequence UI_Shop::ScrollToSection() {
    scrollRect->SetEnabled(false);
    AnimateToPosition(SectionPosition(sectionToGoTo));
    co_await animationRoutine;
    scrollRect->SetEnabled(true);
    sectionToGoTo = Section::None;
}

float UI_Shop::ContentOffset() const {
    return RectOf(*contentRect).AnchoredPosition().y;
}

float UI_Shop::PositionOf(Node& node) const {
    const RectTransform& content = RectOf(*contentRect);
    const Rect box = RectOf(node).BoundsIn(*contentRect);
    const float fromTop = content.LocalRect().max.y - box.max.y;
    // Content 3000 high in a view of 1200 can move 1800 at most, so a section 2500 from the top
    // gives 1800. Content shorter than the view gives 0.
    const float furthest = std::max(0.0f, content.Height() - RectOf(*viewport).Height());
    return std::clamp(fromTop, 0.0f, furthest);
}

float UI_Shop::SectionPosition(Section section) const {
    switch (section) {
        case Section::Lootboxes:
            return PositionOf(*lootboxes->contentHolder);
        case Section::MediumCurrency:
            return PositionOf(*mediumCurrency->contentHolder);
        case Section::HardCurrency:
            return PositionOf(*hardCurrency->contentHolder);
        case Section::Tutorial:
            // The basic chest is known only after the lootbox section has generated its content;
            // before that the answer is the top.
            return lootboxes->BasicBox ? PositionOf(lootboxes->BasicBox->GetNode()) : 0;
        case Section::DailyDeals:
            return PositionOf(*dailyDeals->contentHolder);
        case Section::StarterPack:
            return PositionOf(*starterPack->contentHolder);
        default:
            return 0;
    }
}

void UI_Shop::AnimateToPosition(float y) {
    animationRoutine.Stop();
    animationRoutine = StartSequence(AnimateTo(y));
}

Sequence UI_Shop::AnimateTo(float end) {
    RectTransform& content = RectOf(*contentRect);
    // Content pulled past its top has a negative offset; the animation then starts from 0.
    const float start = std::max(ContentOffset(), 0.0f);
    float fraction = 0;
    while (fraction < 1) {
        fraction = std::min(1.0f, fraction + Time::Delta() / animateToSectionDuration);
        const float offset = start + (end - start) * animateToSectionCurve.Evaluate(fraction);
        content.SetAnchoredPosition({content.AnchoredPosition().x, offset});
        scrollRect->UpdatePrevData();
        if (fraction >= 1) break;
        co_await NextFrame();
    }
}

void UI_Shop::Refresh() {
    if (shopSectionList.empty()) return; // not initialised yet: the first opening builds everything
    SetLayoutLive(true);
    lootboxes->Refresh();
    mediumCurrency->Refresh();
    hardCurrency->Refresh();
    dailyDeals->Refresh();
    for (const Ref<UI_ShopSection>& section : shopSectionList) section->GetNode().SetActive(true);
    starterPack->Refresh();
    RebuildLayout();
}

void UI_Shop::OnStoreInitialized(StoreResult code) {
    if (code != StoreResult::Success || !IsRequestedOrVisible()) return;
    hardCurrency->Refresh();
    starterPack->Refresh();
}

void UI_Shop::OnNewDealSet() {
    // An inactive shop skips this; Open calls GenerateContent on each section anyway.
    if (!GetNode().IsActiveInHierarchy()) return;
    dailyDeals->RefreshDeals();
}
