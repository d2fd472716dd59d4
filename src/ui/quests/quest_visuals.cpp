/*
 * Runs one card through its states, from a quest in progress to a claim or a countdown.
 * UpdateQuest stores a copy of the quest and picks the state, SetState turns that into node
 * activity and animator parameters, and HandleUpdate renews the copy and moves a finished quest on
 * to Complete. Progress reaches the bar through a delayed sequence, which is put off while the
 * card is inactive.
 */
#include "ui/quests/quest_visuals.h"

#include <utility>

#include "economy/battle_pass/battle_pass_controller.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "framework/animation/animator_extension.h"
#include "framework/time/time_formatter.h"
#include "game/root/game_controller.h"
#include "modes/quests/campaign_quest_controller.h"
#include "modes/quests/event_quest_controller.h"
#include "modes/quests/quest_system.h"
#include "tutorial/tutorial_controller.h"
#include "ui/kit/controls.h"
#include "ui/widgets/countdown_timer.h"

void UI_QuestVisuals::OnInitialize() {
    const TimeFormats& format = ArtSettings().questTimeFormat;
    countdownTimer->Initialize(*this, format);
    // Past its end the place waits at zero, until the battle pass brings the new quests.
    countdownTimer->completedText = TimeFormatter::Format(TimeSpan(), &format);
    claimButton->onClick.AddLazyListener(this, &UI_QuestVisuals::TryCompleteQuest);
    Tutorial().onTutorialChanged.AddLazyListener(this, &UI_QuestVisuals::ShowHeldBack);
}

// A claim that the running lesson holds back does nothing when pressed, so it looks so: grey, with no glitter.
bool UI_QuestVisuals::IsClaimHeldBack() const {
    return questState && currentType == QuestType::Campaign && Quests().Campaign().IsTutorialBlocking(QuestId());
}

void UI_QuestVisuals::ShowHeldBack() {
    const bool heldBack = IsClaimHeldBack();
    claimButton->SetInteractable(!heldBack);
    if (claimParticleDots)
        claimParticleDots->GetNode().SetActive(currentState == QuestVisualState::Complete && !heldBack);
}

void UI_QuestVisuals::UpdateQuest(const QuestState* quest, int index, bool reset, bool blockClaim) {
    questState = quest ? std::optional(*quest) : std::nullopt;
    if (reset) {
        // Comes before SetState below, whose fresh trigger this reset would otherwise wipe out.
        ResetAnimator();
        fillbar->SetText(0, 0, 0, false, false, true);
    }

    if (!quest) {
        const CampaignQuestController& campaign = Quests().Campaign();
        // An empty campaign card shows no countdown while a tutorial quest is under way, nor does
        // a place past the campaign's limit: with a limit of 2, index 2 is hidden, while 0 and 1
        // may count down.
        const bool hidden =
            (campaign.IsTutorialQuestInProgress() && currentType == QuestType::Campaign) ||
            (Quests().CurentQuestType() == QuestType::Campaign && index >= campaign.MaxActiveCampaignQuests());
        if (hidden) return SetState(QuestVisualState::Hidden);
        countdownTimer->OnSetEndTime(BattlePass().NextUnlock());
        return SetState(QuestVisualState::Cooldown);
    }
    SetState(quest->CanComplete() && !blockClaim ? QuestVisualState::Complete : QuestVisualState::Active);
    // SetState returns early when the state stays the same, yet the new quest may differ in
    // whether its claim is held back.
    ShowHeldBack();
    SetDescription();
    UpdateProgressVisuals(blockClaim);
}

void UI_QuestVisuals::SetState(QuestVisualState state) {
    if (state == currentState) return;
    // Relies on the enum's order: None and Hidden switch the node off, everything after Hidden
    // switches it on.
    GetNode().SetActive(state > QuestVisualState::Hidden);
    currentState = state;
    ShowHeldBack();
    if (!GetNode().IsActiveInHierarchy() || state <= QuestVisualState::Hidden) return;
    // The number goes in before the trigger, as the transition needs both. Complete gives 1, one
    // past Active.
    AnimatorExtension::SetInteger(animator, stateIndexParam,
                                  static_cast<int>(state) - static_cast<int>(QuestVisualState::Active));
    AnimatorExtension::SetTrigger(animator, showTriggerParam);
    if (state == QuestVisualState::Complete && claimParticleEdge && !IsClaimHeldBack()) claimParticleEdge->Play();
}

void UI_QuestVisuals::ResetAnimator() const {
    if (!GetNode().IsActiveInHierarchy()) return;
    // A trigger left unused could otherwise start the entrance again straight from None.
    AnimatorExtension::ResetTrigger(animator, showTriggerParam);
    animator->Play(noneStateAnimation);
}

void UI_QuestVisuals::SetVisuals(const ArtSettings::QuestVisuals::QuestVisualSetting& setting) {
    currentType = setting.type;
    claimButton->SetTone(setting.buttonTone);
    fillbarImage->SetSprite(Theme::Toned("bar_fill", setting.fillbarTone));
    for (const Ref<ParticleSystem>& burst : {claimParticleEdge, claimParticleDots}) {
        if (burst) burst->settings.color = Theme::Light(setting.particleTone);
    }
}

void UI_QuestVisuals::HandleUpdate() {
    if (currentState == QuestVisualState::Cooldown) countdownTimer->HandleUpdate();
    if (!questState) return;
    // The copy is of the moment it was shown; progress goes on in the quest's own state.
    const QuestControllerBase& controller = currentType == QuestType::Event
                                                ? static_cast<const QuestControllerBase&>(Quests().Event())
                                                : static_cast<const QuestControllerBase&>(Quests().Campaign());
    if (const QuestState* live = controller.GetQuestState(questState->questID)) questState = *live;
    if (questState->CanComplete() && currentState != QuestVisualState::Complete) SetState(QuestVisualState::Complete);
}

void UI_QuestVisuals::TryCompleteQuest() {
    if (!questState) return;
    if (Quests().TryCompleteQuest(questState->questID, activeButtonObject.Get())) UpdateProgressVisuals(false);
}

void UI_QuestVisuals::UpdateProgressVisuals(bool blockClaim) {
    // A finished quest shows the claim instead of the bar, so there is nothing to animate, unless
    // the claim is blocked and the card stays Active.
    if (!questState || (questState->CanComplete() && !blockClaim)) return;
    progressWhenEnabled = !IsActiveAndEnabled();
    if (!progressWhenEnabled) StartProgress();
}

// An inactive card can host nothing, so the progress waits for the card to be shown again.
void UI_QuestVisuals::OnEnabled() {
    UI_QuestVisualsBase::OnEnabled();
    // Clearing the flag in the same step keeps later enables from replaying the progress.
    if (std::exchange(progressWhenEnabled, false)) StartProgress();
}

void UI_QuestVisuals::StartProgress() {
    // A second update within the delay replaces the first, so one sequence at a time fills the
    // bar.
    upgradeProgressRoutine.Stop();
    upgradeProgressRoutine = StartSequence(ProgressSequence());
}

Sequence UI_QuestVisuals::ProgressSequence() {
    co_await Seconds(updateAnimationDelay);
    // The quest is read now, after the wait, so progress picked up by HandleUpdate in the meantime
    // counts, and a place emptied since then changes nothing.
    SetFillBar(false);
}
