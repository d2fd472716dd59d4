/*
 * Runs the revive countdown and settles the prompt once, through Decide, as revived or not.
 * Starting a video or opening the gem shop sets acceptedAnAction, which holds the countdown; a
 * failed video, an unrewarded one or a cancelled shop goes through ResetCountdown, which starts it
 * anew. The flag decided is the stronger one: once it is set, late callbacks neither spend gems
 * nor change the result. RequestPage clears both flags for the next use.
 */
#include "ui/run/revive/revive_prompt.h"

#include <cmath>

#include "economy/ads/game_ad_controller.h"
#include "engine/animation/animator.h"
#include "engine/format/format.h"
#include "engine/time/time.h"
#include "framework/animation/animator_extension.h"
#include "game/analytics/game_analytics.h"
#include "game/currencies/currency.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/game_settings.h"
#include "modes/campaign/campaign_game_mode.h"
#include "ui/kit/controls.h"
#include "ui/pages/ui_page_controller.h"

void UIPage_RevivePrompt::OnInitialize() {
    UIPage::OnInitialize();
    closeButton->onClick.AddLazyListener(this, &UIPage_RevivePrompt::OnCloseButtonPressed);
    rvButton->onClick.AddLazyListener(this, &UIPage_RevivePrompt::OnRvButtonPressed);
    hcButton->onClick.AddLazyListener(this, &UIPage_RevivePrompt::OnHcButtonPressed);
}

void UIPage_RevivePrompt::RequestPage() {
    UIPage::RequestPage();
    UpdateButtonState(true);
    shouldRevive = false;
    // Must be cleared before ResetCountdown below, which returns at once while decided is set and
    // would leave the time of the last use.
    decided = false;
    hcButtonCostText->SetText(Format("<sprite=1> {0}", GameSettings().revive.hcReviveCost));
    hcShortfall->SetActive(!CanAffordHc());
    ResetCountdown();
    GameAnalytics().StandardEvents().SendAdOfferedEvent(GameAdPlacement::Revive);
}

bool UIPage_RevivePrompt::CanAffordHc() const {
    return HardCurrency().CanAfford(GameSettings().revive.hcReviveCost);
}

void UIPage_RevivePrompt::ResetCountdown() {
    if (decided) return;
    acceptedAnAction = false;
    time = static_cast<float>(GameSettings().revive.timeToRevive);
    UpdateCountdownVisuals();
}

void UIPage_RevivePrompt::UpdateCountdownVisuals() {
    // At least 1, so a configured time of 0 does not divide by zero. With 5 seconds configured and
    // 2 left, the ring is filled to 0.4.
    const float total = static_cast<float>(std::max(GameSettings().revive.timeToRevive, 1));
    // Rounded as the player reads it, and never "-0".
    const int second = std::max(static_cast<int>(std::lround(time)), 0);
    countdownTimer->SetText(Format("{0:N0}", second));
    countdownImage->SetFillAmount(std::clamp(time / total, 0.0f, 1.0f));
    // Beats only when the displayed number changes, not on every frame: 3.4 and 2.6 both read 3.
    if (second != shownSecond && ringPulse && ringPulse->GetNode().IsActiveInHierarchy())
        AnimatorExtension::SetTrigger(ringPulse, "Beat");
    shownSecond = second;
}

void UIPage_RevivePrompt::HandleUpdate() {
    UIPage::HandleUpdate();
    rvButton->SetInteractable(HasInternet());
    rvOffline->SetActive(!HasInternet());
    hcShortfall->SetActive(!CanAffordHc());
    // The offers above are refreshed even while the countdown is held, so a change of connection
    // or gems still shows.
    if (acceptedAnAction || HasTimeRanOut()) return;

    time -= Time::Delta();
    UpdateCountdownVisuals();
    if (!HasTimeRanOut()) return;
    UpdateButtonState(false);
    acceptedAnAction = true;
    CloseWithResult(false);
}

void UIPage_RevivePrompt::OnCloseButtonPressed() {
    acceptedAnAction = true;
    CloseWithResult(false);
}

void UIPage_RevivePrompt::OnRvButtonPressed() {
    if (decided) return;
    acceptedAnAction = true;
    // Set before the video starts and taken back by both of its callbacks, whatever the outcome.
    if (GameMode().CampaignActive()) GameMode().campaignGameMode->SetUsedRvForRevive(true);
    GameAds().StartReviveRv({this, &UIPage_RevivePrompt::OnRvSuccess}, {this, &UIPage_RevivePrompt::OnRvFailure});
}

void UIPage_RevivePrompt::OnRvSuccess(AdPlacement /*placement*/, bool rewarded) {
    if (rewarded && !decided) {
        acceptedAnAction = true;
        CloseWithResult(true);
    } else {
        ResetCountdown();
    }
    ClearVideoMarker();
}

void UIPage_RevivePrompt::OnRvFailure(AdPlacement /*placement*/, const std::string& /*error*/) {
    ResetCountdown();
    ClearVideoMarker();
}

void UIPage_RevivePrompt::ClearVideoMarker() const {
    if (GameMode().CampaignActive()) GameMode().campaignGameMode->SetUsedRvForRevive(false);
}

void UIPage_RevivePrompt::OnHcButtonPressed() {
    if (decided) return;
    acceptedAnAction = true;
    if (CanAffordHc()) return BuyHcRevive();
    // The shop completes its purchase through BuyHcRevive too, so the cost is checked and spent in
    // one place on both paths.
    UIPages().OpenReviveHardCurrencyShop({this, &UIPage_RevivePrompt::BuyHcRevive},
                                         {this, &UIPage_RevivePrompt::ResetCountdown});
}

void UIPage_RevivePrompt::BuyHcRevive() {
    // Checked before Spend, so a purchase that arrives after the prompt is settled does not pay
    // for a revive.
    if (decided) return;
    if (!HardCurrency().Spend(GameSettings().revive.hcReviveCost, "Revive")) {
        // A purchase too small to cover the revive: the player gets the full time to try again.
        hcShortfall->SetActive(true);
        return ResetCountdown();
    }
    acceptedAnAction = true;
    CloseWithResult(true);
}

void UIPage_RevivePrompt::CloseWithResult(bool revive) {
    // The result is stored before Close, so whoever reacts to the closing already reads the right
    // ShouldRevive.
    Decide(revive);
    Close();
}

void UIPage_RevivePrompt::Decide(bool revive) {
    if (decided) return;
    decided = true;
    shouldRevive = revive;
}

void UIPage_RevivePrompt::UpdateButtonState(bool shown) {
    offers->SetActive(shown);
}
