// The game's balance. Remote records overwrite parts of it at the start; after that it is only read.
#pragma once

#include <string>
#include <vector>

#include "battle/team/team_bonus.h"
#include "engine/records/record.h"
#include "game/cards/card_id.h"
#include "game/settings/section.h"

// A forward declaration is enough for Section, which holds a shared pointer and needs the full
// type only where it is dereferenced. Code that reads such a part includes that part's own header
// as well as this one.
struct AnalyticsTrackingRemoteSettingsData;
struct BattlePassSettings;
struct CardSettings;
struct EventGameModeSettings;
struct GameAdSettingsData;
struct GameNotificationSettings;
struct QuestionnaireSettings;
struct QuestSettings;
struct RateUsSettingsData;
struct RigRemoteSettingsData;
struct ShopSettings;
struct SkinSettings;
struct TextSettingsAsset;
struct TraitSettings;
struct TreasureChestSettings;
struct TutorialSettings;
struct UIGameSettings;
struct UserInteractions;

struct GameSettings {
    struct CampaignSettings;
    struct GridSettings;
    struct LootboxSettings;

    struct InputSettings {
        float snapDistance = 5;
        // Derived from snapDistance and therefore left out of the record below. The default is the
        // square worked out by hand, so a new default distance needs a new value here too.
        float snapDistanceSqrt = 25;

        RECORD(InputSettings, snapDistance);

        // The square of the distance, whatever the name says.
        float SnapDistanceSqrt() const { return snapDistanceSqrt; }
        void CalculateSquared() { snapDistanceSqrt = snapDistance * snapDistance; }
        // A record supplies snapDistance alone; without this step the old square would stay beside
        // the new distance. A distance of 8 gives 64 in place of 25.
        void AfterRead() { CalculateSquared(); }
    };

    struct PawnSettings {
        float moveToDisplayDuration = 2; // seconds

        RECORD(PawnSettings, moveToDisplayDuration);
    };

    // How often a hero roll is three of a kind. The remote defaults are the home of these.
    struct RigSettings {
        float baseDuplicateChance = 0.05f;
        float duplicateChanceIncrease = 0.05f;
        bool lockDuplicates = true; // until the tutorial has explained them

        // There is no RECORD for this struct: its values come from the remote record's own type
        // through this copy, so a field added above needs a place in CopyFrom as well.
        void CopyFrom(const RigRemoteSettingsData& record);
    };

    struct LegendaryBonus {
        struct BonusText {
            TeamBonusType type = TeamBonusType::Invalid;
            std::string text;

            RECORD(BonusText, type, text);
        };

        std::vector<BonusText> bonusTexts;

        RECORD(LegendaryBonus, bonusTexts);

        // Empty when the type has none.
        std::string GetBonusText(TeamBonusType type) const;
    };

    struct TeamSetupSettings {
        struct SetupSettings {
            // Lookups take this id, not a position in teamCardSettings.
            TeamCardId teamCardId = TeamCardId::IVALID;
            int commonSlotCount = 0;
            int rareSlotCount = 0;
            int epicSlotCount = 0;
            int legendarySlotCount = 0;
            int price = 200; // hard currency
            int worldToBeat = 1;
            int stageUnlock = 0;
            int extraRareSlots = 2;
            int extraEpicSlots = 2;

            RECORD(SetupSettings, teamCardId, commonSlotCount, rareSlotCount, epicSlotCount, legendarySlotCount, price,
                   worldToBeat, stageUnlock, extraRareSlots, extraEpicSlots);
        };

        std::vector<SetupSettings> teamCardSettings;

        RECORD(TeamSetupSettings, teamCardSettings);

        // For an unknown team card these answer 0, false or none; only the last logs that.
        int GetSlotCount(Card::Rarity rarity, TeamCardId setup) const;
        // An unknown card also answers 0, so a price of 0 alone does not prove that the card is
        // free.
        int GetTeamCardPrice(TeamCardId setup) const;
        bool IsCardUnlocked(TeamCardId setup, int currentWorld, int currentStage) const;
        // An unknown card yields null here, so test the pointer before reading through it.
        const SetupSettings* GetTeamCardSettings(TeamCardId setup) const;

    private:
        const SetupSettings* Find(TeamCardId setup) const;
    };

    // Hard currency for first making a hero with two or three stars.
    struct StarVariants {
        int StarLevel2Reward = 10;
        int StarLevel3Reward = 50;

        RECORD(StarVariants, StarLevel2Reward, StarLevel3Reward);
    };

    struct ReviveSettings {
        int timeToRevive = 5; // seconds
        int hcReviveCost = 25;

        RECORD(ReviveSettings, timeToRevive, hcReviveCost);
    };

    // The enemies of a player's very first run.
    struct EnemySettings {
        struct DifficultySettings {
            int baseEnemiesToPlace = 3;
            int maxEnemiesToPlace = 6;
            float addedEnemiesPerBattle = 0.5f;
            int unlockBattleTwoStars = 6;
            float twoStarsChance = 0.1f;
            float twoStarsChanceIncrease = 0.05f;
            int unlockBattleThreeStars = 6;
            float threeStarsChance = 0.1f;
            float threeStarsChanceIncrease = 0.05f;
            int unlockBattleLevelUp = 12;
            float extraLevelBaseChance = 0.2f;
            float levelUpChanceIncrease = 0.1f;

            RECORD(DifficultySettings, baseEnemiesToPlace, maxEnemiesToPlace, addedEnemiesPerBattle,
                   unlockBattleTwoStars, twoStarsChance, twoStarsChanceIncrease, unlockBattleThreeStars,
                   threeStarsChance, threeStarsChanceIncrease, unlockBattleLevelUp, extraLevelBaseChance,
                   levelUpChanceIncrease);
        };

        int gruntBattles = 3;
        // Three entries for the three gruntBattles. The two are separate fields of the record, so
        // one can be changed remotely without the other; keep them in step.
        std::vector<int> gruntsPerBattle{1, 2, 3};
        float firstRunPowerMultiplier = 1;
        DifficultySettings firstRunDifficulty;

        RECORD(EnemySettings, gruntBattles, gruntsPerBattle, firstRunPowerMultiplier, firstRunDifficulty);
        // Being const, it cannot correct the plain fields that were read, unlike the one in
        // InputSettings, which recalculates.
        void AfterRead() const;

        int GetEnemyNumber(int battlesWon) const;

        // These two draw by chance.
        int GetEnemyLevel(int battlesWon) const;
        int GetEnemyStars(int battlesWon) const;
    };

    struct StartingCards {
        std::vector<CardID> startingCards{CardID::C_Swordfighter, CardID::C_Ranger, CardID::C_Crossbow,
                                          CardID::C_Wizard,       CardID::C_Knight, CardID::C_Rogue};

        RECORD(StartingCards, startingCards);
    };

    InputSettings input;
    PawnSettings pawn;
    // Absent from the RECORD below, so reading a GameSettings record leaves it alone;
    // RigSettings::CopyFrom fills it.
    RigSettings rigSettings;
    LegendaryBonus bonuses;
    TeamSetupSettings cardDeckSettings;
    StarVariants starVariants;
    ReviveSettings revive;
    int basePlacementLimit = 3;
    float startButtonCooldown = 0.5f; // seconds
    EnemySettings enemy;
    StartingCards startingCards;
    TeamCardId startingTeamCard = TeamCardId::CommonTeam;

    // These are the parts that a GameSettings record covers. A new member that should be set
    // remotely has to be listed here, and its own type has to list its fields in the same way.
    RECORD(GameSettings, input, pawn, bonuses, cardDeckSettings, starVariants, revive, basePlacementLimit,
           startButtonCooldown, enemy, startingCards, startingTeamCard);

    // A section stays empty until it is first dereferenced, then keeps the object it made. Copying
    // GameSettings shares the sections already made, whereas one that is still empty is made
    // separately by each copy. Dereferencing gives a changeable object even through a const
    // GameSettings, so it is up to the callers to only read it.
    Section<GameAdSettingsData> ads;
    Section<AnalyticsTrackingRemoteSettingsData> analyticsTracking;
    Section<BattlePassSettings> battlePass;
    Section<CampaignSettings> campaign;
    Section<CardSettings> cardSystem;
    Section<EventGameModeSettings> eventGameMode;
    Section<GridSettings> gridSettings;
    Section<LootboxSettings> lootbox;
    Section<GameNotificationSettings> notification;
    Section<QuestSettings> quest;
    Section<QuestionnaireSettings> questionnaire;
    Section<RateUsSettingsData> rateUs;
    Section<ShopSettings> shop;
    Section<SkinSettings> skin;
    Section<TextSettingsAsset> textSettings;
    Section<TraitSettings> traitSettings;
    Section<TreasureChestSettings> treasureChest;
    Section<TutorialSettings> tutorialSettings;
    Section<UIGameSettings> UI;
    Section<UserInteractions> userInteractions;
};
