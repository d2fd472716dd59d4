// How the game looks and times its presentation. It is never changed while the game runs.
#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/records/record.h"
#include "framework/time/time_formatter.h"
#include "game/cards/card_id.h"
#include "game/settings/section.h"

struct DamagePopUpSettings;
struct EventArtSettings;
struct GameAdArtSettings;
struct IconSets;
struct ShopArtSettings;

struct ArtSettings {
    struct BattlePassArtSettings;
    struct BottomUISettings;
    struct CameraGridAdjustment;
    struct CardUISettings;
    struct CharacterSelectionSettings;
    struct CharacterStatsSettings;
    struct DailyDealSettings;
    struct GridSettings;
    struct IconSettings;
    struct LootboxSettings;
    struct MergeSettings;
    struct OfferSettings;
    struct ParticleSettings;
    struct PawnSettings;
    struct QuestVisuals;
    struct ShakeSettings;
    struct SnappingScrollSettings;
    struct Themes;
    struct TopUISettings;
    struct WorldList;
    struct WorldSettings;

    struct ProjectileSettings {
        float projectilSpeed = 15; // the time of a flight in seconds, whatever the name says

        RECORD(ProjectileSettings, projectilSpeed);
    };

    struct SwapSettings {
        float duration = 0.25f; // seconds

        RECORD(SwapSettings, duration);
    };

    struct StockSettings {
        Color baseColor{1, 0.92f, 0.016f};
        Color mergableColor = Color::Magenta();

        RECORD(StockSettings, baseColor, mergableColor);
    };

    TimeFormats timeFormat;
    TimeFormats questTimeFormat;
    TimeFormats battlePassFormat;
    TimeFormats offerTimeFormat;
    TimeFormats offerWidgetTimeFormat;
    ProjectileSettings projectiles;
    SwapSettings swap;
    StockSettings stocks;
    std::string unlockedText = "Unlocks in ";
    std::string unlockedColorText = "World {0}";
    std::string setupText = "Recruit more Units";
    Color lockedUnit = Color::Black();
    Color worldLockedUnit = Color::Black();

    RECORD(ArtSettings, timeFormat, questTimeFormat, battlePassFormat, offerTimeFormat, offerWidgetTimeFormat,
           projectiles, swap, stocks, unlockedText, unlockedColorText, setupText, lockedUnit, worldLockedUnit);

    // Throws for a theme that has no art.
    const WorldSettings& GetWorldSettings(WorldTheme theme) const;

    Section<GameAdArtSettings> ads;
    Section<BattlePassArtSettings> battlePass;
    Section<BottomUISettings> bottomUI;
    Section<CameraGridAdjustment> camera;
    Section<CardUISettings> cardUI;
    Section<CharacterSelectionSettings> characterSelectionSettings;
    Section<CharacterStatsSettings> characterStats;
    Section<DailyDealSettings> dailyDeals;
    Section<DamagePopUpSettings> damagePopUp;
    Section<EventArtSettings> events;
    Section<GridSettings> grid;
    Section<IconSettings> icons;
    Section<IconSets> iconSets;
    Section<LootboxSettings> lootbox;
    Section<MergeSettings> merge;
    Section<OfferSettings> offers;
    Section<ParticleSettings> particles;
    Section<PawnSettings> pawn;
    Section<QuestVisuals> quest;
    Section<ShakeSettings> shake;
    Section<ShopArtSettings> shop;
    Section<SnappingScrollSettings> snappingScroll;
    Section<SnappingScrollSettings> teamCardScroll;
    Section<Themes> themes;
    Section<TopUISettings> topUI;
    Section<WorldList> worlds;
};
