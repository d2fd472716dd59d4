/*
 * Decodes a card id by arithmetic: its block of 50000 gives the rarity, and the remainder tells
 * hero from item, the kind of item, or the world theme. GetRarity and GetCardType are the base for
 * the other queries on ids.
 */
#include "game/cards/card_id.h"

namespace {

int OffsetOf(CardID id) {
    return static_cast<int>(id) % CardRelatives::IDS_RARITY_INCREMENT;
}

} // namespace

Card::Rarity Card::GetRarity(CardID id) {
    const int value = static_cast<int>(id);
    if (value < CardRelatives::IDS_BASE_COMMON ||
        value >= CardRelatives::IDS_BASE_LEGENDARY + CardRelatives::IDS_RARITY_INCREMENT)
        return Rarity::None;
    if (value >= CardRelatives::IDS_BASE_LEGENDARY) return Rarity::Legendary;
    if (value >= CardRelatives::IDS_BASE_EPIC) return Rarity::Epic;
    return value >= CardRelatives::IDS_BASE_RARE ? Rarity::Rare : Rarity::Common;
}

Card::CardType Card::GetCardType(CardID id) {
    // Also keeps negative ids from the remainder below, which would be negative too and pass for a
    // hero.
    if (static_cast<int>(id) < CardRelatives::IDS_BASE_COMMON) return CardType::None;
    return OffsetOf(id) < CardRelatives::IDS_ITEM_OFFSET ? CardType::Character : CardType::Item;
}

Card::ItemType Card::GetItemType(CardID id) {
    if (GetCardType(id) != CardType::Item) return ItemType::None;
    const int offset = OffsetOf(id);
    // Thresholds go from the highest down: 99915 has offset 49915, below 49950 but not below
    // 49910, so it is medium currency.
    if (offset >= CardRelatives::IDS_ITEM_BATTLEPASSEXPERIENCE) return ItemType::BattlePassExperience;
    if (offset >= CardRelatives::IDS_ITEM_HARDCURRENCY) return ItemType::HardCurrency;
    return offset >= CardRelatives::IDS_ITEM_MEDIUMCURRENCY ? ItemType::MediumCurrency : ItemType::SoftCurrency;
}

WorldTheme Card::GetWorldTheme(CardID id) {
    if (!IsValidUnitCard(id)) return WorldTheme::Invalid;
    // Integer division drops the place within the group: 100301 has offset 301, which becomes 300,
    // SuperHero.
    return static_cast<WorldTheme>(OffsetOf(id) / CardRelatives::IDS_GROUP_INCREMENT *
                                   CardRelatives::IDS_GROUP_INCREMENT);
}

std::string_view Card::GetRarityPrefix(CardID id) {
    // The letters must keep the order of the Rarity enumerators, whose values index them.
    return std::string_view("NCREL").substr(static_cast<std::size_t>(GetRarity(id)), 1);
}

bool Card::HasValidRarity(CardID id) {
    return IsValidRarity(GetRarity(id));
}

bool Card::IsCurrencyCard(CardID id) {
    return GetCardType(id) == CardType::Item && GetItemType(id) != ItemType::BattlePassExperience;
}

bool Card::IsUnitCard(CardID id) {
    return id == CardID::U_Dummy || id == CardID::U_Grunt || IsValidUnitCard(id);
}

bool Card::IsValidUnitCard(CardID id) {
    return GetCardType(id) == CardType::Character;
}

std::string_view CardRelatives::GetDeterminer(Card::Rarity rarity) {
    return rarity == Card::Rarity::Epic ? "an" : "a";
}
