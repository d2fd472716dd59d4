// A slot of a team card: the head, type and level of the hero in it, or the look of an empty or a locked slot. A tap
// on a slot of the team in use opens the list of heroes that can go there.
#pragma once

#include "battle/team/team_setup_state.h"
#include "framework/assets/latest_load.h"
#include "game/root/game_behaviour.h"

class UI_CharacterHead;

class Image;
class SmartButton;
class Text;
class UI_TeamCard;

class SetupUpgradeOption : public GameBehaviour {
public:
    // `slotInfo` is the saved slot itself, which a pick changes.
    void SetupSlot(GameBehaviour& parent, TeamSetupSlot& slotInfo, Card::Rarity rarity, UI_TeamCard& uiCard);
    void CheckExclamationMark();
    void OnLegendaryBonusChanged(TeamCardId teamCard, const TeamBonusSource& bonus);
    void UnPress();

    TeamSetupSlot& CardDeckSlot() const { return *slot; }
    Card::Rarity SlotRarity() const { return slotRarity; }
    bool Locked() const { return isLocked; }
    bool InUse() const { return Card::IsValid(card); }
    CardID ShownCard() const { return card; }
    UI_TeamCard* TeamCard() const { return teamCard.Get(); }
    static SetupUpgradeOption* LastPressedButton() { return lastPressedButton.Get(); }

    // Set by the template.
    Ref<Node> emptyTransform;
    Ref<Node> bgCommon;
    Ref<Node> bgRare;
    Ref<Node> bgEpic;
    Ref<Node> bgLegendary;
    Ref<Node> lockBase;
    Ref<Node> lockCommon;
    Ref<Node> lockRare;
    Ref<Node> lockEpic;
    Ref<Node> lockLegendary;
    Ref<Node> characterIconHolder;
    Ref<Node> levelHolder;
    Ref<Image> typeIcon;
    Ref<Text> levelText;
    Ref<SmartButton> button;
    Ref<Node> pressHighlight;
    Ref<Node> newCardSticker;
    Ref<Node> legendaryBoostVisuals;
    Ref<Image> legendaryBoostVisualsIcon;

private:
    LatestLoad<UI_CharacterHead> head;
    void OnInitialize() override;
    void OnDisabled() override;
    void OnClick();
    void ApplyBonus(const TeamBonusSource& bonus);

    // A weak reference: a slot that is destroyed with its team card clears it.
    static inline Ref<SetupUpgradeOption> lastPressedButton;

    CardID card = CardID::INVALID;
    TeamSetupSlot* slot = nullptr; // into the saved team card, which outlives the button
    TeamSetupSlot noSlot;          // until the first setup
    Card::Rarity slotRarity = Card::Rarity::None;
    bool isLocked = false;
    Ref<UI_TeamCard> teamCard;
    bool IsInitialized = false;
};
