// One place of the quest strip: a quest with its progress, a claim button once it is done, or, while the place is
// empty, the time until the battle pass brings new quests.
#pragma once

#include "engine/records/named_enum.h"
#include "engine/time/date_time.h"
#include "framework/animation/animator_parameter.h"
#include "ui/quests/quest_art.h"
#include "ui/quests/quest_visuals_base.h"

class Image;
class KitButton;
class ParticleSystem;
class UI_CountdownTimer;

class UI_QuestVisuals : public UI_QuestVisualsBase {
public:
    // The animator's "State" is 0 to 3 for Active to Locked.
    NAMED_MEMBER_ENUM(QuestVisualState, None, Hidden, Active, Complete, Cooldown, Locked);

    void HandleUpdate() override;

    // With none, the place is empty. A held-back claim shows the quest as active.
    void UpdateQuest(const QuestState* quest, int index, bool reset, bool blockClaim);
    void SetState(QuestVisualState state);
    void SetVisuals(const ArtSettings::QuestVisuals::QuestVisualSetting& setting);
    void TryCompleteQuest();

    QuestVisualState CurrentState() const { return currentState; }

    Ref<UI_CountdownTimer> countdownTimer;
    Ref<KitButton> claimButton;
    Ref<Image> fillbarImage;
    Ref<ParticleSystem> claimParticleEdge;
    Ref<ParticleSystem> claimParticleDots;
    Ref<Animator> animator;
    Ref<Node> activeButtonObject;       // where the reward flies from
    float updateAnimationDelay = 0.55f; // seconds
    AnimatorParameter noneStateAnimation = "None";
    AnimatorParameter showTriggerParam = "Show";
    AnimatorParameter stateIndexParam = "State";

private:
    void OnInitialize() override;
    void OnEnabled() override;
    void ResetAnimator() const;
    bool IsClaimHeldBack() const;
    void ShowHeldBack();
    void UpdateProgressVisuals(bool blockClaim);
    Sequence ProgressSequence();
    void StartProgress();

    QuestVisualState currentState = QuestVisualState::None;
    bool progressWhenEnabled = false;
    SequenceHandle upgradeProgressRoutine;
};
