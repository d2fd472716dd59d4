// The two panels of a hero's detail page that the player spends on and collects from: the hero's skins, bought with
// gems and worn one at a time, and a reward for each star level that the hero has reached in battle.
#pragma once

#include <map>
#include <vector>

#include "engine/events/event.h"
#include "game/cards/card_id.h"
#include "screens/widgets/ui_character.h"

class Animator;
class BaseCard;
class InfoPopUp;
class SetTextCore;
class SmartButton;
class UIPage_CollectionDetail;
class UI_CharacterHead;
class UnitCard;
struct UnitAsset;

// The skin being looked at is currentSkinIndex, which is separate from wearing a skin: browsing
// reports through onCurrentSkinIndexChanged, wearing one through onSkinEquipped.
class UI_UnitSkins : public GameBehaviour {
public:
    void UpdateData(const UnitAsset* unitAsset, UnitCard* unitCard);
    int CurrentSkinIndex() const { return currentSkinIndex; }
    void SetCurrentSkinIndex(int index);

    // Both arrows hand over the neighbouring index unchecked: from index 0, Left passes -1.
    // SetCurrentSkinIndex therefore has to cope with a value one step outside the list.
    void Left() { SetCurrentSkinIndex(currentSkinIndex - 1); }
    void Right() { SetCurrentSkinIndex(currentSkinIndex + 1); }
    void Equip();
    void Buy();

    Ref<UIPage_CollectionDetail> controller;
    Event<CardID> onSkinEquipped;
    Event<int> onCurrentSkinIndexChanged;
    float headScale = 0.5f;
    AnimatorParameter lockedAnimatorParameter = "Locked";
    Ref<Node> headSkinSlotParent;
    Ref<SmartButton> left;
    Ref<SmartButton> right;
    Ref<SmartButton> equip;
    Ref<SmartButton> buy;
    Ref<Node> equipped;
    Ref<Animator> skinLockedAnimator;
    Template headContainer;
    Ref<Node> buyEnabled;
    Ref<Node> buyDisabled;
    std::vector<Ref<SetTextCore>> buyButtonPriceTexts;

    // Both start null, so code that can run before the first UpdateData must test them.
    UnitCard* card = nullptr;
    const UnitAsset* asset = nullptr;
    // Keyed by skin index, so heads can arrive in any order. Look one up with find: operator[] on
    // an absent index would add an empty entry.
    std::map<int, Ref<UI_CharacterHead>> characterHeads;
    int currentSkinIndex = 0;
    int currentSkinPrice = 0;

private:
    void OnInitialize() override;
    void OnHardCurrencyGained(std::int64_t) { RefreshBuyButton(); }
    bool Owns(int index) const;
    void RefreshSkinButtons();
    void RefreshBuyButton();
    void MarkSelected();
    void LoadHeads();

    std::vector<LatestLoad<UI_CharacterHead>> headLoads;
};

class UI_UnitStarVariantEntry : public GameBehaviour {
public:
    void UpdateData(const UnitAsset* unit, BaseCard* baseCard, bool clearCharacter);
    void OnCharacterSkinIndexChanged(int skinIndex);
    void Lock();
    void ShowClaimed();
    void ShowClaim();
    void ShowUnlock();
    void OnClaim();
    void OnLockTap();

    bool HasSeenInBattle() const;
    bool HasSeenReward() const;
    bool HasClaimedReward() const;
    // The battle flag plays no part here. A reward that is seen but unclaimed gives true; once it
    // is claimed, the answer is false.
    bool CanClaim() const { return HasSeenReward() && !HasClaimedReward(); }
    int Reward() const;
    // A sequence that was cut off counts as over.
    bool IsBusy() const { return animRoutine.IsRunning(); }

    Ref<Node> lockedState;
    Ref<Node> claimState;
    Ref<Node> claimedState;
    Ref<SmartButton> claimButton;
    Ref<SmartButton> lockButton;
    Ref<SetTextCore> rewardText;
    Ref<UI_Character> character;
    Ref<Animator> lockAnimator;
    Ref<Animator> claimAnimator;
    Ref<InfoPopUp> info;
    AnimatorParameter lockParameter = "Locked";
    AnimatorParameter claimShowParameter = "Show";
    AnimatorParameter claimHideParameter = "Hide";
    float claimDelay = 1.5f;
    float unlockLength = 1.5f;
    int variantID = 1;

    const UnitAsset* asset = nullptr;
    BaseCard* card = nullptr;
    // IsBusy reads this handle alone, so a sequence started without being stored here would run
    // while the entry reports itself idle.
    SequenceHandle animRoutine;
    // Starts locked, so an entry without data does not pass for an unlocked one.
    bool isLocked = true;

private:
    void OnInitialize() override;
    void ShowOnly(const Ref<Node>& state);
    void ShowFigure(LockType lock);
    Sequence UnlockSequence();
    Sequence ClaimSequence();
};

class UI_UnitStarVariants : public GameBehaviour {
public:
    // The event comes from the caller, so this panel need not know UI_UnitSkins. Its int matches
    // both onCurrentSkinIndexChanged and the entries' OnCharacterSkinIndexChanged.
    void ListenToSkinChange(Event<int>& skinChangeEvent);
    void UpdateData(const UnitAsset& unit);
    void LockVariants();
    // The result is a pointer, so test it before use.
    UI_UnitStarVariantEntry* GetClaimableVariant() const;
    bool IsBusy() const;

    std::vector<Ref<UI_UnitStarVariantEntry>> starVariants;

private:
    void OnInitialize() override;
};
