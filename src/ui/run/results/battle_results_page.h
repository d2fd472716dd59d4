// Closes every campaign run: how far the player got, how many players that beats, how the quests went and the coins
// found in chests, which are claimed or doubled by a video. A tap speeds it all up.
#pragma once

#include <vector>

#include "engine/math/animation_curve.h"
#include "framework/animation/animator_parameter.h"
#include "framework/time/timer.h"
#include "ui/pages/ui_page.h"

class AdPlacement;
class CardAssetDatabaseQV27;
class FloatFillbar;
class Image;
class KitButton;
class Text;
class UI_QuestVisualsBattleResults;

class UIPage_BattleResults : public UIPage {
public:
    // Pairs a trigger with the time its panel needs. The sequence waits for animationDuration, not
    // for the animator, so the value must cover the panel's motion or the next step starts early.
    struct PanelAnimationParam {
        AnimatorParameter animatorParameter;
        float animationDuration = 0.5f; // seconds
    };

    // Stores the outcome first, as the other overload reads isDefeat for the title, the sound and
    // the unlock check.
    void RequestPage(bool isDefeat);
    // Reads the campaign as it is now: call it before the run is recorded.
    void RequestPage() override;
    void HandleUpdate() override;
    void Close() override;

    void OnSingleRewardButtonPressed();
    void OnDoubleRewardButtonPressed();

    // From 5 to 99.
    int GetAheadOfOtherPercentage(bool defeat) const;
    bool IsDefeat() const { return isDefeat; }
    // Worked out anew at each request; a defeat makes it false.
    bool HasUnlockedCharacters() const { return hasUnlockedCharacters; }

    Ref<Text> worldNameTxt;
    Ref<Text> stageNameTxt;
    Ref<Text> playersBeatTxt;
    Ref<Text> currencyTxt;
    // In the built page this and doubleOfflineTxt are the same label, so both must be given the
    // same text.
    Ref<Text> doubleCurrencyTxt;
    Ref<Text> doubleOfflineTxt;
    Ref<Text> tapText;
    Ref<Text> titleTxt;
    Ref<Image> titleRibbon;
    Ref<Node> victoryRays;
    Ref<FloatFillbar> progressFillbar;
    Ref<Node> newBestBadge;
    Ref<Node> currencyContainer;
    Ref<Node> doubleRewardParticles;
    std::vector<Ref<UI_QuestVisualsBattleResults>> questUIs;
    Ref<Node> noQuestsNote;
    Ref<KitButton> singleRewardButton;
    Ref<KitButton> doubleRewardButton;
    Ref<Node> doubleOffline;
    Ref<Animator> doubleRewardButtonAnimator;
    Ref<Image> blurredBackground;
    Ref<Node> tapSpacer;
    // The time of the last key is how long the count runs; an empty curve shows the target at
    // once.
    AnimationCurve playersBeatCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    AnimationCurve currencyGainedCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);

    // Multiplies the scaled waits, the counts, the bars and the panel animator; plain Seconds
    // waits ignore it.
    float fastForwardAnimationSpeed = 3;
    float finalDisplayDuration = 1;    // seconds
    // Also the time during which taps are ignored.
    float sequenceStartDelay = 1.5f;   // seconds
    float doubleRewardRVDelay = 1;     // seconds
    float continueDelay = 1;           // seconds
    float newBestBadgeDuration = 0.5f; // seconds
    // Must name a state of doubleRewardButtonAnimator.
    std::string doubleCurrencyBumpAnimation = "show";

    // ResultsMotion reads the triggers while the page is being built, so one changed later would
    // no longer match its panel's transition.
    PanelAnimationParam showLevelProgressParam{"ShowLevelProgress"};
    PanelAnimationParam showPlayersBeatParam{"ShowPlayersBeat"};
    PanelAnimationParam showCurrencyParam{"ShowCurrency"};
    PanelAnimationParam showUnlockedCharactersParam{"ShowUnlockedCharacters"};
    PanelAnimationParam showQuestProgressParam{"ShowQuestProgress"};
    PanelAnimationParam showTapToContinueParam{"ShowTapToContinue"};

private:
    void OnInitialize() override;

    void UpdateUnlockedUnits();
    void UpdateQuests();
    void SetAnimationSpeed(bool isFastForward);
    void FireMCParticles(Node& source, int amount);
    void HandleDoubleRewardRV(AdPlacement placement, bool rewarded);
    void HandleRVFailure(AdPlacement placement, const std::string& error);

    Sequence PanelSequence();
    Sequence ClaimSequence();
    Sequence DoubleSequence();
    Sequence WaitForSecondsScaled(float seconds);
    Sequence AnimateNumberWithCurve(Ref<Text> text, AnimationCurve curve, int start, int target);
    Sequence TriggerPanelAnimationParam(PanelAnimationParam param);
    Sequence ShowLevelProgress();
    Sequence ShowPlayersBeat();
    Sequence ShowQuestProgress();
    Sequence ShowTapToContinue();
    Sequence ShowCurrency();
    Sequence WaitForTapToContinue();

    Timer interactionTimer{1.5f};
    // Kept so that a new request can stop what an earlier showing left running.
    SequenceHandle panelRoutine;
    SequenceHandle rewardRoutine;
    // Null until OnInitialize; until then UpdateUnlockedUnits reports no unlocks.
    const CardAssetDatabaseQV27* database = nullptr;
    bool earnedCurrency = false;
    bool hasUnlockedCharacters = false;
    bool isDefeat = false;
    // True from a press on either reward button until a new request, or until the video fails or
    // ends without a reward.
    bool hasPressedButton = false;
    bool isWaitingForClosing = false;
    // Set by a tap or by a finished reward sequence, and consumed by WaitForTapToContinue.
    bool pressedContinue = false;
    float animationSpeed = 1;
    int worldIndex = 0;
    int unlockedWorldIndex = 0;
    int stageIndex = 0;
    int unlockedStageIndex = 0;
    int roundBeat = 0;
    int highestRoundBeat = 0;
    int numRounds = 0;
    int treasureGained = 0;
};

UIPage_BattleResults& BuildBattleResultsPage(Node& node);
