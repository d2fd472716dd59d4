/*
 * Runs the menu lessons that put in the first quests, point at two quest claims and lead to a free
 * battle pass reward. Progress is stored through the tutorial controller, and CheckStateOnLoad
 * turns a stored completion into State::Done. In the claim and battle pass lessons, ChangeToActive
 * starts a sequence that places hints and waits for presses. That sequence reports back through a
 * flag that CanComplete returns. ChangeToDone stops the sequence before it takes away the
 * listeners and hints.
 */
#include "tutorial/steps/quest_steps.h"

#include "economy/battle_pass/battle_pass_controller.h"
#include "engine/ui/scroll_view.h"
#include "framework/logging/dev_log.h"
#include "game/settings/game_settings.h"
#include "modes/quests/campaign_quest_controller.h"
#include "modes/quests/quest_system.h"
#include "screens/battle_pass/battle_pass_pages.h"
#include "screens/battle_pass/battle_pass_widgets.h"
#include "tutorial/steps/menu_step_elements.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/ui_tutorial.h"
#include "ui/hud/ui_hud.h"
#include "ui/kit/controls.h"
#include "ui/menu/bottom_ui.h"
#include "ui/menu/main_menu.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/quests/quest_controller.h"
#include "ui/quests/quest_visuals.h"
#include "ui/shell/ui_controller.h"

// The first quests

FTUE_LaunchFirstQuestTutorial::FTUE_LaunchFirstQuestTutorial() {
    analyticsName = "LaunchFirstQuest";
    tutorialOrder = 1;
}

void FTUE_LaunchFirstQuestTutorial::OnInitialize() {
    FTUE_BaseStartQuests::OnInitialize();
    settings = GameSettings().tutorialSettings->firstQuest;
}

// Asks for no particular menu or page; the saved state alone decides.
bool FTUE_LaunchFirstQuestTutorial::CanStart() {
    return Controller().FTUE_LaunchFirstQuest() != TutorialState::Completed;
}

void FTUE_LaunchFirstQuestTutorial::CheckStateOnLoad() {
    if (TutorialController::IsCompleted(Controller().FTUE_LaunchFirstQuest())) currentState = State::Done;
}

void FTUE_LaunchFirstQuestTutorial::Save() {
    Controller().SetFTUE_LaunchFirstQuest(TutorialState::Completed);
}

// Claiming a quest

FTUE_CompleteQuest::FTUE_CompleteQuest() {
    // Only the first of the tutorial's quests may be claimed while this one is pointed at.
    blockedElements = MenuNavigationExcept({Element::Quests});
    blockedElements.push_back(Element::OtherThanFirstTutorialQuest);
    analyticsName = "CompleteQuest";
    tutorialOrder = 9;
}

// Reads its record through the virtual GetSettings, so FTUE_CompleteQuest_2 gets its own quest and
// hint without overriding this method. Loading and saving are shared the same way, through
// SavedState and SaveCompleted.
void FTUE_CompleteQuest::OnInitialize() {
    FTUE_BasePressButton::OnInitialize();
    const TutorialSettings::CompleteQuestSettings& record = GetSettings();
    pressButtonSettings = record;
    questToComplete = record.questToComplete;
}

const TutorialSettings::CompleteQuestSettings& FTUE_CompleteQuest::GetSettings() const {
    return GameSettings().tutorialSettings->completeQuest;
}

TutorialState FTUE_CompleteQuest::SavedState() const {
    return Controller().FTUE_QuestCompleted();
}

void FTUE_CompleteQuest::SaveCompleted() {
    Controller().SetFTUE_QuestCompleted(TutorialState::Completed);
}

void FTUE_CompleteQuest::CheckStateOnLoad() {
    if (TutorialController::IsCompleted(SavedState())) currentState = State::Done;
}

void FTUE_CompleteQuest::Save() {
    SaveCompleted();
}

// Has a side effect: a missing quest sets `canComplte`. The menu and page checks come first, so
// that this can happen only on the stage screen with no page open.
bool FTUE_CompleteQuest::CanStart() {
    if (UI().MenuButtons().CurrentState() != MenuState::Stages) return false;
    const CampaignQuestController& quests = Quests().Campaign();
    if (UIPages().IsShowingPage()) return false;
    // A normal quest of the same kind is not the lesson's. A tutorial quest claimed while no lesson ran would
    // otherwise hold back every lesson after this one for good, the team tab's among them.
    const QuestState* quest = quests.GetQuestState(questToComplete);
    if (quest && !quest->isTutorial) quest = nullptr;
    if (!quest) {
        // With the flag set before activation, ChangeToActive returns without pointing at anything
        // and CanComplete is true at once.
        canComplte = true;
        DevLog::LogWarning("",
                           "We tried to complete a quest that was not there or was already completed in a state "
                           "that should not be possible, we will autocomplete the tutorial");
        return true;
    }
    // A quest that is there but has not reached its goal keeps the lesson waiting instead of
    // completing it.
    return quests.IsTutorialQuestInProgress() && quest->CanComplete();
}

void FTUE_CompleteQuest::ChangeToActive() {
    if (canComplte) return;
    pointing = StartSequence(PointAtClaim());
}

Sequence FTUE_CompleteQuest::PointAtClaim() {
    // The strip fills its places as the stage screen opens, and fills them again whenever the quests change.
    UI_QuestController& strip = *UI().hud->topUI->quests;
    const QuestID id = questToComplete;
    while (!canComplte) {
        const auto shown = [&strip, id] { return strip.GetQuestVisual(id) != nullptr; };
        co_await Until(shown);

        // `visual` is used only up to the next wait, because the strip may replace it meanwhile.
        // After that wait only the stored `questVisual` is compared.
        UI_QuestVisuals& visual = *strip.GetQuestVisual(id);
        questVisual = visual;
        button = *visual.claimButton;
        claim.Watch(*this, *visual.claimButton);
        // The strip stands higher or lower with the screen's shape: the text keeps beside the claim.
        ShowHintBesideSocket();
        if (pressButtonSettings.useHand) TutorialUI().PlaceUIHand(visual.fillbarImage->GetNode());

        // Ends on a press or when the strip no longer shows this same visual. If both have
        // happened by the time the wait ends, the press wins below.
        const auto done = [this, &strip, id] { return claim.Pressed() || strip.GetQuestVisual(id) != questVisual; };
        co_await Until(done);
        // Stop drops the listener but keeps the pressed flag, so Pressed can still be read on the
        // next line.
        claim.Stop();
        if (claim.Pressed()) {
            canComplte = true;
        } else {
            // The visual was replaced or removed without a press: the old hint goes, a frame
            // passes, and the loop looks the quest up again.
            HideTutorialUI();
            co_await NextFrame();
        }
    }
}

// The sequence is stopped first, since a running one could watch a new button after `claim` was
// cleared.
void FTUE_CompleteQuest::ChangeToDone() {
    pointing.Stop();
    claim.Stop();
    FTUE_BasePressButton::ChangeToDone();
}

FTUE_CompleteQuest_2::FTUE_CompleteQuest_2() {
    // Replaces the list the base constructor filled, so its OtherThanFirstTutorialQuest entry does
    // not apply to the second claim.
    blockedElements = MenuNavigationExcept({Element::Quests});
    analyticsName = "CompleteQuest_2";
    tutorialOrder = 15;
}

const TutorialSettings::CompleteQuestSettings& FTUE_CompleteQuest_2::GetSettings() const {
    return GameSettings().tutorialSettings->completeQuest_2;
}

TutorialState FTUE_CompleteQuest_2::SavedState() const {
    return Controller().FTUE_QuestCompleted_2();
}

void FTUE_CompleteQuest_2::SaveCompleted() {
    Controller().SetFTUE_QuestCompleted_2(TutorialState::Completed);
}

// The battle pass

FTUE_BattlePass::FTUE_BattlePass() {
    blockedElements = MenuNavigationExcept({Element::BattlePassTopBar, Element::BattlePassMilestones});
    analyticsName = "BattlePass";
    tutorialOrder = 16;
}

void FTUE_BattlePass::OnInitialize() {
    FTUE_BasePressButton::OnInitialize();
    settings = GameSettings().tutorialSettings->battlePass;
    // Only a starting value: Guide sets the hint again for each phase, `button1` for the bar and
    // `button2` for the reward.
    pressButtonSettings = settings.button1;
}

void FTUE_BattlePass::CheckStateOnLoad() {
    if (TutorialController::IsCompleted(Controller().FTUE_BattlePass())) currentState = State::Done;
}

void FTUE_BattlePass::Save() {
    Controller().SetFTUE_BattlePass(TutorialState::Completed);
}

bool FTUE_BattlePass::CanStart() {
    if (UI().mainMenu->IsProcessingMenuChange()) return false;
    if (UI().MenuButtons().CurrentState() != MenuState::Stages || UIPages().IsShowingPage()) return false;
    if (!BattlePass().IsSeasonActive() || Quests().Campaign().IsTutorialQuestInProgress()) return false;
    // The index is dropped here. Guide asks again when it needs the reward, as the answer may have
    // changed by then.
    int index = -1;
    return BattlePass().HasUnclaimedReward(BattlePassRewardType::Free, index);
}

void FTUE_BattlePass::ChangeToActive() {
    guide = StartSequence(Guide());
}

// Being visible is not enough: a page that is busy, scrolling, animating or still has a PingId
// keeps Guide waiting.
bool FTUE_BattlePass::MilestonesSettled() const {
    const UIPage_BattlePassMilestones& page = *UIPages().battlePassMilestones;
    return page.IsVisible() && !page.IsBusy() && !page.IsScrolling() && !page.IsAnimating() && !page.PingId();
}

// Each pass of the loop looks at the page afresh. While it is down, the bar is pointed at; once it
// is up and settled, the reward is. A usual run is bar hint, press, page opens, rows settle,
// reward hint, press, end. Closing the page at any point leads back to the bar.
Sequence FTUE_BattlePass::Guide() {
    co_await Seconds(settings.activationDelay);
    UIPage_BattlePassMilestones& page = *UIPages().battlePassMilestones;
    // A page that is only requested counts as up, so the bar is not pointed at again while the
    // page is on its way.
    const auto up = [&page] { return page.IsRequestedOrVisible(); };
    // The milestones can be closed while nothing is pointed at; the bar is then shown again.
    while (!tutorialCompleted) {
        if (!up()) {
            UI_BattlePassTopBar& bar = *UI().hud->topUI->battlePassTopBar;
            pressButtonSettings = settings.button1;
            focusTransform = *bar.particleAttractor;
            button = *bar.button;
            ShowHintBesideSocket();
            topBar.Watch(*this, *bar.button);
            // The page may also come up without a press on this button, and that ends the wait
            // too.
            const auto opened = [this, &up] { return topBar.Pressed() || up(); };
            co_await Until(opened);
            topBar.Stop();
            HideTutorialUI();
            co_await NextFrame();
            continue;
        }

        // Closing the page ends this wait as well; otherwise a page shut while it still scrolled
        // would leave the sequence waiting for rows that never settle.
        const auto settled = [this, &up] { return MilestonesSettled() || !up(); };
        co_await Until(settled);
        if (!up()) continue;
        int index = -1;
        BattlePass().HasUnclaimedReward(BattlePassRewardType::Free, index);
        UI_BattlePassMilestoneReward* reward = page.GetFreeReward(index);
        if (!reward) {
            // Claimed meanwhile: there is nothing left to show.
            tutorialCompleted = true;
            continue;
        }
        // The page is halted and locked before the hint is placed, so that the reward stays where
        // the hint shows it. `scrollLocked` records that there is a lock to give back.
        page.scrollRect->StopMovement();
        page.scrollRect->vertical = false;
        scrollLocked = true;

        pressButtonSettings = settings.button2;
        button = *reward->claimButton;
        altButton = reward->infoButton;
        focusTransform = reward->GetNode();
        const auto& hint = pressButtonSettings;
        if (hint.useHand) TutorialUI().PlaceUIHand(reward->claimButton->GetNode());
        if (hint.useFocus) TutorialUI().PlaceUIFocus(reward->GetNode(), hint.focusSize.x, hint.focusSize.y);
        // Beside the reward, wherever the page has scrolled it: a place fixed on the screen could lie far from it.
        if (hint.useText) {
            // The distance is half the focus height plus the margin, which keeps the text clear of
            // the focus: a height of 200 gives 100 plus `focusMargin`.
            TutorialUI().ShowTextBeside(hint.textContent, hint.textPosition.x, reward->GetNode(),
                                        hint.focusSize.y / 2 + UI_Tutorial::focusMargin);
        }
        claimButton.Watch(*this, *reward->claimButton);
        infoButton.Watch(*this, *reward->infoButton);

        const auto pressed = [this, &up] { return claimButton.Pressed() || infoButton.Pressed() || !up(); };
        co_await Until(pressed);
        // Pressing the info button completes the lesson just as the claim does. If only the page
        // closed, this stays false and the loop starts over at the bar.
        tutorialCompleted = claimButton.Pressed() || infoButton.Pressed();
        UnlockScrolling();
        StopListening();
        HideTutorialUI();
    }
}

void FTUE_BattlePass::StopListening() {
    topBar.Stop();
    claimButton.Stop();
    infoButton.Stop();
}

// Called by Guide after each reward hint and again from ChangeToDone; the flag makes the second
// call do nothing. The page itself may be gone by then.
void FTUE_BattlePass::UnlockScrolling() {
    if (!scrollLocked) return;
    scrollLocked = false;
    if (UIPage_BattlePassMilestones* page = UIPages().battlePassMilestones.Get()) page->scrollRect->vertical = true;
}

// May come while Guide is in the middle of a wait, with a button watched and the page locked.
// Guide is stopped first so that it cannot watch or lock again after the cleanup.
void FTUE_BattlePass::ChangeToDone() {
    guide.Stop();
    StopListening();
    UnlockScrolling();
    // Whichever phase it ended in.
    HideTutorialUI();
}
