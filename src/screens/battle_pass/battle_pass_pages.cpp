/*
 * Runs the battle pass pages: the milestone list, the purchase with its info pop-up, the
 * celebration and the season's end. The milestone page keeps its rows in step with BattlePass(),
 * and its sequences scroll the list to a ping or play new unlocks. Buying closes the purchase page
 * and then calls the store; when premium becomes active the celebration opens, and its closing
 * raises the event on which the milestone rows are drawn again. The milestone page subscribes to
 * the celebration page while it initializes, so UIPages() must hold that page by then.
 */
#include "screens/battle_pass/battle_pass_pages.h"

#include <algorithm>
#include <cmath>

#include "economy/shop/shop_controller.h"
#include "economy/store/iap_manager.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/text/text.h"
#include "engine/time/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/audio/audio_ids.h"
#include "game/audio/audio_service.h"
#include "game/settings/art_settings.h"
#include "screens/battle_pass/battle_pass_widgets.h"
#include "ui/hud/ui_hud.h"
#include "ui/kit/controls.h"
#include "ui/menu/main_menu.h"
#include "ui/menu/sidebar.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/quests/quest_controller.h"
#include "ui/shell/ui_controller.h"
#include "ui/widgets/countdown_timer.h"

// The milestones.

void UIPage_BattlePassMilestones::OnInitialize() {
    UIPage::OnInitialize();
    lockBanner->Initialize(*this);
    closeButton->onClick.AddLazyListener(this, &UIPage_BattlePassMilestones::Close);
    timer->Initialize(*this, ArtSettings().battlePassFormat);
    premiumButton->onClick.AddLazyListener(this, &UIPage_BattlePassMilestones::OpenBuyBattlePass);
    BattlePass().onMilestoneUnlockChanged.AddLazyListener(this, &UIPage_BattlePassMilestones::OnMilestoneUnlockChanged);
    UIPages().battlePassCelebration->onCelebratedBattlePass.AddLazyListener(this,
                                                                            &UIPage_BattlePassMilestones::RefreshList);
    RefreshList();
}

int UIPage_BattlePassMilestones::MilestoneCount() const {
    return static_cast<int>(BattlePass().Milestones().size());
}

void UIPage_BattlePassMilestones::RefreshList() {
    // A season may bring another number of milestones than the one before.
    const int count = MilestoneCount();
    // Rows are kept between refreshes and only the difference is built or destroyed. Going from 30
    // milestones to 25 destroys rows 29 down to 25 and leaves rows 0 to 24 to be bound again
    // below.
    while (static_cast<int>(milestones.size()) < count)
        milestones.emplace_back(milestonePrefab(contentRect->GetNode()));
    while (static_cast<int>(milestones.size()) > count) {
        milestones.back()->GetNode().Destroy();
        milestones.pop_back();
    }
    timer->OnSetEndTime(BattlePass().EndTime());
    ShowPremiumState();
    // Existing rows are initialized again too, since the milestone behind an index may have
    // changed since the last refresh.
    for (int i = 0; i < count; ++i) milestones[i]->Initialize(*this, i);
    UpdateLock();
}

void UIPage_BattlePassMilestones::ShowPremiumState() {
    const bool premium = BattlePass().HasPremium();
    premiumButton->GetNode().SetActive(!premium);
    premiumActive->SetActive(premium);
}

void UIPage_BattlePassMilestones::UpdateLock() {
    // The page's builder adds the banner and this block before any row exists, so new rows land
    // after them. With 30 rows and the banner, the children are 0 to 31, and index 31 puts the
    // block last.
    bottomBlock->SetSiblingIndex(MilestoneCount() + 1);
    if (BattlePass().UnlockedAllMilestones()) {
        lockBanner->GetNode().SetActive(false);
        return;
    }
    lockBanner->GetNode().SetActive(true);
    lockBanner->UpdateTimer();
    // Placed by the unlocks already shown, not by those granted, so the banner waits in its old
    // place until the unlock animation has played. A value of 7 puts it after rows 0 to 6.
    lockBanner->GetNode().SetSiblingIndex(BattlePass().LastAnimatedMilestoneUnlock());
}

void UIPage_BattlePassMilestones::HandleUpdate() {
    UIPage::HandleUpdate();
    timer->HandleUpdate();
    lockBanner->HandleUpdate();
}

void UIPage_BattlePassMilestones::RequestPage(std::optional<int> pingTo) {
    // A request without an index keeps a ping that was stored earlier, for example by
    // SetSectionToPing while the page was closed.
    if (pingTo) pingId = pingTo;
    // Read before the base call requests the page. A page that was already up keeps its scroll
    // position and its running sequences; only the stored ping changes.
    const bool wasUp = IsRequestedOrVisible();
    UIPage::RequestPage();
    if (wasUp) return;
    // Dragging stays off until Opening, or the sequence that it starts, turns it on again.
    SetScrolling(false);
    RefreshList();
    opening = StartSequence(Opening());
}

// Only now: a page that shows while this one waits its turn must not have the bar drawn over it.
void UIPage_BattlePassMilestones::OpenPage() {
    UIPage::OpenPage();
    onChangeState.Invoke(true);
}

// Stores the ping in any case, and an empty index clears it. It scrolls at once only if animation
// is asked for and the page is up; otherwise the next opening uses the ping.
void UIPage_BattlePassMilestones::SetSectionToPing(std::optional<int> index, bool animate) {
    pingId = index;
    if (!index || !animate || !IsRequestedOrVisible()) return;
    isScrolling.Stop();
    isScrolling = StartSequence(ScrollToPing());
}

void UIPage_BattlePassMilestones::SetScrolling(bool on) {
    scrollRect->StopMovement();
    scrollRect->vertical = on;
}

// Puts the list at its top and then takes one of three ways: new unlocks to show, a ping to scroll
// to, or plain scrolling. Unlocks win over a ping, because their animation scrolls the list
// itself.
Sequence UIPage_BattlePassMilestones::Opening() {
    co_await NextFrame();
    scrollRect->SetNormalizedPosition(AxisY, 0);
    contentRect->SetAnchoredPosition({contentRect->AnchoredPosition().x, 0});
    ShowPremiumState();
    if (BattlePass().ShouldAnimateMilestoneUnlock() && GetNode().IsActiveInHierarchy()) {
        animationRoutine = StartSequence(UnlockAnimation());
    } else if (pingId) {
        co_await Seconds(pingOpenDelay);
        // Closed during the wait, the page has already given the menu back.
        if (isRequested) HideMainMenu();
        isScrolling = StartSequence(ScrollToPing());
    } else {
        SetScrolling(true);
    }
}

Sequence UIPage_BattlePassMilestones::ScrollToPing() {
    // Copied, so that a change of pingId during the scroll can't alter the row that was checked
    // and is being scrolled to.
    const std::optional<int> index = pingId;
    if (index && *index >= 0 && *index < static_cast<int>(milestones.size())) {
        SetScrolling(false);
        co_await ScrollTo(milestones[*index]->GetPositionInScreen());
    }
    // Reached for an index without a row as well: -1 skips the scroll, but dragging still comes
    // back and the ping is used up.
    SetScrolling(true);
    pingId.reset();
}

Sequence UIPage_BattlePassMilestones::ScrollTo(float end) {
    const float start = std::max(contentRect->AnchoredPosition().y, 0.0f);
    // Small moves are skipped: with a threshold of 50, going from 200 to 230 returns at once and
    // leaves the list where it is.
    if (std::abs(start - end) < animationTreshold) co_return;
    for (float t = 0; t < 1;) {
        co_await NextFrame();
        // Progress depends on time, not on frames: a frame of 0.05 s in a scroll of 0.5 s adds
        // 0.1. The cap at 1 makes the last step land on the end position.
        t = std::min(t + Time::Delta() / animateToSectionDuration, 1.0f);
        // Eases in and out. At t = 0.25 the result is 0.0625 * 2.5 = 0.15625, so a scroll from 200
        // to 600 stands at 262.5.
        const float eased = t * t * (3 - 2 * t);
        contentRect->SetAnchoredPosition({contentRect->AnchoredPosition().x, start + (end - start) * eased});
    }
}

// The earlier scroll is stopped first, so that two sequences don't set the content's position in
// the same frames.
void UIPage_BattlePassMilestones::StartScrollTo(float end) {
    isScrolling.Stop();
    isScrolling = StartSequence(ScrollTo(end));
}

void UIPage_BattlePassMilestones::OnMilestoneUnlockChanged() {
    // An unlock that arrives while the page is down isn't lost: Opening asks
    // ShouldAnimateMilestoneUnlock the next time. One that arrives during the animation doesn't
    // start a second one.
    if (!IsRequestedOrVisible() || animationRoutine.IsRunning()) return;
    animationRoutine = StartSequence(UnlockAnimation());
}

Sequence UIPage_BattlePassMilestones::UnlockAnimation() {
    const int target = std::clamp(BattlePass().LastAnimatedMilestoneUnlock(), 0, MilestoneCount() - 1);
    if (target >= 0 && target < static_cast<int>(milestones.size()))
        StartScrollTo(milestones[target]->GetPositionInScreen());
    // The locks open only after the scroll has ended, with the list at its target. If ScrollTo
    // found the distance too small, the wait ends right away.
    co_await Until([this] { return !isScrolling.IsRunning(); });

    lockBanner->PlayUnlockAnimation();
    Audio().Play(AudioSampleID::UI_ChainLock);
    // Each row is asked, and TryToUnlock itself picks out those that are unlocked but still show
    // their overlay.
    for (const Ref<UI_BattlePassMilestone>& row : milestones) row->TryToUnlock();
    co_await Seconds(unlockLength);

    lockBanner->GetNode().SetActive(false);
    // The count has to move before RefreshList, because the rows and the banner read
    // LastAnimatedMilestoneUnlock there. In the other order the old locks would be drawn again.
    // RefreshList also brings the banner back while milestones remain locked.
    BattlePass().UpdateAnimatedUnlockCount();
    RefreshList();
    co_await Seconds(returnToUnclaimedDelay);

    // Stays -1 when nothing is left to claim, and the list then remains at the unlocked row.
    // Without premium only free rewards are searched.
    int lowest = -1;
    const auto type = BattlePass().HasPremium() ? BattlePassRewardType::Any : BattlePassRewardType::Free;
    BattlePass().GetLowestUnclaimedMilestone(type, lowest);
    if (lowest >= 0 && lowest < static_cast<int>(milestones.size()))
        StartScrollTo(milestones[lowest]->GetPositionInScreen());
    SetScrolling(true);
}

void UIPage_BattlePassMilestones::OpenBuyBattlePass() {
    if (BattlePass().HasPremium()) return;
    UIPages().OpenBuyBattlePass(true);
}

UI_BattlePassMilestoneReward* UIPage_BattlePassMilestones::GetFreeReward(int milestoneIndex) const {
    if (milestoneIndex < 0 || milestoneIndex >= static_cast<int>(milestones.size())) return nullptr;
    return milestones[milestoneIndex]->freeReward.Get();
}

// One burst per reward type serves all rows: it is moved to the claimed reward and played there.
void UIPage_BattlePassMilestones::PlayClaimParticles(BattlePassRewardType type, Node& target) {
    ParticleSystem& effect = type == BattlePassRewardType::Free ? *claimParticle : *premiumClaimParticle;
    effect.GetNode().SetPosition(target.Position());
    effect.Play();
}

void UIPage_BattlePassMilestones::SetQuestStripShown(bool shown) {
    const Ref<UI_HUD>& hud = UI().hud;
    // Each link is checked, since the strip can be switched only where the HUD, its top part and
    // the quests exist.
    if (hud && hud->topUI && hud->topUI->quests) hud->topUI->quests->SetQuestCanvasEnabled(shown);
}

void UIPage_BattlePassMilestones::HideMainMenu() {
    if (UI_MenuBase* menu = UI().mainMenu->ActiveMenu()) menu->Close();
    SetQuestStripShown(false);
    menuHidden = true;
}

void UIPage_BattlePassMilestones::GiveMenuBack() {
    if (!menuHidden) return;
    // Cleared before the menu is reopened, so a nested or repeated call finds nothing to give
    // back. A page that didn't hide the menu leaves it alone.
    menuHidden = false;
    UI().mainMenu->ReopenActiveMenu();
    UI().sidebar->OnClosedBattlePassMilestones();
    SetQuestStripShown(true);
}

void UIPage_BattlePassMilestones::Close() {
    if (!CanStartClosing()) return;
    UIPage::Close();
    // The menu returns as soon as closing starts, whereas onChangeState(false) waits for
    // SetClosed, when closing has finished.
    GiveMenuBack();
}

void UIPage_BattlePassMilestones::SetClosed() {
    UIPage::SetClosed();
    onChangeState.Invoke(false);
}

// The purchase.

void UI_BuyBattlePassInfo::OnInitialize() {
    UIAnimated::OnInitialize();
    closeButton->onClick.AddLazyListener(this, &UI_BuyBattlePassInfo::Close);
    timer->Initialize(*this, ArtSettings().battlePassFormat);
    timer->OnSetEndTime(BattlePass().EndTime());
    BattlePass().onSeasonStart.AddLazyListener(this, &UI_BuyBattlePassInfo::OnSeasonStart);
}

void UI_BuyBattlePassInfo::OnSeasonStart() {
    // The pop-up lives on from season to season, so the end time set at initialization must be
    // replaced here.
    timer->OnSetEndTime(BattlePass().EndTime());
}

void UI_BuyBattlePassInfo::HandleUpdate() {
    UIAnimated::HandleUpdate();
    if (IsRequestedOrVisible()) timer->HandleUpdate();
}

void UIPage_BuyBattlePass::OnInitialize() {
    UIPage::OnInitialize();
    buyButton->onClick.AddLazyListener(this, &UIPage_BuyBattlePass::Buy);
    moreInfoButton->onClick.AddLazyListener(this, &UIPage_BuyBattlePass::OpenInfo);
    closeButton->onClick.AddLazyListener(this, &UIPage_BuyBattlePass::OnCloseButton);
    backgroundButton->onClick.AddLazyListener(this, &UIPage_BuyBattlePass::OnCloseButton);
    infoPopUp->Initialize(*this);
}

void UIPage_BuyBattlePass::RequestPage() {
    UIPage::RequestPage();
    FetchProduct();
}

// Both ways of showing the page fetch the product, so the price is read afresh at each showing.
void UIPage_BuyBattlePass::ShowModal() {
    UIPage::ShowModal();
    FetchProduct();
}

void UIPage_BuyBattlePass::FetchProduct() {
    if (!productWidget) {
        IIAPClaimable* found = Shop().FindClaimablePrefabForProductId(ShopController::battlePassIapIdentifier);
        // The widget is kept only if it has the battle pass's own type. Until one is found, each
        // showing searches again.
        if (dynamic_cast<ShopProductWidget<ShopBattlePassItem>*>(found)) productWidget = *found;
    }
    // The shop's widget holds the record, whose price changes once the store has answered.
    if (productWidget) battlePassData = ShopBattlePassItem{productWidget->ID(), productWidget->Price()};
    // The offline text counts as no price: it is shown on the button, but the button can't be
    // pressed. The same holds when there is no record at all.
    const bool known = battlePassData && battlePassData->price != ShopController::offlineText;
    price->SetText(battlePassData ? battlePassData->price : std::string(ShopController::offlineText));
    buyButton->SetInteractable(known);
}

void UIPage_BuyBattlePass::Buy() {
    // Without the shop's record there is no product to buy.
    if (!CanStartClosing() || !battlePassData) return;
    // The identifier is copied first, so the purchase doesn't depend on what closing does to the
    // page's record.
    const std::string product = battlePassData->iapIdentifier;
    Close();
    IAP().PurchaseProduct(product, IAPPlacement::BATTLEPASS);
}

void UIPage_BuyBattlePass::OpenInfo() {
    if (!IsRequestedOrVisible() || infoPopUp->IsRequestedOrVisible()) return;
    infoPopUp->Open();
}

void UIPage_BuyBattlePass::HandleUpdate() {
    UIPage::HandleUpdate();
    infoPopUp->HandleUpdate();
}

// The celebration.

void UIPage_BattlePassCelebration::OnInitialize() {
    UIPage::OnInitialize();
    // The listener is the page controller, not this page, so the celebration is opened by the
    // controller when premium becomes active.
    BattlePass().onActivedPremium.AddLazyListener(&UIPages(), &UIPageController::OpenBattlePassCelebration);
}

void UIPage_BattlePassCelebration::RequestPage() {
    UIPage::RequestPage();
    Celebrate();
}

void UIPage_BattlePassCelebration::ShowModal() {
    UIPage::ShowModal();
    Celebrate();
}

void UIPage_BattlePassCelebration::Celebrate() {
    Audio().Play(AudioSampleID::UI_Win);
    // Showing the page again restarts the wait. If that happens after 3 of the 5 seconds, a full 5
    // seconds follow.
    closing.Stop();
    closing = StartSequence(CloseWhenDone());
}

Sequence UIPage_BattlePassCelebration::CloseWhenDone() {
    co_await Seconds(animationTime);
    // A page stacked above keeps it open; it closes once it is the top again.
    co_await Until([this] { return CanStartClosing(); });
    Close();
}

void UIPage_BattlePassCelebration::SetClosed() {
    UIPage::SetClosed();
    // Raised after closing has finished, so the listeners redraw their premium state behind a
    // celebration that is already gone.
    onCelebratedBattlePass.Invoke();
}

// The season's end.

void UIPage_BattlePassEndOfSeason::OnInitialize() {
    UIPage::OnInitialize();
    claimButton->onClick.AddLazyListener(this, &UIPage_BattlePassEndOfSeason::Claim);
}

void UIPage_BattlePassEndOfSeason::Claim() {
    // Once per opening: a closing page pays nothing more.
    if (!CanStartClosing()) return;
    // Closing starts before the rewards are claimed, so a press that arrives during the claim is
    // turned away by the check above.
    Close();
    BattlePass().ClaimAllUnclaimedRewards();
}
