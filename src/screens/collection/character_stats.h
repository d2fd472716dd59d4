// A hero's figure and numbers on a page of their own. After an upgrade it counts the level, damage and health up one
// after the other, each as its animation asks for the new value; a tap hurries it along.
#pragma once

#include <array>

#include "engine/events/event.h"
#include "engine/records/record.h"
#include "game/cards/card_id.h"
#include "game/settings/art_settings.h"
#include "ui/pages/ui_page.h"

class Image;
class SetTextCore;
class SmartButton;
class Text;
class UI_Character;
class UnitCard;
struct UnitAsset;

struct ArtSettings::CharacterStatsSettings {
    struct UpgradeSequence {
        float initialDelay = 1;      // seconds
        float delayBetweenStats = 1; // seconds
        float speedUpOnClickMultiplier = 2;
        RECORD(UpgradeSequence, initialDelay, delayBetweenStats, speedUpOnClickMultiplier);
    };
    float unlockSequencePauseDuration = 5; // seconds
    UpgradeSequence upgradeSequence;
    RECORD(CharacterStatsSettings, unlockSequencePauseDuration, upgradeSequence);

    static CharacterStatsSettings Authored();
};

// Lets an animation clip say when it wants something done.
class AnimationEventRelay : public Component {
public:
    void EventA() { eventA.Invoke(); }
    Event<> eventA;
};

class UIPage_CharacterStats : public UIPage {
public:
    void ShowAsUpgradeSequence(CardID id);
    void ShowAsUnlockSequence(CardID id);
    void ShowAsStatsOverview(CardID id);
    void SelfAssign(UIPageController& controller);

    bool ShouldHurryUp() const;
    float Delay() const;
    void LevelEvent() { eventTriggers[0] = true; }
    void DamageEvent() { eventTriggers[1] = true; }
    void HealthEvent() { eventTriggers[2] = true; }
    bool IsPlaying() const { return sequence.IsRunning(); }

    Ref<SetTextCore> titleText;
    Ref<Node> newText;
    Ref<SetTextCore> levelText;
    Ref<Node> characterContainer;
    Ref<UI_Character> figure;
    Ref<Image> traitIcon;
    Ref<Image> traitBackground;
    Ref<Text> traitName;
    Ref<SetTextCore> damageText;
    Ref<SetTextCore> damageAddedText;
    Ref<SetTextCore> healthText;
    Ref<SetTextCore> healthAddedText;
    Ref<SmartButton> closeButton;
    Ref<Image> type;
    Ref<SetTextCore> typeName;
    Ref<Animator> levelAnimator;
    Ref<Animator> damageAnimator;
    Ref<Animator> healthAnimator;
    Ref<AnimationEventRelay> levelAnimationEvent;
    Ref<AnimationEventRelay> damageAnimationEvent;
    Ref<AnimationEventRelay> healthAnimationEvent;
    std::array<bool, 3> eventTriggers{};
    const UnitAsset* unitAsset = nullptr;
    UnitCard* unitCard = nullptr;
    AnimatorParameter levelUpParameter = "LevelUp";
    AnimatorParameter statUpgradeParameter = "Upgrade";
    ArtSettings::CharacterStatsSettings::UpgradeSequence settings;
    bool hurryUp = false;

private:
    void OnInitialize() override;
    void InitializeData(CardID id);
    void InitializeUI();
    void WriteStarOneValues();
    Sequence UpgradeSequence();
    Sequence UnlockSequence();
    Sequence ValueStep(Ref<Animator> animator, AnimatorParameter trigger, Ref<SetTextCore> text, float value,
                       int index);
    // Its own close is refused while a page is stacked above; it closes once it is the top again.
    Sequence CloseWhenOnTop();

    SequenceHandle sequence;
};

UIPage_CharacterStats& BuildCharacterStatsPage(Node& node);
