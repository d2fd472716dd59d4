// A card's id says what the card is: id = rarity * 50000 + offset. Offsets below 49900 are heroes, in groups of 100 by
// world theme; the rest are items. Saves hold ids by name.
#pragma once

#include <string_view>

#include "engine/records/named_enum.h"

// clang-format off
NAMED_ENUM(CardID,
    U_Dummy = -2, INVALID = -1, U_Grunt = 0,

    C_Swordfighter = 50000, C_Ranger, C_Crossbow, C_Wizard, C_Knight, C_Rogue,
    C_Fighter = 50100, C_Ninja,
    C_Sniper = 50200, C_BladeDancer,
    C_ZapMan = 50300, C_IronBucket,
    C_MC_Small = 99910, C_MC_Medium, C_MC_Big, C_MC_Tiny, C_MC_Quest = 99915, C_MC_World = 99919,
    C_MC_ComunityEvent_1, C_MC_ComunityEvent_2,
    C_HC_Tiny = 99950, C_HC_Event_Reward,
    C_BPE_Tiny = 99975, C_BPE_Small, C_BPE_Medium, C_BPE_Large,

    R_Witch = 100000, R_Lancer, R_Executioner, R_Hellebardier,
    R_Grenadier = 100100, R_Farmer,
    R_PP01 = 100200, R_Crusader,
    R_Thor = 100300, R_InsectMan,
    R_Ange = 100400, R_JollyNurse,
    R_HC_Small = 149950, R_HC_Medium, R_HC_Big, R_HC_Quest = 149960,

    E_Orc = 150000, E_Champion,
    E_Officer = 150100, E_OneHitGuy,
    E_LightSideMan = 150200, E_DarkSideMan,
    E_DeadPuddle = 150300, E_BatDude,
    E_Devushka = 150400, E_OfficerPenny,

    L_Prince = 200000, L_Pirate = 200100, L_MajorCanada = 200300);
// clang-format on

NAMED_ENUM(WorldTheme, Invalid = -1, Medieval = 0, Modern = 100, Future = 200, SuperHero = 300, GamerGirl = 400,
           Arena = 49800);

// These answer for any value, named or not.
namespace Card {

NAMED_ENUM(Rarity, None, Common, Rare, Epic, Legendary);
NAMED_ENUM(CardType, None, Character, Item);
NAMED_ENUM(ItemType, None, SoftCurrency, MediumCurrency, HardCurrency, BattlePassExperience);

inline constexpr Rarity rarities[] = {Rarity::Common, Rarity::Rare, Rarity::Epic, Rarity::Legendary};

Rarity GetRarity(CardID id);
CardType GetCardType(CardID id);
ItemType GetItemType(CardID id);
WorldTheme GetWorldTheme(CardID id);

// "C", "R", "E" or "L", and "N" for no rarity.
std::string_view GetRarityPrefix(CardID id);

constexpr bool IsValid(CardID id) {
    return id != CardID::INVALID;
}

constexpr bool IsInvalid(CardID id) {
    return !IsValid(id);
}

constexpr bool IsValidRarity(Rarity rarity) {
    return rarity != Rarity::None;
}

constexpr bool IsInvalidRarity(Rarity rarity) {
    return !IsValidRarity(rarity);
}

bool HasValidRarity(CardID id);

// Battle-pass experience is no currency.
bool IsCurrencyCard(CardID id);

// A hero, the grunt or the dummy.
bool IsUnitCard(CardID id);

// A hero.
bool IsValidUnitCard(CardID id);

} // namespace Card

namespace CardRelatives {

inline constexpr int IDS_RARITY_INCREMENT = 50000;
inline constexpr int IDS_BASE_COMMON = 50000;
inline constexpr int IDS_BASE_RARE = 100000;
inline constexpr int IDS_BASE_EPIC = 150000;
inline constexpr int IDS_BASE_LEGENDARY = 200000;
inline constexpr int IDS_GROUP_INCREMENT = 100;
inline constexpr int IDS_ITEM_OFFSET = 49900;
inline constexpr int IDS_ITEM_SOFTCURRENCY = 49900;
inline constexpr int IDS_ITEM_MEDIUMCURRENCY = 49910;
inline constexpr int IDS_ITEM_HARDCURRENCY = 49950;
inline constexpr int IDS_ITEM_BATTLEPASSEXPERIENCE = 49975;

// "a" or "an", to go before the rarity's name.
std::string_view GetDeterminer(Card::Rarity rarity);

} // namespace CardRelatives
