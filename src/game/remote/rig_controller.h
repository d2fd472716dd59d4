// Decides when a hero roll is not left to chance: when the tutorial has chosen its cards, and now and then in the
// campaign, where three of a kind are offered.
#pragma once

#include <optional>
#include <vector>

#include "game/root/game_behaviour.h"
#include "game/settings/game_settings.h"

class RigController : public GameBehaviour {
public:
    // The list needs at least as many cards as a roll offers.
    void RigNextCharacterSelection(std::vector<CardID> cards);
    // With two random cards of the active team.
    void RigNextCharacterSelection(CardID card);
    void RiggTest(CardID id1, CardID id2, CardID id3) { RigNextCharacterSelection({id1, id2, id3}); }

    bool IsNextSelectionRigged() const { return nextRollRigged; }

    // To be asked for every roll. None leaves the roll to chance.
    std::optional<std::vector<CardID>> TryGetRiggedCharacterSelection();

    // Whether the tutorial has explained three of a kind.
    bool HasLearntDuplicates() const;

private:
    void OnInitialize() override { settings = &GameSettings().rigSettings; }

    bool RollsDuplicates() const;
    CardID RandomTeamCard() const;

    const ::GameSettings::RigSettings* settings = nullptr;
    std::vector<CardID> riggedCards;
    bool nextRollRigged = false;
};
