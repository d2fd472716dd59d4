// Lists of card ids, alone and by rarity, and the record of one dropped card.
#pragma once

#include <span>
#include <vector>

#include "framework/numbers/big_value.h"
#include "game/cards/rarity_group.h"

// Pick from one or shuffle it with `RandomExtensions`.
using CardArray = std::vector<CardID>;

// A list to deal from. Taking from outside it answers `INVALID`.
struct CardList : CardArray {
    using CardArray::vector;

    CardID TakeIndex(int index);
    CardID TakeRandom();
    CardID TakeFirst() { return TakeIndex(0); }
    CardID TakeLast() { return TakeIndex(static_cast<int>(size()) - 1); }

    // Inserts at `index`, or at the nearer end.
    void AddRange(std::span<const CardID> set, int index);
};

using CREL_CardArray = CREL_Group<CardArray>;

// Keeps each id once, in the list of its rarity.
struct CREL_CardList : CREL_Group<CardList> {
    bool Contains(CardID id) const;
    void Add(CardID id);
    bool Remove(CardID id);
    void Clear() { *this = {}; }

    // Puts the ids that the list lacks in front of it.
    void AdditiveCombine(Card::Rarity rarity, std::span<const CardID> set);
    void Add(const CREL_CardArray& group);
};

struct DropResult {
    CardID id = CardID::INVALID;
    BigValue value; // the amount of an item; a hero's drop is always one copy

    RECORD(DropResult, id, value);

    bool operator==(const DropResult&) const = default;
    bool operator<(const DropResult& other) const { return id != other.id ? id < other.id : value < other.value; }
};
