// The steps of the quests and the battle pass: putting in the tutorial's quests, claiming two of them on the stage
// screen, and claiming the first free reward of the battle pass.
#pragma once

#include "tutorial/steps/step_click.h"
#include "tutorial/tutorial_bases.h"

class SmartButton;
class UI_QuestVisuals;

// The very first step: the campaign's quests become the tutorial's.
class FTUE_LaunchFirstQuestTutorial : public FTUE_BaseStartQuests {
public:
    FTUE_LaunchFirstQuestTutorial();

    bool CanStart() override;
    void CheckStateOnLoad() override;
    void Save() override;

protected:
    void OnInitialize() override;
};

// Points at the claim button of a tutorial quest once its goal is reached.
class FTUE_CompleteQuest : public FTUE_BasePressButton {
public:
    FTUE_CompleteQuest();

    bool CanStart() override;
    bool CanComplete() override { return canComplte; }
    void ChangeToActive() override;
    void ChangeToDone() override;
    void CheckStateOnLoad() override;
    void Save() override;

    // For authored events.
    void ForceComplete() { canComplte = true; }

    bool canComplte = false;
    Ref<UI_QuestVisuals> questVisual;

protected:
    void OnInitialize() override;
    virtual const TutorialSettings::CompleteQuestSettings& GetSettings() const;
    virtual TutorialState SavedState() const;
    virtual void SaveCompleted();

private:
    Sequence PointAtClaim();

    QuestID questToComplete = QuestID::Invalid;
    StepClick claim;
    SequenceHandle pointing;
};

// The same for the second tutorial quest.
class FTUE_CompleteQuest_2 : public FTUE_CompleteQuest {
public:
    FTUE_CompleteQuest_2();

protected:
    const TutorialSettings::CompleteQuestSettings& GetSettings() const override;
    TutorialState SavedState() const override;
    void SaveCompleted() override;
};

// From the battle pass's bar over the stages to the claim of its first free reward.
class FTUE_BattlePass : public FTUE_BasePressButton {
public:
    FTUE_BattlePass();

    Node* Socket() const override { return focusTransform.Get(); }

    bool CanStart() override;
    bool CanComplete() override { return tutorialCompleted; }
    void ChangeToActive() override;
    void ChangeToDone() override;
    void CheckStateOnLoad() override;
    void Save() override;

    bool tutorialCompleted = false;
    Ref<SmartButton> altButton;
    Ref<Node> focusTransform;

protected:
    void OnInitialize() override;

private:
    Sequence Guide();
    // The page scrolls to its milestone as it opens; the rows hold still only after that.
    bool MilestonesSettled() const;
    void StopListening();
    void UnlockScrolling();

    TutorialSettings::BattlePassTutorialSettings settings;
    bool scrollLocked = false;
    StepClick topBar;
    StepClick claimButton;
    StepClick infoButton;
    SequenceHandle guide;
};
