/*
 * Draws the battle pass's smaller parts: the reward tiles, the milestone rows, the lock banner,
 * the side bar's button and the top bar. They read BattlePass() when refreshed or told of a
 * change, and switch nodes on and off to match. A row binds its index to its two rewards before it
 * updates them; an accepted claim goes from the reward back through the row to the page, which
 * plays the particles. The top bar follows the lowest unclaimed milestone, shows one of four
 * states for it and is raised above the milestones page while that is open.
 */
#include "screens/battle_pass/battle_pass_widgets.h"

#include <algorithm>
#include <cmath>

#include "economy/lootboxes/lootbox_controller.h"
#include "engine/animation/animator.h"
#include "engine/format/format.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/animation/animator_extension.h"
#include "framework/ui/fillbar.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/art/icon_sets.h"
#include "game/settings/art_settings.h"
#include "screens/battle_pass/battle_pass_pages.h"
#include "screens/widgets/info_pop_up.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/tutorial_focus.h"
#include "tutorial/ui_tutorial.h"
#include "ui/kit/controls.h"
#include "ui/menu/bottom_ui.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/shell/ui_controller.h"
#include "ui/widgets/countdown_timer.h"

// A reward.

void UI_BattlePassMilestoneReward::OnInitialize() {
    claimButton->onClick.AddLazyListener(this, &UI_BattlePassMilestoneReward::Claim);
    infoButton->onClick.AddLazyListener(this, &UI_BattlePassMilestoneReward::OnInfo);
    lockPremiumVisual->onClick.AddLazyListener(this, &UI_BattlePassMilestoneReward::OnLocked);
}

// Keeps the milestone's index instead of a pointer, so each use looks it up in the current list.
// Binding comes before UpdateInfo, which would otherwise draw the milestone bound before.
void UI_BattlePassMilestoneReward::Bind(UI_BattlePassMilestone& row, int milestoneId, BattlePassRewardType rewardType) {
    controller = row;
    id = milestoneId;
    type = rewardType;
}

const BattlePassMilestone* UI_BattlePassMilestoneReward::Milestone() const {
    const auto& all = BattlePass().Milestones();
    return id >= 0 && id < static_cast<int>(all.size()) ? &all[id] : nullptr;
}

// Points into the controller's own list, or is null for an index outside it. Use it at once and
// don't keep it over a change of season.
const BattlePassReward* UI_BattlePassMilestoneReward::Reward() const {
    const BattlePassMilestone* milestone = Milestone();
    return milestone ? &milestone->GetReward(type) : nullptr;
}

bool UI_BattlePassMilestoneReward::IsClaimableByPlayer() const {
    return type == BattlePassRewardType::Free || BattlePass().HasPremium();
}

bool UI_BattlePassMilestoneReward::IsCompleted() const {
    const BattlePassMilestone* milestone = Milestone();
    return milestone && milestone->IsCompleted();
}

// Works with the isClaimed copied at the last UpdateInfo, so it answers for what the tile
// currently shows.
bool UI_BattlePassMilestoneReward::CanClaim() const {
    return Milestone() && IsCompleted() && !isClaimed && IsClaimableByPlayer();
}

void UI_BattlePassMilestoneReward::UpdateInfo() {
    const BattlePassReward* reward = Reward();
    // Without a milestone the tile stays as it was last drawn.
    if (!reward) return;
    isClaimed = reward->isClaimed;
    const bool claimable = !isClaimed && IsCompleted() && IsClaimableByPlayer();
    claimedIcon->SetActive(isClaimed);
    claimedOverlay->SetActive(isClaimed);
    claimButtonObject->SetActive(claimable);
    claimableParticle->SetActive(claimable);

    const RewardDefinition& what = reward->reward;
    const auto& currencies = ArtSettings().iconSets->currencies;
    if (what.IsLootbox()) {
        rewardIcon->SetSprite(Lootboxes().GetLootboxIcon(what.LootboxId()));
        valueText->GetNode().SetActive(false);
    } else if (what.type == RewardType::Currency_Hard || what.type == RewardType::Currency_Medium) {
        const bool hard = what.type == RewardType::Currency_Hard;
        // Shown again explicitly, because the same tile may have held a loot box before, which
        // hides the text.
        valueText->GetNode().SetActive(true);
        // The tag in front picks the currency's symbol from the text's sprites: 1 for hard
        // currency, 0 for medium. An amount of 50 in hard currency becomes "<sprite=1> 50".
        valueText->SetText(Format(hard ? "<sprite=1> {0}" : "<sprite=0> {0}", what.amount));
        valueText->SetStyle(Theme::Tinted(
            valueText->Style(), hard ? currencies.hardCurrencyColors.light : currencies.mediumCurrencyColors.light));
        rewardIcon->SetSprite(hard ? currencies.GetSpriteForHardCurrency(what.amount)
                                   : currencies.GetSpriteForMediumCurrency(what.amount));
    } else {
        rewardIcon->SetSprite({});
    }

    // The large premium lock takes precedence over the small corner lock. A premium reward without
    // the pass shows the large one alone, and a free reward not yet completed shows the corner
    // one.
    const bool premiumLocked = type == BattlePassRewardType::Premium && !BattlePass().HasPremium();
    lockPremiumVisual->GetNode().SetActive(premiumLocked);
    lockVisual->SetActive(!premiumLocked && !claimable && !isClaimed);
    infoButton->GetNode().SetActive(!isClaimed && what.IsLootbox());
}

void UI_BattlePassMilestoneReward::Claim() {
    const BattlePassReward* reward = Reward();
    // Checks the reward's own record, not the tile's copy, so a second press after a paid claim
    // ends here even if the tile hasn't been redrawn.
    if (!reward || !IsCompleted() || reward->isClaimed) return;
    // The particles and the redraw follow only a claim that the controller has accepted; a refused
    // one leaves the tile unchanged.
    if (!BattlePass().ClaimReward(id, type, &claimButton->GetNode())) return;
    if (controller) controller->PlayClaimParticle(type, *claimParticleSocket);
    UpdateInfo();
}

void UI_BattlePassMilestoneReward::OnInfo() {
    // While the reward can be claimed, a press on the info button claims it. The loot box's
    // contents are shown only before that.
    if (CanClaim()) return Claim();
    const BattlePassReward* reward = Reward();
    if (reward && reward->reward.IsLootbox()) UIPages().OpenLootboxInfo(reward->reward.LootboxId(), true);
}

void UI_BattlePassMilestoneReward::OnLocked() {
    if (useSmallPopUp && popUp) return popUp->SetTrigger();
    // A purchase page that is already up isn't requested a second time.
    if (!UIPages().buyBattlePass->IsRequestedOrVisible()) UIPages().OpenBuyBattlePass(true);
}

// A row.

void UI_BattlePassMilestone::Initialize(UIPage_BattlePassMilestones& page, int rowLevel) {
    // The page and the level are set before anything is initialized, and UpdateInfo comes last,
    // when both rewards are ready to be bound.
    controller = page;
    level = rowLevel;
    GameBehaviour::Initialize(page);
    freeReward->Initialize(*this);
    premiumReward->Initialize(*this);
    // Levels count from 0 inside and from 1 on screen, so row 0 reads "1".
    for (const Ref<Text>& text : txtLevel) text->SetText(std::to_string(level + 1));
    UpdateInfo();
}

void UI_BattlePassMilestone::UpdateInfo() {
    const BattlePassController& pass = BattlePass();
    if (level < 0 || level >= static_cast<int>(pass.Milestones().size())) return;
    freeReward->Bind(*this, level, BattlePassRewardType::Free);
    premiumReward->Bind(*this, level, BattlePassRewardType::Premium);
    freeReward->UpdateInfo();
    premiumReward->UpdateInfo();

    const int unlocked = pass.UnlockedMilestones();
    const int completed = pass.MilestonesCompleted();
    // With 5 milestones unlocked and 3 completed, rows 0 to 2 are completed, rows 3 and 4 are
    // open, rows from 5 on are locked, and row 5 is the one that carries the countdown.
    isLocked = level >= unlocked;
    isCompleted = level < completed;
    showCountdown = level == unlocked;
    // A lock that is still to be shown opening stays until it has played.
    const bool lockShown = isLocked || level >= pass.LastAnimatedMilestoneUnlock();
    // HideOverlay owns the overlay while it runs. A refresh in the middle would cut its animation
    // short or bring the overlay back.
    if (!unlocking.IsRunning()) lockedOverlay->SetActive(lockShown);
    levelLock->SetActive(lockShown);
    // The milestone in progress counts as active too: with 3 completed, rows 0 to 3 show the medal
    // and the later ones the grey circle.
    levelActive->SetActive(level <= completed);
    levelInactive->SetActive(level > completed);

    const BattlePassMilestone& milestone = pass.Milestones()[level];
    // A milestone that requires nothing would divide by zero, so its bar stays empty. 30 of 120
    // fills a quarter.
    const float ratio = milestone.requiredExperience > 0 ? static_cast<float>(milestone.currentExperience) /
                                                               static_cast<float>(milestone.requiredExperience)
                                                         : 0.0f;
    experienceProgress->SetFillAmount(ratio);
    experienceText->SetText(Format("{0}/{1}", milestone.currentExperience, milestone.requiredExperience));
    // The connector leads to the next row, so the last one has none: of 30 rows, row 29 hides it.
    fillBar->SetActive(level < static_cast<int>(pass.Milestones().size()) - 1);
}

void UI_BattlePassMilestone::TryToUnlock() {
    // The page asks all its rows, so this leaves out those still locked and those whose overlay is
    // already gone.
    if (level >= BattlePass().UnlockedMilestones() || !lockedOverlay->IsActiveSelf()) return;
    unlocking = StartSequence(HideOverlay());
}

Sequence UI_BattlePassMilestone::HideOverlay() {
    AnimatorExtension::SetTrigger(lockedOverlayAnimator, "Hide");
    // The lock goes at once, while the overlay stays active for hideLength so that its animation
    // can be seen.
    levelLock->SetActive(false);
    co_await Seconds(hideLength);
    lockedOverlay->SetActive(false);
}

// Answers the content offset that brings the row to the middle of the viewport. A row at y = -1000
// in a viewport of 800 gives 1000 - 400 = 600; one at -125 gives -275, which becomes 0, the top of
// the list. The inner max keeps the clamp's upper bound from falling below its lower one.
float UI_BattlePassMilestone::GetPositionInScreen() const {
    const float viewportHeight = controller->viewport->Size().y;
    const float contentHeight = controller->contentRect->Size().y;
    const float position = std::abs(RectOf(*contentHolder).AnchoredPosition().y) - viewportHeight / 2;
    return std::clamp(position, 0.0f, std::max(contentHeight, 0.0f));
}

// The bursts belong to the page, so the row only passes the claim's type and place on.
void UI_BattlePassMilestone::PlayClaimParticle(BattlePassRewardType type, Node& position) {
    controller->PlayClaimParticles(type, position);
}

// The lock banner.

void UI_BattlePassLockBanner::OnInitialize() {
    timer->Initialize(*this, ArtSettings().battlePassFormat);
}

// The milestones page calls this from its own update; without that the banner's clock would stand
// still.
void UI_BattlePassLockBanner::HandleUpdate() {
    timer->HandleUpdate();
}

void UI_BattlePassLockBanner::UpdateTimer() {
    // Counts towards the next unlock, not the season's end. UpdateLock calls it whenever the
    // banner is shown, as each unlock moves this time.
    timer->OnSetEndTime(BattlePass().NextUnlock());
}

void UI_BattlePassLockBanner::PlayUnlockAnimation() {
    AnimatorExtension::SetTrigger(animator, openParam);
}

// The side bar's button.

void UI_BattlePassButton::OnInitialize() {
    button->onClick.AddLazyListener(this, &UI_BattlePassButton::OnClick);
    Tutorial().onTutorialChanged.AddLazyListener(this, &UI_BattlePassButton::OnTutorialChanged);
    BattlePass().onActivedPremium.AddLazyListener(this, &UI_BattlePassButton::ApplyPremiumRule);
    BattlePass().onSeasonStart.AddLazyListener(this, &UI_BattlePassButton::ApplyPremiumRule);
    // The events report only later changes, so both rules are applied once for the present state.
    ApplyPremiumRule();
    OnTutorialChanged();
}

void UI_BattlePassButton::ApplyPremiumRule() {
    // The button only sells premium, so it goes once premium is owned. The season's start is
    // listened to as well, since ownership may differ then.
    GetNode().SetActive(!BattlePass().HasPremium());
}

void UI_BattlePassButton::OnTutorialChanged() {
    button->SetInteractable(!Tutorial().IsTutorialBlockingElement(Element::BattlePassButton));
}

void UI_BattlePassButton::OnClick() {
    if (BattlePass().HasPremium()) return;
    UIPages().OpenBuyBattlePass(false);
}

// The top bar.

void UI_BattlePassTopBar::OnInitialize() {
    countdownTimer->Initialize(*this, ArtSettings().battlePassFormat);
    nextBattlePassCountdownTimer->Initialize(*this, ArtSettings().battlePassFormat);
    button->onClick.AddLazyListener(this, &UI_BattlePassTopBar::OpenMilestones);
    UI().MenuButtons().onMenuStateChanged.AddLazyListener(this, &UI_BattlePassTopBar::OnMenuStateChanged);
    // Hidden until the menu's state is known. The call at the end of this method shows the bar if
    // the menu already stands at the stages.
    GetNode().SetActive(false);

    BattlePassController& pass = BattlePass();
    pass.onSeasonStart.AddLazyListener(this, &UI_BattlePassTopBar::OnSeasonStarted);
    pass.onFailedToEndSeason.AddLazyListener(this, &UI_BattlePassTopBar::OnBattlePassChange);
    pass.onClaimedReward.AddLazyListener(this, &UI_BattlePassTopBar::OnBattlePassChange);
    // Listens to the end of the celebration, not to the purchase, so the bar changes to premium
    // rewards after the celebration has closed.
    UIPages().battlePassCelebration->onCelebratedBattlePass.AddLazyListener(this,
                                                                            &UI_BattlePassTopBar::OnBattlePassChange);
    pass.onMilestoneUnlockChanged.AddLazyListener(this, &UI_BattlePassTopBar::OnMilestoneUnlockChanged);
    OnBattlePassChange();
    pass.onSeasonStart.AddLazyListener(this, &UI_BattlePassTopBar::UpdateProgression);
    pass.onExperienceGained.AddLazyListener(this, &UI_BattlePassTopBar::UpdateProgression);
    UpdateProgression();
    UIPages().battlePassMilestones->onChangeState.AddLazyListener(this, &UI_BattlePassTopBar::MoveToForeground);
    Tutorial().onTutorialChanged.AddLazyListener(this, &UI_BattlePassTopBar::OnTutorialChanged);
    OnTutorialChanged();
    TutorialFocus& cover = *UI().tutorial->UI_focus;
    // The claim's colour depends on whether the cover is visible, so both its appearing and its
    // going are listened to.
    cover.onShow.AddLazyListener(this, &UI_BattlePassTopBar::OnTutorialChanged);
    cover.onHidden.AddLazyListener(this, &UI_BattlePassTopBar::OnTutorialChanged);
    OnMenuStateChanged(UI().MenuButtons().CurrentState());
}

// Held back by a lesson, or drawn over the open milestones and so above a lesson's cover, which dims everything else,
// the bar's claim goes grey like the other controls that a press would not move.
void UI_BattlePassTopBar::OnTutorialChanged() {
    const bool blocked = Tutorial().IsTutorialBlockingElement(Element::BattlePassTopBar);
    const bool overCover = milestonesOpen && UI().tutorial->UI_focus->IsVisible();
    button->SetInteractable(!blocked);
    if (Image* claim = claimRewardHolder->Get<Image>()) {
        claim->SetSprite(Theme::Toned("pill", blocked || overCover ? Tone::Grey : Tone::Green));
    }
}

void UI_BattlePassTopBar::HandleUpdate() {
    // Looked at on each update, because a page can be stacked over the milestones, or leave,
    // without an event that reaches the bar.
    KeepDrawingOrder();
    countdownTimer->HandleUpdate();
    nextBattlePassCountdownTimer->HandleUpdate();
}

// With premium the bar follows the premium rewards alone; without it, the free ones.
BattlePassRewardType UI_BattlePassTopBar::ClaimRewardType() const {
    return BattlePass().HasPremium() ? BattlePassRewardType::Premium : BattlePassRewardType::Free;
}

const BattlePassMilestone* UI_BattlePassTopBar::CurrentMilestone() const {
    const auto& all = BattlePass().Milestones();
    return curIndex >= 0 && curIndex < static_cast<int>(all.size()) ? &all[curIndex] : nullptr;
}

void UI_BattlePassTopBar::OnMenuStateChanged(MenuState menuState) {
    const bool shown = menuState == MenuState::Stages;
    GetNode().SetActive(shown);
    if (!shown) return;
    OnBattlePassChange();
    // Hiding stops the count where it was, and the same milestone would not write its text again.
    UpdateProgression();
}

void UI_BattlePassTopBar::OnSeasonStarted() {
    // Forgetting the index makes the new season count as a change. Otherwise a move from milestone
    // 0 to the new milestone 0 would keep the old icon and numbers.
    curIndex = -1;
    OnBattlePassChange();
}

void UI_BattlePassTopBar::OnBattlePassChange() {
    const BattlePassRewardType type = ClaimRewardType();
    // Stays -1 when no unclaimed milestone is found, which UpdateState shows as completed.
    int index = -1;
    BattlePass().GetLowestUnclaimedMilestone(type, index);
    // The type is compared as well, because buying premium can leave the index as it is and still
    // change the reward's icon.
    if (index != curIndex || type != previousRewardType) {
        previousRewardType = type;
        curIndex = index;
        // An index of -1 writes "0" here, but the completed state hides the number.
        currentMilestoneText->SetText(std::to_string(index + 1));
        UpdateRewardIcon();
        UpdateProgression();
    }
    // Runs even when the milestone is the same, since it may have become claimable or run into a
    // lock meanwhile.
    UpdateState();
}

void UI_BattlePassTopBar::UpdateProgression() {
    const BattlePassMilestone* milestone = CurrentMilestone();
    progressionBar->GetNode().SetActive(milestone != nullptr);
    if (milestone) {
        curXp = milestone->currentExperience;
        reqXp = milestone->requiredExperience;
        progressionBar->SetFill(curXp, 0, reqXp, true, true);
        // A hidden bar fills at once, and one already at its goal does nothing: neither counts its text.
        if (!progressionBar->IsAnimating()) progressionBar->UpdateText(curXp, reqXp);
    }
    UpdateState();
}

void UI_BattlePassTopBar::UpdateRewardIcon() {
    const BattlePassMilestone* milestone = CurrentMilestone();
    // Without a milestone there is no reward to show, so the icon is hidden and its old sprite
    // left in place.
    rewardIcon->GetNode().SetActive(milestone != nullptr);
    if (!milestone) return;
    const RewardDefinition& what = milestone->GetReward(ClaimRewardType()).reward;
    const auto& currencies = ArtSettings().iconSets->currencies;
    if (what.IsLootbox()) {
        rewardIcon->SetSprite(Lootboxes().GetLootboxIcon(what.LootboxId()));
    } else if (what.type == RewardType::Currency_Hard) {
        rewardIcon->SetSprite(currencies.GetSpriteForHardCurrency(what.amount));
    } else if (what.type == RewardType::Currency_Medium) {
        rewardIcon->SetSprite(currencies.GetSpriteForMediumCurrency(what.amount));
    } else {
        rewardIcon->SetSprite({});
    }
}

// The checks go in order of precedence: a reward ready to be claimed, then nothing left, then
// progress, then waiting. A ready claim therefore shows even when the next milestone is still
// locked.
void UI_BattlePassTopBar::UpdateState() {
    const BattlePassController& pass = BattlePass();
    const BattlePassMilestone* milestone = CurrentMilestone();
    const bool isEarned = ClaimRewardType() == BattlePassRewardType::Free || pass.HasPremium();
    if (milestone && isEarned && milestone->CanClaimReward(ClaimRewardType())) return SetState(State::Claim);
    if (curIndex == -1 || curIndex >= static_cast<int>(pass.Milestones().size())) {
        // The clock gets its end time before SetState shows it, so it doesn't appear with an old
        // one. The waiting state below does the same.
        nextBattlePassCountdownTimer->OnSetEndTime(pass.EndTime());
        return SetState(State::Completed);
    }
    // With 3 completed of 5 unlocked there is an open milestone to fill, so progress is shown.
    // With 5 of 5 the player can only wait, and the clock counts to the next unlock.
    if (pass.MilestonesCompleted() < pass.UnlockedMilestones()) return SetState(State::Progression);
    countdownTimer->OnSetEndTime(pass.NextUnlock());
    SetState(State::Waiting);
}

// Sets each holder on every call, so nothing is left over from the state before and setting the
// same state twice changes nothing.
void UI_BattlePassTopBar::SetState(State value) {
    state = value;
    claimRewardHolder->SetActive(value == State::Claim);
    titleHolder->SetActive(value == State::Progression || value == State::Waiting);
    progressionBarHolder->SetActive(value == State::Progression);
    nextMilestoneTimerHolder->SetActive(value == State::Waiting);
    currentMilestone->SetActive(value != State::Completed);
    reward->SetActive(value != State::Completed);
    princeHead->SetActive(value == State::Completed);
    nextBattlePassCountdownTimer->GetNode().SetActive(value == State::Completed);
    journeyCompletedTitle->SetActive(value == State::Completed);
    // The crown also depends on showCompletedCrown, so a completed bar can go without it.
    rewardCompleted->SetActive(value == State::Completed && showCompletedCrown);
}

void UI_BattlePassTopBar::OpenMilestones() {
    if (Tutorial().IsTutorialBlockingElement(Element::BattlePassTopBar)) return;
    // Hands over the milestone that the bar is showing as the one to ping. It is -1 when nothing
    // is left, an index that no row has.
    UIPages().OpenBattlePassMilestones(curIndex);
}

void UI_BattlePassTopBar::OnMilestoneUnlockChanged() {
    // Only in the menu: an unlock during a battle waits for the next opening.
    if (!GameMode().IsInMenu()) return;
    UpdateState();
    OpenMilestones();
}

// While the milestones are open the bar draws over them; after, it is back in the top area's place, under every page.
void UI_BattlePassTopBar::MoveToForeground(bool open) {
    milestonesOpen = open;
    KeepDrawingOrder();
    // Whether the bar lies over a lesson's cover depends on milestonesOpen, so the claim's colour
    // is worked out again.
    OnTutorialChanged();
}

// A page stacked over the milestones, such as the chest that a claim there opens, covers the bar as it covers them.
void UI_BattlePassTopBar::KeepDrawingOrder() {
    const bool foreground = milestonesOpen && !UIPages().battlePassMilestones->IsWaitingFor();
    // Compares with the canvas itself, so the call on each update changes nothing unless the order
    // really has to switch.
    if (foreground == canvas->overrideSorting) return;
    if (foreground) {
        canvas->OverrideSorting(foregroundId);
    } else {
        canvas->overrideSorting = false;
    }
}
