// The authored data of a card, and of the item cards, whose drops are worth an amount of something.
#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "framework/numbers/big_value.h"
#include "game/cards/card_id.h"
#include "game/run/level_ids.h"
#include "game/run/run_state.h"
#include "modes/framework/stepped_range.h"

class GameController;

struct CardAsset {
    CardID cardID = CardID::INVALID;
    bool canLootboxDrop = true;
    Sprite cardVisual;
    Sprite cardPreview;
    std::string name;
    std::string info;

    RECORD(CardAsset, cardID, canLootboxDrop, cardVisual, cardPreview, name, info);

    virtual ~CardAsset() = default;

    const std::string& Name() const { return name; }
    const std::string& Info() const { return info; }
    Card::Rarity Rarity() const { return Card::GetRarity(cardID); }

    virtual bool CanBeDropped(CampaignProgress /*campaign*/) const { return canLootboxDrop; }
};

struct ItemCardAsset : CardAsset {
    Card::ItemType itemType = Card::ItemType::None;

    template <class List>
    void ListFields(List& list) {
        CardAsset::ListFields(list);
        list.Add("itemType", {itemType});
    }

    // Draws the amount of one drop.
    virtual BigValue GetCardValue(const GameController& gameController) const = 0;
};

struct ItemRandomMinMaxCardSetup : ItemCardAsset {
    SteppedRange minMax;

    DERIVED_RECORD(ItemRandomMinMaxCardSetup, ItemCardAsset, minMax);

    int MinValue() const { return minMax.Min(); }
    int MaxValue() const { return minMax.Max(); }
    BigValue GetCardValue(const GameController&) const override { return minMax.GetValue(); }
};

// Worth more in later worlds of the campaign.
struct ItemWorldCardSetup : ItemCardAsset {
    struct WorldSpecificSteppedRange {
        LevelTypeId level = LevelTypeId::Campaign_Medieval;
        SteppedRange minMax;

        RECORD(WorldSpecificSteppedRange, level, minMax);
    };

    std::vector<WorldSpecificSteppedRange> worlds;
    SteppedRange fallback; // in the arena, and in a world that is not listed

    DERIVED_RECORD(ItemWorldCardSetup, ItemCardAsset, worlds, fallback);

    BigValue GetCardValue(const GameController& gameController) const override;
};
