// A hand of heroes to choose from, and what taking each would do.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

class UnitCard;

struct CardUpgradeInfo {
    UnitCard* card = nullptr;  // lives as long as the game
    bool oneStarMerge = false; // it is the third with one star
    bool twoStarMerge = false; // and leads on to a merge of three with two stars
    int level = 1;
    bool newCard = false;

    bool CanMerge() const { return oneStarMerge || twoStarMerge; }
};

struct CharacterRollResult {
    std::vector<CardUpgradeInfo> options;  // equal cards first
    std::optional<CardUpgradeInfo> reroll; // what a video would put in the last place; only in the campaign

    bool FullDuplicatesRoll() const {
        return std::ranges::adjacent_find(options, std::not_equal_to(), &CardUpgradeInfo::card) == options.end();
    }
};
