/*
 * Fills a team card from its saved entry, or as a locked card without one. Both ways first rebuild
 * the slot buttons from the settings, then bind each button to a slot, since a new button has
 * none. The bonus is reset on each fill and then follows the team setup controller's event. While
 * the list is dragged, the card's scale and opacity follow its distance from the middle.
 */
#include "ui/cards/team_card.h"

#include <algorithm>
#include <cmath>

#include "battle/team/team_setup_controller.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "framework/animation/animator_extension.h"
#include "framework/extensions/utility_extensions.h"
#include "game/cards/card_asset_database.h"
#include "game/cards/cards_controller.h"
#include "game/cards/unit_card.h"
#include "game/settings/art_settings.h"
#include "game/settings/game_settings.h"
#include "ui/cards/team_bonus_widgets.h"
#include "ui/setup/setup_upgrade_option.h"
#include "ui/widgets/snapping_scroll_settings.h"

void UI_TeamCard::OnInitialize() {
    teamBonusText->Initialize(*this);
    if (teamBonusWidget) teamBonusWidget->Initialize(*this);
    // The event carries a team card id, and OnLegendaryBonusChanged drops those meant for another
    // card.
    TeamSetupController().onTeamBonusChanged.AddLazyListener(this, &UI_TeamCard::OnLegendaryBonusChanged);
    if (scrollRect) scrollRect->onDragUpdated.AddLazyListener(this, &UI_TeamCard::UpdateScrollState);
}

std::vector<Ref<SetupUpgradeOption>>& UI_TeamCard::OptionsOf(Card::Rarity rarity) {
    switch (rarity) {
        case Card::Rarity::Rare:
            return rareUpgradeOptions;
        case Card::Rarity::Epic:
            return epicUpgradeOptions;
        case Card::Rarity::Legendary:
            return legendaryUpgradeOptions;
        default:
            return commonUpgradeOptions;
    }
}

const std::vector<Ref<SetupUpgradeOption>>& UI_TeamCard::Options(Card::Rarity rarity) const {
    // The cast only reuses the lookup above; it changes nothing, and the result is const again.
    return const_cast<UI_TeamCard*>(this)->OptionsOf(rarity);
}

void UI_TeamCard::SetTeamCard(TeamCardEntry& entry) {
    team = &entry;
    SetupSlotVisuals();
    // Clears what an earlier entry left, so a team without a legendary shows the inactive panel.
    teamBonus.reset();
    ShowBonus(false);
    if (entry.IsLegendaryBonusAssigned()) {
        const CardID id = entry.legendaries.front().CardID;
        if (const UnitAsset* unit = CardDatabase().GetUnit(id)) {
            // Goes through the event's own handler with this card's id, so a bonus already in the
            // save is shown the same way as one that changes later.
            OnLegendaryBonusChanged(cardRarity, TeamBonusSource{unit->legendaryBonus, id});
        }
    }
    SetUpSlotContents();
}

void UI_TeamCard::SetupSlotVisuals() {
    UtilityExtensions::DestroyChildren(upgradeOptionGrid);
    for (const Card::Rarity rarity : Card::rarities) {
        std::vector<Ref<SetupUpgradeOption>>& options = OptionsOf(rarity);
        // The references go together with the nodes destroyed above, so the list does not keep
        // buttons that are gone.
        options.clear();
        const int count = GameSettings().cardDeckSettings.GetSlotCount(rarity, cardRarity);
        for (int i = 0; i < count; ++i) {
            options.emplace_back(Instantiate<SetupUpgradeOption>(slotTemplate, upgradeOptionGrid.Get()));
        }
    }
}

void UI_TeamCard::SetUpSlotContents() {
    emptySlots.clear();
    // The count covers the case where every button needs a spare. Within that capacity
    // emplace_back does not reallocate, which would leave buttons bound earlier with dangling
    // references.
    emptySlots.reserve(CountOptions()); // the spare buttons point at these
    for (const Card::Rarity rarity : Card::rarities) {
        // Needs a team, so SetTeamCard has to come first; after SetEmptyTeamCard the pointer is
        // null.
        TeamSetupSlots& slots = *team->Slots(rarity);
        const std::vector<Ref<SetupUpgradeOption>>& options = OptionsOf(rarity);
        // An older save may hold fewer slots than the settings give now; the spare buttons stay locked.
        for (std::size_t i = 0; i < options.size(); ++i) {
            // With five buttons and three saved slots, buttons 0 to 2 edit the save and 3 and 4
            // get locked spares.
            TeamSetupSlot& slot =
                i < slots.size() ? slots[i] : emptySlots.emplace_back(TeamSetupSlot{.IsLocked = true});
            options[i]->SetupSlot(*this, slot, rarity, *this);
        }
    }
    isLocked = false;
    locked->SetActive(false);
}

std::size_t UI_TeamCard::CountOptions() {
    std::size_t count = 0;
    for (const Card::Rarity rarity : Card::rarities) count += OptionsOf(rarity).size();
    return count;
}

void UI_TeamCard::SetEmptyTeamCard() {
    team = nullptr;
    teamBonus.reset();
    ShowBonus(false);
    // The buttons must exist before the next call, which counts them to reserve their slots.
    SetupSlotVisuals();
    SetUpLockedSlotContents();
}

void UI_TeamCard::SetUpLockedSlotContents() {
    emptySlots.clear();
    emptySlots.reserve(CountOptions()); // the buttons point at these
    for (const Card::Rarity rarity : Card::rarities) {
        for (const Ref<SetupUpgradeOption>& option : OptionsOf(rarity)) {
            option->SetupSlot(*this, emptySlots.emplace_back(TeamSetupSlot{.IsLocked = true}), rarity, *this);
        }
    }
    isLocked = true;
    locked->SetActive(true);
}

void UI_TeamCard::PlayUnlockVisuals() {
    AnimatorExtension::SetTrigger(lockedAnimator, unlockAnimation);
    // Switching off first restarts the burst even if it is still active from an earlier unlock.
    unlockParticles->SetActive(false);
    unlockParticles->SetActive(true);
}

void UI_TeamCard::OnSetupsShown() {
    // Brings the overlay back in line with the state from the last fill.
    locked->SetActive(isLocked);
}

void UI_TeamCard::ShowBonus(bool shown) const {
    activeTeamBonus->SetActive(shown);
    inactiveTeamBonus->SetActive(!shown);
}

void UI_TeamCard::OnLegendaryBonusChanged(TeamCardId teamCard, const TeamBonusSource& bonus) {
    if (teamCard != cardRarity) return;
    teamBonus = bonus;
    const UnitCard* card = Cards().GetUnitCard(bonus.cardSource, false);
    // The check also guards the widget, whose SetUIBonus throws when the card is not found.
    if (card) {
        teamBonusText->SetBonusText(bonus, *card);
        if (teamBonusWidget) teamBonusWidget->SetUIBonus(bonus);
    }
    ShowBonus(true);
}

void UI_TeamCard::UpdateScrollState() {
    if (!scrollRect || !scrollRect->scrollControl) return;
    const float half = rectTransform->Width() / 2;
    // A card without width would divide by zero below.
    if (half <= 0) return;
    const Vector2 anchored = scrollRect->scrollControl->CurrentPosition();
    const Vector2 target = scrollRect->scrollControl->GetScreenPositionOfChild(GetNode());
    // Capped at half the card's width, so progress stays between 0 and 1. For a card 800 wide, 100
    // off the middle gives 1 - 100 / 400 = 0.75, and 400 or more gives 0.
    const float distance = std::min(std::abs(anchored.x - target.x), half);
    const float progress = 1 - distance / half;
    const ArtSettings::SnappingScrollSettings& curves = *ArtSettings().teamCardScroll;
    GetNode().SetLocalScale(curves.GetScale(progress));
    canvasGroup->alpha = curves.GetOpacity(progress);
}
