// When rewarded videos may be offered, and how generous they are. A remote record replaces all of it.
#pragma once

#include <vector>

#include "engine/math/animation_curve.h"
#include "framework/time/time_span_serializable.h"
#include "framework/values/percentage.h"
#include "services/remote/remote_settings_interface.h"

struct ExtraStarChance {
    Percentage enemyAdvantage{20}; // the smallest at which this entry applies
    Percentage twoStarChance{20};

    RECORD(ExtraStarChance, enemyAdvantage, twoStarChance);
};

struct GameAdSettingsData : IRemoteConfig {
    // What the three videos of a battle have in common.
    struct BattleVideo {
        int unlockAfterBattlesLost = 1;
        int cooldownSeconds = 1;       // after a use
        int unusedCooldownSeconds = 1; // after an offer that was passed over

        RECORD(BattleVideo, unlockAfterBattlesLost, cooldownSeconds, unusedCooldownSeconds);

        bool IsUnlocked(int lostBattles) const { return lostBattles >= unlockAfterBattlesLost; }
    };

    struct CharacterReroll : BattleVideo {
        Percentage normalRerollSuccess{50};
        Percentage disadvantageTreshold{20};
        Percentage disadvantageRerollSuccess{80};

        DERIVED_RECORD(CharacterReroll, BattleVideo, normalRerollSuccess, disadvantageTreshold,
                       disadvantageRerollSuccess);

        // From 0 to 1.
        float GetSuccessfulRollPercentage(float enemyAdvantage) const;
    };

    struct CharacterRerollAll : BattleVideo {
        Percentage normalThreeOfAKindSuccess{50};
        Percentage disadvantageThreshold{20};
        Percentage disadvantageThreeOfAKindSuccess{80};
        int hardCurrencyPrice = 1;

        DERIVED_RECORD(CharacterRerollAll, BattleVideo, normalThreeOfAKindSuccess, disadvantageThreshold,
                       disadvantageThreeOfAKindSuccess, hardCurrencyPrice);
    };

    struct ExtraStar : BattleVideo {
        int showAfterXBattles = 1; // without an offer, after which one is made whatever the advantage
        std::vector<ExtraStarChance> settings;

        DERIVED_RECORD(ExtraStar, BattleVideo, showAfterXBattles, settings);

        // The entry with the highest threshold that the advantage reaches, if any.
        const ExtraStarChance* GetExtraStarChance(float enemyAdvantage) const;
        bool CanGiveExtraStar(float enemyAdvantage) const { return GetExtraStarChance(enemyAdvantage) != nullptr; }
        // Draws by chance.
        bool CanSelectTwoStarPawn(float enemyAdvantage) const;
    };

    struct LootboxExtraCard {
        bool isEnabled = true;
        RECORD(LootboxExtraCard, isEnabled);
    };

    struct FreeLootbox {
        TimeSpanSerializable rvBoxCooldown;
        RECORD(FreeLootbox, rvBoxCooldown);
    };

    struct DealsReroll {
        TimeSpanSerializable rvDailyDealsReroll;
        RECORD(DealsReroll, rvDailyDealsReroll);
    };

    int minPlayTime = 10;     // minutes, before any video in a battle
    int battleRvCooldown = 1; // seconds, shared by the videos of a battle
    CharacterReroll characterReroll;
    CharacterRerollAll characterRerollAll;
    ExtraStar extraStar;
    LootboxExtraCard lootboxExtraCard;
    FreeLootbox freeLootbox;
    DealsReroll dailyDeals;

    RECORD(GameAdSettingsData, minPlayTime, battleRvCooldown, characterReroll, characterRerollAll, extraStar,
           lootboxExtraCard, freeLootbox, dailyDeals);

    static GameAdSettingsData Authored();

    std::string FieldName() const override { return "gameAd_settings"; }
    // A cooldown is added to the last time its video was watched, which is the first day of the calendar until then.
    bool SanityCheck() const override {
        return !extraStar.settings.empty() && freeLootbox.rvBoxCooldown.ticks >= 0 &&
               dailyDeals.rvDailyDealsReroll.ticks >= 0;
    }
};

struct GameAdArtSettings {
    // The light that runs over the player's heroes before one gains a star.
    struct ExtraStar {
        AnimationCurve speedCurve;
        float upgradeDelay = 1; // seconds
        int minimumSteps = 25;

        RECORD(ExtraStar, speedCurve, upgradeDelay, minimumSteps);
    };

    ExtraStar extraStar;

    RECORD(GameAdArtSettings, extraStar);

    static GameAdArtSettings Authored();
};
