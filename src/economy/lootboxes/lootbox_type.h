// The kinds of lootbox. A kind chooses the chest's art, and early boxes are counted by kind.
#pragma once

#include "engine/records/named_enum.h"

// clang-format off
NAMED_ENUM(LootboxType,
    Reward = 0,
    Shop_Small = 100, Shop_Medium, Shop_Big, Shop_Gift, Shop_RV,
    World_Complete = 200,
    Event = 300,
    BattlePass_Rare = 400, BattlePass_Epic, BattlePass_Premium, BattlePass_Final = 499,
    Medieval = 500, Modern, Future, SuperHero, RotatingLootbox_Final = 599);
// clang-format on

namespace LootboxTypeExtensions {

// One of the worlds' boxes, which take turns in the shop.
constexpr bool IsRotatingWorldLootbox(LootboxType type) {
    return type >= LootboxType::Medieval && type < LootboxType::RotatingLootbox_Final;
}

} // namespace LootboxTypeExtensions
