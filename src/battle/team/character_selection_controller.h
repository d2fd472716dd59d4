// Draws the hand from which the player picks a hero. The game mode saves the hand, so a restart offers it again.
#pragma once

#include "battle/team/character_roll_result.h"
#include "game/cards/card_id.h"
#include "game/root/game_behaviour.h"
#include "game/run/run_state.h"

class IGameMode;

class CharacterSelectionController : public GameBehaviour {
public:
    static constexpr std::size_t nCards = 3;

    void StartSelection();

    // The saved hand, unless there is none or this roll is rigged. Options of it that offer no hero are drawn anew.
    CharacterRollResult RollSelection();
    CardUpgradeInfo GetMergeInfo(CardID id) const;

    // Marks the units that an offered card, or the reroll card, would merge with.
    void UpdateStarVisuals(CardID id, bool reroll) const;
    void CardSelected(CardID id, int starLevel) const;

    // The last new hand was drawn as three of a kind, even if that was then broken up.
    bool FullDuplicates() const { return fullDuplicates; }

private:
    void OnInitialize() override;
    void OnRunStateChanged(RunState state);
    IGameMode& ActiveGameMode() const;

    void MakeNewRoll(const std::optional<std::vector<CardID>>& riggedCards);
    // A saved option without a hero, such as one that the game no longer has, is drawn again, and so is one that was
    // left out of the save.
    void RepairSavedHand();
    bool HasHero(CardID id) const;
    CardID RollCard() const;
    CardID GetRandomCardOtherThan(CardID excluded) const;
    CardID ChooseRerollOption() const;
    CardID GetRandomReroll() const;
    bool IsFirstReroll() const;
    float SuccessfulRerollChance() const;

    bool fullDuplicates = false;
    std::vector<CardID> sortedCards;
    std::vector<CardUpgradeInfo> options;
};
