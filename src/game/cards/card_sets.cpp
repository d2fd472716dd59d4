/*
 * Deals ids out of a list and keeps lists by rarity free of repeats. The single-id methods find
 * their list through Card::GetRarity, while AdditiveCombine trusts the rarity it is given.
 */
#include "game/cards/card_sets.h"

#include <algorithm>

#include "engine/math/random.h"

CardID CardList::TakeIndex(int index) {
    // An empty list ends here too, as TakeLast then asks for index -1.
    if (index < 0 || index >= std::ssize(*this)) return CardID::INVALID;
    const CardID id = begin()[index];
    erase(begin() + index);
    return id;
}

CardID CardList::TakeRandom() {
    return TakeIndex(Random::Range(0, static_cast<int>(size())));
}

void CardList::AddRange(std::span<const CardID> set, int index) {
    insert(begin() + std::clamp(index, 0, static_cast<int>(size())), set.begin(), set.end());
}

bool CREL_CardList::Contains(CardID id) const {
    return std::ranges::count(Select(Card::GetRarity(id)), id) > 0;
}

void CREL_CardList::Add(CardID id) {
    if (!Contains(id)) Select(Card::GetRarity(id)).push_back(id);
}

bool CREL_CardList::Remove(CardID id) {
    return std::erase(Select(Card::GetRarity(id)), id) > 0;
}

void CREL_CardList::AdditiveCombine(Card::Rarity rarity, std::span<const CardID> set) {
    CardList& list = Select(rarity);
    int added = 0;
    for (const CardID id : set) {
        // Counting the insertions keeps the set's order: B, C put before A gives B, C, A.
        // Searching the growing list also drops repeats within the set.
        if (std::ranges::count(list, id) == 0) list.insert(list.begin() + added++, id);
    }
}

void CREL_CardList::Add(const CREL_CardArray& group) {
    for (const Card::Rarity rarity : Card::rarities) AdditiveCombine(rarity, group.Select(rarity));
}
