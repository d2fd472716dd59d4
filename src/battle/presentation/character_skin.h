// One look of a hero: its art file in one palette, and the figures, head and preview that are made of it.
#pragma once

#include <string>

#include "engine/assets/load.h"
#include "engine/records/record.h"
#include "engine/scene/node.h"
#include "framework/assets/component_reference.h"
#include "game/cards/card_id.h"

class Character;
class UI_CharacterHead;

// The movement with which a hero attacks.
NAMED_ENUM(AttackStyle, Slash, Smash, Stab, Punch, Bow, Gun, Cast, Throw);

// A figure's template. Empty refers to nothing.
class CharacterReference : public ComponentReference<Character> {
public:
    using ComponentReference::ComponentReference;
};

// A head's template. Empty refers to nothing.
class CharacterHeadReference : public ComponentReference<UI_CharacterHead> {
public:
    using ComponentReference::ComponentReference;
};

struct CharacterSkin {
    std::string name;
    std::string art; // such as "heroes/pip@midnight"
    Card::Rarity rarity = Card::Rarity::Common;

    RECORD(CharacterSkin, name, art, rarity);

    // The figures are named after the art: one for each star level from 1 to 3, and empty for any other level.
    CharacterReference GetCharacterReference(int starLevel) const;
    CharacterReference referenceLevel1() const { return GetCharacterReference(1); }
    CharacterReference referenceLevel2() const { return GetCharacterReference(2); }
    CharacterReference referenceLevel3() const { return GetCharacterReference(3); }
    CharacterHeadReference referenceHead() const;

    // The flat picture of the whole hero that lists of heroes show. Empty without art.
    Template uiPreview() const;

    // A level without a figure completes at once, empty, with an error.
    Load<Character> InstantiateAsyncCharacter(int level, Node& parent) const;
    Load<UI_CharacterHead> InstantiateAsyncCharacterHead(Node& parent) const;
};
