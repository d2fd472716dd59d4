// What shows the battle pass inside its pages and beside the menu: the milestone rows with their free and premium
// rewards, the banner before the first locked milestone, and the side bar's button that offers premium.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "economy/battle_pass/battle_pass_controller.h"
#include "engine/ui/place.h"
#include "framework/animation/animator_parameter.h"
#include "game/root/game_behaviour.h"

class Image;
class InfoPopUp;
class KitButton;
class SmartButton;
class Text;
class UI_BattlePassMilestone;
class UI_CountdownTimer;
class UIPage_BattlePassMilestones;

class UI_BattlePassMilestoneReward : public GameBehaviour {
public:
    void Bind(UI_BattlePassMilestone& row, int milestoneId, BattlePassRewardType rewardType);

    // None until bound, or when the season has fewer milestones than the row's index.
    const BattlePassMilestone* Milestone() const;
    const BattlePassReward* Reward() const;
    bool IsClaimableByPlayer() const;
    bool IsCompleted() const;
    bool CanClaim() const;
    void UpdateInfo();
    void Claim();

    BattlePassRewardType Type() const { return type; }
    bool IsClaimed() const { return isClaimed; }

    Ref<Node> claimableParticle;
    Ref<Node> claimedIcon;
    Ref<KitButton> claimButton;
    Ref<Node> claimButtonObject;
    Ref<Image> rewardIcon;
    Ref<Node> lockVisual;
    Ref<SmartButton> lockPremiumVisual;
    Ref<SmartButton> infoButton;
    Ref<Node> claimedOverlay;
    Ref<Text> valueText; // the amount of a currency; left as it was for other rewards
    Ref<InfoPopUp> popUp;
    Ref<Node> claimParticleSocket;
    bool useSmallPopUp = false;

private:
    void OnInitialize() override;
    void OnInfo();
    void OnLocked();

    Ref<UI_BattlePassMilestone> controller;
    int id = -1;
    BattlePassRewardType type = BattlePassRewardType::Free;
    bool isClaimed = false;
};

class UI_BattlePassMilestone : public GameBehaviour {
public:
    using GameBehaviour::Initialize;
    void Initialize(UIPage_BattlePassMilestones& page, int rowLevel);

    void UpdateInfo();
    void TryToUnlock();
    // The list position that brings the row into view.
    float GetPositionInScreen() const;
    void PlayClaimParticle(BattlePassRewardType type, Node& position);

    int Level() const { return level; }
    bool IsLocked() const { return isLocked; }
    bool IsCompleted() const { return isCompleted; }
    bool ShowsCountdown() const { return showCountdown; }

    Ref<Node> contentHolder;
    Ref<Node> levelActive;
    Ref<Node> levelInactive;
    std::vector<Ref<Text>> txtLevel;
    Ref<Node> levelLock;
    Ref<UI_BattlePassMilestoneReward> freeReward;
    Ref<UI_BattlePassMilestoneReward> premiumReward;
    Ref<Node> lockedOverlay;
    Ref<Animator> lockedOverlayAnimator;
    Ref<Image> experienceProgress;
    Ref<Text> experienceText;
    Ref<Node> fillBar;
    float hideLength = 1.5f;

private:
    Sequence HideOverlay();

    Ref<UIPage_BattlePassMilestones> controller;
    int level = -1;
    bool isLocked = false;
    bool isCompleted = false;
    bool showCountdown = false;
    SequenceHandle unlocking;
};

class UI_BattlePassLockBanner : public GameBehaviour {
public:
    void HandleUpdate() override;
    void UpdateTimer();
    void PlayUnlockAnimation();

    Ref<UI_CountdownTimer> timer;
    Ref<Animator> animator;
    AnimatorParameter openParam = "Open";

private:
    void OnInitialize() override;
};

// Beside the campaign's tabs, while premium is not held.
class UI_BattlePassButton : public GameBehaviour {
public:
    Ref<KitButton> button;

private:
    void OnInitialize() override;
    void OnClick();
    void ApplyPremiumRule();
    void OnTutorialChanged();
};

UI_BattlePassButton& AddBattlePassButton(Node& parent, const Place& place);

class Canvas;
class IntFillbar;
enum class MenuState;

// Over the campaign's stages: the milestone being worked on, and whether to fill it, claim it, wait for the next
// unlock or, with the season done, wait for the next season.
class UI_BattlePassTopBar : public GameBehaviour {
public:
    enum class State : std::int32_t { Progression = 0, Claim = 1, Waiting = 2, Completed = 3 };

    void HandleUpdate() override;

    // Premium while premium is held, else Free.
    BattlePassRewardType ClaimRewardType() const;
    void OnBattlePassChange();
    void UpdateProgression();
    void UpdateState();
    void SetState(State state);
    void OpenMilestones();
    void MoveToForeground(bool open);

    State CurrentState() const { return state; }
    int CurrentIndex() const { return curIndex; }

    Ref<Canvas> canvas;
    Ref<Node> journeyCompletedTitle;
    Ref<Text> currentMilestoneText;
    Ref<Node> currentMilestone;
    Ref<Node> princeHead;
    Ref<UI_CountdownTimer> nextBattlePassCountdownTimer;
    Ref<IntFillbar> progressionBar;
    Ref<Image> rewardIcon;
    Ref<Node> reward;
    Ref<Node> rewardCompleted;
    Ref<UI_CountdownTimer> countdownTimer;
    Ref<SmartButton> button;
    Ref<Node> particleAttractor;
    Ref<Node> claimRewardHolder;
    Ref<Node> progressionBarHolder;
    Ref<Node> nextMilestoneTimerHolder;
    Ref<Node> titleHolder;
    int foregroundId = 200; // drawing order while the milestones are open
    bool showCompletedCrown = true;

private:
    void OnInitialize() override;
    void OnMenuStateChanged(MenuState menuState);
    void KeepDrawingOrder();
    void OnSeasonStarted();
    void OnMilestoneUnlockChanged();
    void OnTutorialChanged();
    void UpdateRewardIcon();
    const BattlePassMilestone* CurrentMilestone() const;

    bool milestonesOpen = false;

    std::optional<BattlePassRewardType> previousRewardType;
    int curIndex = -1;
    int curXp = 0;
    int reqXp = 0;
    State state = State::Progression;
};

UI_BattlePassTopBar& AddBattlePassTopBar(Node& parent, const Place& place);
