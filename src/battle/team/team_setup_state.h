// The saved teams: which team cards the player owns, and the hero in each of their slots.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "battle/team/team_bonus.h"
#include "game/cards/card_id.h"

struct TeamSetupSlot {
    ::CardID CardID = ::CardID::INVALID;
    bool IsLocked = false; // a locked slot's card still counts

    RECORD(TeamSetupSlot, CardID, IsLocked);

    bool IsFilled() const { return Card::IsValid(CardID); }
    bool CanContain(::CardID id) const { return !IsFilled() || Card::GetRarity(id) == Card::GetRarity(CardID); }
};

// The filled slots come first.
using TeamSetupSlots = std::vector<TeamSetupSlot>;

// It keeps the number of slots that it was made with.
struct TeamCardEntry {
    TeamCardId teamCardId = TeamCardId::IVALID;
    TeamSetupSlots commons;
    TeamSetupSlots rares;
    TeamSetupSlots epics;
    TeamSetupSlots legendaries;

    RECORD(TeamCardEntry, teamCardId, commons, rares, epics, legendaries);

    // None for no rarity.
    const TeamSetupSlots* Slots(Card::Rarity rarity) const;
    TeamSetupSlots* Slots(Card::Rarity rarity);
    bool IsLegendaryBonusAssigned() const;
};

struct TeamSetupState {
    std::deque<TeamCardEntry> teamCards; // a purchase must not move the entries that a screen points at
    TeamCardId teamCardUsed = TeamCardId::CommonTeam;

    // From the time of a single team. Only the save upgrade reads them.
    std::optional<TeamSetupSlots> commons;
    std::optional<TeamSetupSlots> rares;
    std::optional<TeamSetupSlots> epics;
    std::optional<TeamSetupSlots> legendaries;

    RECORD(TeamSetupState, teamCards, teamCardUsed, commons, rares, epics, legendaries);
};
