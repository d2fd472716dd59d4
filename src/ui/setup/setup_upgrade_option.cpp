/*
 * Shows one slot of a team setup, locked, empty or filled with a unit, and opens the pick list
 * when clicked. SetupSlot can be called again for another slot and redraws the option from the
 * slot it gets. Between those calls two events keep it current: a change in unslotted cards
 * refreshes the sticker, and a changed team bonus refreshes the boost mark. The options share
 * lastPressedButton, so a click can take the highlight off the one pressed before.
 */
#include "ui/setup/setup_upgrade_option.h"

#include "battle/team/team_setup_controller.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "framework/extensions/utility_extensions.h"
#include "game/cards/card_asset_database.h"
#include "game/cards/cards_controller.h"
#include "game/cards/unit_card.h"
#include "game/settings/art/icon_settings.h"
#include "game/settings/art_settings.h"
#include "screens/widgets/ui_character_head.h"
#include "ui/cards/team_card.h"
#include "ui/kit/smart_controls.h"
#include "ui/setup/team_setup.h"
#include "ui/shell/ui_controller.h"

void SetupUpgradeOption::OnInitialize() {
    // Gives the listeners below a slot to look at before SetupSlot stores a real one.
    slot = &noSlot;
    button->onClick.AddLazyListener(this, &SetupUpgradeOption::OnClick);
    Cards().onUnslottedCardsChanged.AddLazyListener(this, &SetupUpgradeOption::CheckExclamationMark);
    TeamSetupController().onTeamBonusChanged.AddLazyListener(this, &SetupUpgradeOption::OnLegendaryBonusChanged);
}

void SetupUpgradeOption::OnDisabled() {
    // Only the option that was pressed last clears the shared reference; another one being
    // disabled leaves it alone.
    if (lastPressedButton.Get() != this) return;
    UnPress();
    lastPressedButton = {};
}

void SetupUpgradeOption::SetupSlot(GameBehaviour& parent, TeamSetupSlot& slotInfo, Card::Rarity rarity,
                                   UI_TeamCard& uiCard) {
    teamCard = uiCard;
    // Done once, or the listeners would be added again on each call. It also has to come before
    // slot is assigned, because OnInitialize points slot at noSlot.
    if (!IsInitialized) {
        Initialize(parent);
        IsInitialized = true;
    }
    slot = &slotInfo;
    slotRarity = rarity;
    isLocked = slotInfo.IsLocked;
    // Stays INVALID unless a unit card is found below, so a reused option does not keep the card
    // of its last slot.
    card = CardID::INVALID;

    bgCommon->SetActive(rarity == Card::Rarity::Common);
    bgRare->SetActive(rarity == Card::Rarity::Rare);
    bgEpic->SetActive(rarity == Card::Rarity::Epic);
    bgLegendary->SetActive(rarity == Card::Rarity::Legendary);
    UtilityExtensions::DestroyChildren(characterIconHolder);
    legendaryBoostVisuals->SetActive(false);

    if (!slotInfo.IsFilled()) {
        // A locked Epic slot, for example, turns on lockBase and lockEpic, while an unlocked one
        // turns on emptyTransform instead.
        lockBase->SetActive(isLocked);
        lockCommon->SetActive(isLocked && rarity == Card::Rarity::Common);
        lockRare->SetActive(isLocked && rarity == Card::Rarity::Rare);
        lockEpic->SetActive(isLocked && rarity == Card::Rarity::Epic);
        lockLegendary->SetActive(isLocked && rarity == Card::Rarity::Legendary);
        emptyTransform->SetActive(!isLocked);
        levelHolder->SetActive(false);
    } else {
        emptyTransform->SetActive(false);
        lockBase->SetActive(false);
        levelHolder->SetActive(true);
        const UnitAsset* unit = CardDatabase().GetUnit(slotInfo.CardID);
        const UnitCard* unitCard = unit ? Cards().GetUnitCard(slotInfo.CardID, false) : nullptr;
        if (unitCard) {
            card = unitCard->ID;
            head.Start(unit->InstantiateAsyncCharacterHead(*characterIconHolder, false), *this,
                       [](UI_CharacterHead*) {});
            if (!unit->GetUnitTypes().empty()) {
                const Sprite icon = ArtSettings().icons->GetIcon(unit->GetUnitTypes().front());
                typeIcon->SetSprite(icon);
                legendaryBoostVisualsIcon->SetSprite(icon);
            }
            levelText->SetText(std::to_string(unitCard->Level()));
        } else {
            levelHolder->SetActive(false);
            Log::Error("Card info not found: " + std::to_string(static_cast<int>(slotInfo.CardID)));
        }
        // Has to follow the assignment of card above, since ApplyBonus looks the unit up by it.
        if (uiCard.HasLegendaryBonus()) ApplyBonus(*uiCard.TeamBonus());
    }
    CheckExclamationMark();
}

void SetupUpgradeOption::CheckExclamationMark() {
    // SetupSlot calls this last because it reads the slot, lock and rarity stored there. A slot in
    // use gets no sticker, whatever cards are waiting.
    newCardSticker->SetActive(!isLocked && !InUse() && slotRarity != Card::Rarity::None &&
                              Cards().HasUnslottedCards(slotRarity));
}

void SetupUpgradeOption::OnLegendaryBonusChanged(TeamCardId team, const TeamBonusSource& bonus) {
    if (!InUse() || !teamCard || teamCard->cardRarity != team) return;
    ApplyBonus(bonus);
}

void SetupUpgradeOption::ApplyBonus(const TeamBonusSource& bonus) {
    const UnitAsset* unit = CardDatabase().GetUnit(card);
    const UnitType applied = bonus.bonus.unitsApplied;
    // A bonus for All boosts any unit that is found; otherwise one matching type among the unit's
    // types is enough.
    const bool boosted = unit && (applied == UnitType::All || std::ranges::count(unit->GetUnitTypes(), applied) > 0);
    legendaryBoostVisuals->SetActive(boosted);
}

void SetupUpgradeOption::UnPress() {
    pressHighlight->SetActive(false);
}

void SetupUpgradeOption::OnClick() {
    UI_TeamSetup& tab = UI().TeamSetup();
    if (!teamCard || teamCard->cardRarity != TeamSetupController().TeamCardUsed()) return;
    if (teamCard->cardRarity != tab.CurrentVisibleTeamCard()) return;
    // Clicking the card that is already selected while the list is open works as a toggle: the
    // list is set up again with no rarity and no card.
    if (tab.IsPickListOpen() && tab.SelectedCardId() == card) {
        return tab.InitializeCards(Card::Rarity::None, false, CardID::INVALID);
    }
    if (!isLocked) tab.SelectUpgradeOption(*this);
    tab.InitializeCards(slotRarity, isLocked, card);
    // Comes before the highlight is set, because the last option may be this one and would
    // otherwise lose its highlight again.
    if (SetupUpgradeOption* last = lastPressedButton.Get()) last->UnPress();
    lastPressedButton = *this;
    pressHighlight->SetActive(true);
}
