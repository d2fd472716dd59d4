/*
 * Keeps the saved team cards and puts collected cards into their slots. A team card counts as
 * owned when it has an entry, and an entry is made when the card first becomes the active one. A
 * new card triggers a pass over the whole collection, which fills slots through `SetSlot`; that in
 * turn tells the card controller and, for a legendary, the listeners for team bonuses. Free slots
 * are searched from the front, which keeps the filled ones first.
 */
#include "battle/team/team_setup_controller.h"

#include "battle/team/team_bonus_controller.h"
#include "battle/world/world_controller.h"
#include "framework/extensions/random_extensions.h"
#include "game/analytics/game_analytics.h"
#include "game/cards/card_asset_database.h"
#include "game/cards/card_collection_controller.h"
#include "game/cards/cards_controller.h"
#include "game/cards/unit_card.h"
#include "game/currencies/currency.h"
#include "game/settings/game_settings.h"

void TeamSetupController::OnInitialize() {
    LoadData();
    Cards().onInitialized.AddLazyListener(this, &TeamSetupController::CheckCollectionForAssignableCards);

    // Ahead of the card controller, which must find a new card in its slots already.
    CardCollection().onNewCardAdded.AddLazyListener(this, &TeamSetupController::OnNewCardAdded);
    ReportTeamCard();
}

void TeamSetupController::InitializeData() {
    SetState({.teamCardUsed = GameSettings().startingTeamCard});
    // Reads the team card from the state, so the state must be set first.
    AssignActiveTeamCard();
}

void TeamSetupController::ReportTeamCard() const {
    GameAnalytics().Properties().SetCurrentTeamCard(TeamCardUsed());
}

TeamCardEntry* TeamSetupController::FindTeamCard(TeamCardId teamCardId) {
    // Guarantees that the search below finds an entry, so its result can be dereferenced. It also
    // keeps a miss from marking the record as changed.
    if (!IsCardUnlocked(teamCardId)) return nullptr;
    return &*std::ranges::find(Edit().teamCards, teamCardId, &TeamCardEntry::teamCardId);
}

bool TeamSetupController::IsCardUnlocked(TeamCardId teamCardId) const {
    return std::ranges::count(State().teamCards, teamCardId, &TeamCardEntry::teamCardId) > 0;
}

TeamCardEntry& TeamSetupController::ActiveTeamCard() {
    TeamCardEntry* entry = FindTeamCard(TeamCardUsed());
    // A team card in use without an entry gets one here, so callers always receive a valid
    // reference.
    return entry ? *entry : AssignActiveTeamCard();
}

TeamCardEntry& TeamSetupController::AssignActiveTeamCard() {
    TeamCardEntry* entry = FindTeamCard(TeamCardUsed());
    if (!entry) {
        entry = &CreateTeamCardEntry(TeamCardUsed());

        // The starting team is made before there is a collection, and fills up as the cards arrive.
        if (TeamCardUsed() != GameSettings().startingTeamCard) FillEmptyTeamCard(*entry);
    }
    SetSlotsLockStatus(*entry);
    return *entry;
}

TeamCardEntry& TeamSetupController::CreateTeamCardEntry(TeamCardId teamCardId) {
    // Adding at the end of a deque leaves references to the other entries valid.
    TeamCardEntry& entry = Edit().teamCards.emplace_back();
    entry.teamCardId = teamCardId;
    for (const Card::Rarity rarity : Card::rarities) {
        // The only place that sets the number of slots. They start empty.
        entry.Slots(rarity)->resize(GameSettings().cardDeckSettings.GetSlotCount(rarity, teamCardId));
    }
    return entry;
}

void TeamSetupController::FillEmptyTeamCard(TeamCardEntry& entry) const {
    for (const CardID id : CardCollection().Collection().Keys()) {
        if (Card::GetCardType(id) != Card::CardType::Character) continue;
        // Writes the id directly, so neither the card controller nor the bonus listeners hear of
        // it; `SwitchActiveCard` recalculates the bonuses afterwards. No check for duplicates is
        // needed, as the entry is new and the keys are unique. Cards beyond the available slots
        // are passed over.
        if (TeamSetupSlot* slot = GetAvailableDeckSlot(Card::GetRarity(id), entry)) slot->CardID = id;
    }
}

// Before the collection has loaded this locks everything, which the check after the cards' start puts right.
void TeamSetupController::SetSlotsLockStatus(TeamCardEntry& entry) {
    for (const Card::Rarity rarity : Card::rarities) {
        // Counts down along the slots. With 2 cards of a rarity and 4 slots it runs 2, 1, 0, -1,
        // so the first two slots are open and the last two locked.
        int open = CardCollection().GetNumberOfCardsByRarity(rarity);
        for (TeamSetupSlot& slot : *entry.Slots(rarity)) slot.IsLocked = open-- <= 0;
    }
    SetDirty();
}

void TeamSetupController::SwitchActiveCard(TeamCardId teamCardId) {
    Edit().teamCardUsed = teamCardId;
    AssignActiveTeamCard();
    ReportTeamCard();
    // Must follow the switch, because the player's bonuses are read from the active team card.
    World().teamBonus->RecalculateTeamBonus();
}

bool TeamSetupController::BuyTeamCard(TeamCardId teamCardId) {
    if (IsCardUnlocked(teamCardId)) return false;
    const int price = GameSettings().cardDeckSettings.GetTeamCardPrice(teamCardId);
    // Both refusals come before anything is spent or changed.
    if (!HardCurrency().CanAfford(price)) return false;

    const std::string name = EnumName(teamCardId);
    HardCurrency().Spend(price, "TeamCard:" + name);
    GameAnalytics().Events().SendNonIapStorePurchaseEvent(name, price, 0);
    // Creates the entry, and with it the ownership that `IsCardUnlocked` looks for.
    SwitchActiveCard(teamCardId);
    return true;
}

void TeamSetupController::CheckCollectionForAssignableCards() {
    for (TeamCardEntry& entry : Edit().teamCards) SetSlotsLockStatus(entry);
    for (const CardID id : CardCollection().Collection().Keys()) {
        for (TeamCardEntry& entry : Edit().teamCards) {
            TeamSetupSlot* slot = GetAvailableDeckSlot(Card::GetRarity(id), entry);
            // Each new card brings the whole collection through here again, so cards that already
            // have a slot in this team must be skipped.
            if (slot && !IsCardInDeck(id, entry)) SetSlot(*slot, id, entry);
        }
    }
}

void TeamSetupController::SetSlot(TeamSetupSlot& slot, CardID id, TeamCardEntry& entry) {
    slot.IsLocked = false;
    if (!slot.CanContain(id)) return;

    // The old id is kept for the card controller, which is told only once the slot holds the new
    // card and the locks are up to date.
    const CardID oldId = std::exchange(slot.CardID, id);
    SetSlotsLockStatus(entry);
    Cards().OnCardSlotChanged(oldId, id);

    const UnitAsset* hero = CardDatabase().GetUnit(id);
    if (!hero || !hero->IsLegendaryCard()) return;
    // Compares addresses, since the entry may belong to a team that is not in use. Only the active
    // team feeds the player's bonuses, while the event below goes out for any team.
    if (&entry == &ActiveTeamCard()) World().teamBonus->SetupCurrentDeck();
    onTeamBonusChanged.Invoke(entry.teamCardId, TeamBonusSource{hero->legendaryBonus, id});
}

TeamSetupController::FillCounts TeamSetupController::GetFillCounts(const TeamSetupSlots& slots) {
    return {static_cast<int>(std::ranges::count_if(slots, &TeamSetupSlot::IsFilled)), static_cast<int>(slots.size())};
}

bool TeamSetupController::CanAssignRarity(Card::Rarity rarity, const TeamCardEntry& entry) {
    const TeamSetupSlots* slots = entry.Slots(rarity);
    // A rarity with no slots at all has no room either: `all_of` is true for an empty list.
    return slots && !std::ranges::all_of(*slots, &TeamSetupSlot::IsFilled);
}

bool TeamSetupController::CanAssignCard(CardID id, const TeamCardEntry& entry) {
    return CanAssignRarity(Card::GetRarity(id), entry);
}

TeamSetupSlot* TeamSetupController::GetAvailableDeckSlot(Card::Rarity rarity, TeamCardEntry& entry) {
    if (!CanAssignRarity(rarity, entry)) return nullptr;
    // The check above ensures that the list exists and holds an unfilled slot, so the result can
    // be dereferenced. Locks play no part in the choice.
    return &*std::ranges::find_if_not(*entry.Slots(rarity), &TeamSetupSlot::IsFilled);
}

bool TeamSetupController::ListHasCard(const TeamSetupSlots& slots, CardID id) {
    return std::ranges::count(slots, id, &TeamSetupSlot::CardID) > 0;
}

bool TeamSetupController::IsCardInDeck(CardID id, const TeamCardEntry& entry) {
    const TeamSetupSlots* slots = entry.Slots(Card::GetRarity(id));
    return slots && ListHasCard(*slots, id);
}

std::vector<UnitCard*> TeamSetupController::GetAllCards(const std::function<bool(CardID)>& shouldIgnoreCard) {
    std::vector<UnitCard*> cards;
    for (const Card::Rarity rarity : Card::rarities) {
        for (const TeamSetupSlot& slot : *ActiveTeamCard().Slots(rarity)) {
            // The filter is tested first because calling an empty `std::function` throws.
            if (!slot.IsFilled() || (shouldIgnoreCard && shouldIgnoreCard(slot.CardID))) continue;
            // A filled slot whose id yields no unit card is left out, so the result can be shorter
            // than the number of filled slots.
            if (UnitCard* card = Cards().GetUnitCard(slot.CardID, false)) cards.push_back(card);
        }
    }
    return cards;
}

UnitCard* TeamSetupController::GetRandomCard() {
    UnitCard* card = RandomExtensions::GetRandomOrDefault(GetAllCards());
    if (!card) Log::Error("Teamsetup is empty this should never happen");
    return card;
}

CardID TeamSetupController::GetRandomCardID() {
    const UnitCard* card = GetRandomCard();
    return card ? card->ID : CardID::INVALID;
}
