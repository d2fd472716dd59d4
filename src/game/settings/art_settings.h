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

// A section of the art settings that the build insists on: its constructor exists only in art_settings.cpp, which
// lists every section with the header that defines it, so a section that is declared and never defined (or defined
// and never listed) fails to build instead of going unnoticed.
template <class T>
class RequiredSection : public Section<T> {
public:
    RequiredSection();
};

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

    RequiredSection<GameAdArtSettings> ads;
    RequiredSection<BattlePassArtSettings> battlePass;
    RequiredSection<BottomUISettings> bottomUI;
    RequiredSection<CameraGridAdjustment> camera;
    RequiredSection<CardUISettings> cardUI;
    RequiredSection<CharacterSelectionSettings> characterSelectionSettings;
    RequiredSection<CharacterStatsSettings> characterStats;
    RequiredSection<DailyDealSettings> dailyDeals;
    RequiredSection<DamagePopUpSettings> damagePopUp;
    RequiredSection<EventArtSettings> events;
    RequiredSection<GridSettings> grid;
    RequiredSection<IconSettings> icons;
    RequiredSection<IconSets> iconSets;
    RequiredSection<LootboxSettings> lootbox;
    RequiredSection<MergeSettings> merge;
    RequiredSection<OfferSettings> offers;
    RequiredSection<ParticleSettings> particles;
    RequiredSection<PawnSettings> pawn;
    RequiredSection<QuestVisuals> quest;
    RequiredSection<ShakeSettings> shake;
    RequiredSection<ShopArtSettings> shop;
    RequiredSection<SnappingScrollSettings> snappingScroll;
    RequiredSection<SnappingScrollSettings> teamCardScroll;
    RequiredSection<Themes> themes;
    RequiredSection<TopUISettings> topUI;
    RequiredSection<WorldList> worlds;
};
