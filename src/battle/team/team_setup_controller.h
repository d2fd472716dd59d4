// Decides which of the collected heroes can be rolled: those in the slots of the active team card. A rarity has as
// many open slots as the collection has cards of it, and a new card goes into every owned team that has room.
#pragma once

#include <functional>

#include "battle/team/team_setup_state.h"
#include "game/root/persisted_game_behaviour.h"

class UnitCard;

using TeamBonusEvent = Event<TeamCardId, const TeamBonusSource&>;

class TeamSetupController : public PersistedGameBehaviour<TeamSetupState> {
public:
    struct FillCounts {
        int filled = 0;
        int total = 0;
    };

    static inline const std::string saveKey = RecordKey("CardDeck");

    std::string PersistedFieldName() const override { return saveKey; }

    // Team cards

    TeamCardId TeamCardUsed() const { return State().teamCardUsed; }
    // Both hand out the right to change the record, so they mark it.
    std::deque<TeamCardEntry>& TeamCards() { return Edit().teamCards; }
    TeamCardEntry& ActiveTeamCard();
    bool IsCardUnlocked(TeamCardId teamCardId) const;
    // The team card that the team screen shows; IVALID before it has shown one.
    TeamCardId CurrentlyVisibleTeamCard() const { return currentlyVisibleTeamCard; }
    void SetCurrentlyVisibleTeamCard(TeamCardId teamCardId) { currentlyVisibleTeamCard = teamCardId; }

    // One that is not owned becomes so, filled from the collection.
    void SwitchActiveCard(TeamCardId teamCardId);

    // Pays and switches. A team card that is owned already is refused, so that it is never paid for twice.
    bool BuyTeamCard(TeamCardId teamCardId);

    // Slots

    // Does nothing with a card of another rarity than the one in the slot.
    void SetSlot(TeamSetupSlot& slot, CardID id, TeamCardEntry& entry);
    void CheckCollectionForAssignableCards();

    static FillCounts GetFillCounts(const TeamSetupSlots& slots);
    static bool CanAssignRarity(Card::Rarity rarity, const TeamCardEntry& entry);
    static bool CanAssignCard(CardID id, const TeamCardEntry& entry);
    static TeamSetupSlot* GetAvailableDeckSlot(Card::Rarity rarity, TeamCardEntry& entry);
    static bool ListHasCard(const TeamSetupSlots& slots, CardID id);
    static bool IsCardInDeck(CardID id, const TeamCardEntry& entry);

    // The active team

    bool IsCardInDeck(CardID id) { return IsCardInDeck(id, ActiveTeamCard()); }
    std::vector<UnitCard*> GetAllCards(const std::function<bool(CardID)>& shouldIgnoreCard = {});

    // An empty team logs an error and answers none, or `INVALID`.
    UnitCard* GetRandomCard();
    CardID GetRandomCardID();

    // A legendary was put into a slot of any team card.
    TeamBonusEvent onTeamBonusChanged;

private:
    void OnInitialize() override;
    void InitializeData() override;
    void OnNewCardAdded(CardID) { CheckCollectionForAssignableCards(); }

    TeamCardEntry* FindTeamCard(TeamCardId teamCardId);
    TeamCardEntry& AssignActiveTeamCard();
    TeamCardEntry& CreateTeamCardEntry(TeamCardId teamCardId);
    void FillEmptyTeamCard(TeamCardEntry& entry) const;
    void SetSlotsLockStatus(TeamCardEntry& entry);
    void ReportTeamCard() const;

    TeamCardId currentlyVisibleTeamCard = TeamCardId::IVALID;
};
