// The lessons that open the team tab and the shop: putting a spare hero into a full deck, the shop's unlock gift, and
// spending that gift on a first chest.
#pragma once

#include "game/cards/card_id.h"
#include "tutorial/tutorial.h"
#include "tutorial/tutorial_bases.h"
#include "tutorial/tutorial_settings.h"

class BottomUIButton;
class SmartButton;
class UI_StatsCard;
class UI_TeamSetup;

// Points at the team tab, explains the team, and has the player put a collected hero into the last deck slot of its
// rarity. While it runs, only that hero can be picked.
class FTUE_SetupTutorial : public ::Tutorial {
public:
    FTUE_SetupTutorial();

    void CheckStateOnLoad() override;
    // Chooses the hero to switch in, for Common, else Rare, else Epic.
    bool CanStart() override;
    bool CanComplete() override { return canBeCompleted; }
    void ChangeToActive() override;
    void ChangeToDone() override;
    void Save() override;

    // For authored events: skips the explanation and points at the slot.
    void PressSetupButton();

    // Whether `rarity` has a collected hero outside a full deck; stores it in `cardToAssign`, or -1.
    bool FindCardToAssign(Card::Rarity rarity);

    TutorialSettings::SetupTutorial settings;
    CardID cardToAssign = CardID::INVALID;
    Ref<UI_TeamSetup> teamSetup;
    Ref<SmartButton> slotToUse;
    Ref<UI_StatsCard> cardToSelect;
    bool canBeCompleted = false;

protected:
    void OnInitialize() override;

private:
    void ClearGuidance();
    SmartButton& SetupButton() const;
    void OnSetupButtonClicked();
    Sequence ExplainTeam();
    void PointAtSlot();
    void OnSlotClicked();
    void OnCardSelected(CardID card);

    SequenceHandle explaining;
};

// Opens the shop's unlock page, whose claim gives the first gems.
class FTUE_ShopUnlock : public ::Tutorial {
public:
    FTUE_ShopUnlock();

    void CheckStateOnLoad() override;
    bool CanStart() override;
    bool CanComplete() override { return tutorialComplete; }
    void ChangeToActive() override;
    void ChangeToDone() override;
    void Save() override;

    TutorialSettings::ShopUnlock settings;
    bool tutorialComplete = false;

protected:
    void OnInitialize() override;

private:
    Sequence ShowUnlockPage();
    void OnClaimed() { tutorialComplete = true; }

    SequenceHandle showing;
};

// Leads to the shop and has the player buy the first chest with the unlock gift. The chest's own buy button is taken
// over for that one press, and given back afterwards.
class FTUE_ShopBuyChest : public FTUE_BasePressButton {
public:
    FTUE_ShopBuyChest();

    Node* Socket() const override;

    void CheckStateOnLoad() override;
    bool CanStart() override;
    bool CanComplete() override { return tutorialCompleted; }
    void ChangeToActive() override;
    void ChangeToDone() override;
    void Save() override;

    TutorialSettings::ShopBuyChestSettings settings;
    bool tutorialCompleted = false;
    Ref<BottomUIButton> shopButton;

protected:
    void OnInitialize() override;

private:
    void OnShopButtonClicked();
    void PointAtChest(bool shopWasOpen);
    void OnBuyClicked();
    void GiveBackTheChest();

    bool pointingAtChest = false;
};
