// The looks of each kind of chest.
#pragma once

#include "economy/lootboxes/lootbox_type.h"
#include "engine/render/sprite.h"
#include "game/settings/art_settings.h"

struct ChestRarityArtSettings {
    // The lid and the box, each 464 by 256. They meet at their pivots, with the lid in front.
    Sprite chestTop;
    Sprite chestBottom;
    // The seal on the front: its face and its blank back.
    Sprite coinBasic;
    Sprite coinFlat;
    Vector2 coinPos{0}; // from where the lid and the box meet
    int screenShakeID = 0;
    float chestTopWidth = 464;
    Sprite chestIcon; // the whole chest, closed
    Color backgroundColor = Color::White();
    Color backgroundTilingColor = Color::Black();
    Color buttonColor = Color::White();
    Color buttonColorBackground = Color::Black();

    RECORD(ChestRarityArtSettings, chestTop, chestBottom, coinBasic, coinFlat, coinPos, screenShakeID, chestTopWidth,
           chestIcon, backgroundColor, backgroundTilingColor, buttonColor, buttonColorBackground);
};

struct ArtSettings::LootboxSettings {
    ChestRarityArtSettings chestReward;
    ChestRarityArtSettings chestWorldComplete;
    ChestRarityArtSettings chestShopSmall;
    ChestRarityArtSettings chestShopMedium;
    ChestRarityArtSettings chestShopBig;
    ChestRarityArtSettings chestShopGift;
    ChestRarityArtSettings chestShopRV;
    ChestRarityArtSettings chestEvent;
    ChestRarityArtSettings chestBattlePassRare;
    ChestRarityArtSettings chestBattlePassEpic;
    ChestRarityArtSettings chestBattlePassPremium;
    ChestRarityArtSettings chestBattlePassFinal;
    ChestRarityArtSettings chestMedieval;
    ChestRarityArtSettings chestModern;
    ChestRarityArtSettings chestFuture;
    ChestRarityArtSettings chestHero;
    float claimExtraSize = 1.7f; // the scale of the claim button when it stands alone

    RECORD(LootboxSettings, chestReward, chestWorldComplete, chestShopSmall, chestShopMedium, chestShopBig,
           chestShopGift, chestShopRV, chestEvent, chestBattlePassRare, chestBattlePassEpic, chestBattlePassPremium,
           chestBattlePassFinal, chestMedieval, chestModern, chestFuture, chestHero, claimExtraSize);

    static LootboxSettings Authored();

    // Throws std::invalid_argument for a type that has no chest.
    const ChestRarityArtSettings& GetRaritySettings(LootboxType type) const;
};
