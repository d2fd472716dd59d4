// One value for each rarity: common, rare, epic, legendary.
#pragma once

#include <utility>

#include "engine/core/object.h"
#include "engine/records/record.h"
#include "game/cards/card_id.h"

class Node;

// All four values start value-initialised, so an int group begins at zeros and a Ref group at
// empty references.
template <class T>
struct CREL_Group {
    T common{};
    T rare{};
    T epic{};
    T legendary{};

    RECORD(CREL_Group, common, rare, epic, legendary);

    // No rarity counts as common.
    const T& Select(Card::Rarity rarity) const {
        if (rarity == Card::Rarity::Legendary) return legendary;
        if (rarity == Card::Rarity::Epic) return epic;
        return rarity == Card::Rarity::Rare ? rare : common;
    }
    // The cast only takes off the const that as_const put on, since this overload runs on a group
    // that is not const itself.
    T& Select(Card::Rarity rarity) { return const_cast<T&>(std::as_const(*this).Select(rarity)); }

    template <class Action>
    void ApplyActionToAll(Action action) {
        // The action gets a reference it can write through. Select here is this struct's own, so a
        // derived group's fallback is not visited.
        for (const Card::Rarity rarity : Card::rarities) action(Select(rarity));
    }
};

// The same, with a fifth value for no rarity.
template <class T>
struct CRELF_Group : CREL_Group<T> {
    T fallback{};

    RECORD(CRELF_Group, StoredAs("common", this->common), StoredAs("rare", this->rare), StoredAs("epic", this->epic),
           StoredAs("legendary", this->legendary), fallback);

    const T& Select(Card::Rarity rarity) const {
        // Relies on the enum running from Common as the lowest of the four to Legendary as the
        // highest.
        const bool isKnown = rarity >= Card::Rarity::Common && rarity <= Card::Rarity::Legendary;
        return isKnown ? CREL_Group<T>::Select(rarity) : fallback;
    }
};

using CREL_Int = CREL_Group<int>;
using CREL_SceneObject = CREL_Group<Ref<Node>>;
