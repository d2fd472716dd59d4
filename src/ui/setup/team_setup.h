// The team tab of the main menu, where the player fills the deck from which runs draw their heroes. The team cards
// stand side by side in a snapping list; a tap on a slot of the team in use lists the heroes that can go there.
// Team cards not owned yet are bought with gems; owned ones are chosen.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/team/team_setup_state.h"
#include "engine/ui/place.h"
#include "framework/animation/animator_parameter.h"
#include "ui/menu/menu_base.h"

class Animator;
class Image;
class SetupUpgradeOption;
class SmartButton;
class Text;
class UI_SnappingScrollRect;
class UI_StatsCard;
class UI_TeamCard;
class UIController;

class UI_TeamSetup : public UI_MenuBase {
public:
    void SelfAssign(UIController& ui);

    TeamCardId CurrentVisibleTeamCard() const { return currentVisibleTeamCard; }
    UI_TeamCard* CurrentTeamCard() const { return currentTeamCard.Get(); }
    CardID SelectedCardId() const { return selectedCardId; }
    bool IsPickListOpen() const;
    const std::vector<Ref<UI_StatsCard>>& CardsToSelect() const { return cardsToSelect; }
    const std::vector<Ref<UI_TeamCard>>& TeamCards() const { return teamCards; }

    void OnMenuStateChanged(MenuState state);
    // The rarity None closes the list.
    void InitializeCards(Card::Rarity rarity, bool locked, CardID cardId);
    void SelectUpgradeOption(SetupUpgradeOption& option);
    void OnCardSelected(CardID card) { SelectCard(card); }
    void SelectCard(CardID card);
    void PurchaseCurrentCard();
    void EquipCurrentCard();
    void UpdateTeamBonus();
    // Whether the collection has heroes for a free slot that the player has not looked at yet.
    bool CheckExclamationMark() const;

    // For the tutorial.
    UI_StatsCard* GetCardUI(CardID id) const;
    SmartButton& GetLastDeckSlot(Card::Rarity rarity, TeamCardId card) const;

    // Set by the template.
    Ref<Node> cardHolder;
    Ref<Node> cardViewport;
    Ref<Node> cardsBar;
    Ref<Animator> cardsBarAnimator; // rises at "Open"
    Ref<Text> cardText;
    // Where the hint stands: beside the hero in the slot and above the list, or alone in the middle of the bar when
    // neither shows.
    Place hintBesideCards;
    Place hintAlone;
    Ref<UI_SnappingScrollRect> uiSnappingScrollRect;
    Ref<SmartButton> backgroundButton;
    std::string textTap = "Tap a spot to place a hero";
    std::string textNotAvailable = "No {0} Heroes Available";
    std::string textFindABToFillThisSlot = "Find {0} {1} to fill this slot";
    Template upgradeOptionTemplate;
    std::array<Template, 4> statsCardTemplates; // common, rare, epic and legendary
    Ref<Node> equipedUnit;
    Ref<Node> equipedCardHolder;
    std::vector<Ref<UI_TeamCard>> teamCards; // one for each team card
    Ref<Node> activeTeamBonus;
    Ref<Node> inactiveTeamBonus;
    Ref<Text> extraRareSlotsText;
    Ref<Text> extraEpicSlotsText;
    std::string extraSlotsFormat = "+{0}";
    Ref<SmartButton> purchaseTeam;
    Ref<Text> teamPrice;
    Ref<SmartButton> selectTeam;
    Ref<Node> equippedTeam;
    Ref<Image> teamSetupBackground;
    Ref<Image> purchaseButtonBackground;
    Ref<Image> purchaseButtonBackgroundSub;
    Ref<Image> selectButtonBackground;
    Ref<Image> selectButtonBackgroundSub;
    float backgroundFadeTime = 1; // seconds
    Ref<Animator> lockedAnimator;
    AnimatorParameter unlockAnimation = "Unlock";
    AnimatorParameter resetFlag = "Reset";
    int cardLayerEquipped = 85;
    Ref<Node> teamTutorialSocket;

    // For the bottom bar; the tab itself leaves it alone.
    Event<> onSlotsInitialized;

private:
    void OnInitialize() override;
    void OnShow() override;
    void OpenPage();
    void HideCards();
    void OnScrollTargetChanged();
    void UpdateColors();
    void ShowEquippedState();
    void ShowSelectState();
    void ShowPurchaseState();
    void CloseCards() { InitializeCards(Card::Rarity::None, false, CardID::INVALID); }
    UI_StatsCard& CreateStatsCard(CardID id, Node& parent);
    Sequence DelayedOpen();
    Sequence FadeBackground(Color from, Color to);

    std::vector<Ref<UI_StatsCard>> cardsToSelect;
    Ref<SetupUpgradeOption> selectedUpgrade;
    Ref<UI_TeamCard> currentTeamCard;
    TeamCardId currentVisibleTeamCard = TeamCardId::IVALID;
    MenuState lastMenuState = MenuState::None;
    SequenceHandle delayedOpen;
    SequenceHandle backgroundFade;
    CardID selectedCardId = CardID::INVALID;
    bool triggerSet = false;
};
