// Decides whether a rewarded video may be offered, starts it behind the wait overlay, and keeps the cooldowns. What a
// video grants is up to the screen that asked for it.
#pragma once

#include "economy/rewards/currency_used.h"
#include "engine/math/scalar.h"
#include "engine/time/date_time.h"
#include "game/root/persisted_game_behaviour.h"
#include "services/ads/ad_service.h"

class WaitForAd;
struct GameAdSettingsData;

// A member's name is what analytics and the mediator are told.
NAMED_ENUM(GameAdPlacement, INVALID = -1, Debug, LootboxExtraCard, RerollCharacter, ExtraStar, FreeLootbox,
           RerollAllCharacters, RerollDailyDeals, DoubleReward, RerollEnemy, Revive, ExtraEnergy);

// One rewarded option of a hero roll.
struct RvData {
    bool isAvailable = false; // applies to this roll
    bool isAwarded = false;   // has been used on it
    bool isAble = false;      // is allowed by the controller's rules
    CurrencyUsed currency = CurrencyUsed::RewardedVideo;

    bool CanUse() const { return isAvailable && !isAwarded && isAble; }
};

struct GameAdState {
    // All times are UTC, and a cooldown is the time at which it ends.
    bool lootboxExtraCardUnlocked = false;
    bool characterRerollUnlocked = false;
    DateTime characterRerollCooldown;
    int characterRerollCount = 0;
    bool characterRerollAllUnlocked = false;
    DateTime characterRerollAllCooldown;
    int characterRerollAllCount = 0;
    DateTime battleRvCooldown;
    bool extraStarUnlocked = false;
    int lastExtraStarWorld = -1;
    int lastExtraStarRound = -1;
    int battlesSinceLastExtraStar = 0;
    DateTime extraStarCooldown;
    float secondsPlayed = 0;
    DateTime lastOpenedShopRVTime;
    int shopRVCount = 0;
    DateTime lastDailyDealsRerolled;

    RECORD(GameAdState, lootboxExtraCardUnlocked, characterRerollUnlocked, characterRerollCooldown,
           characterRerollCount, characterRerollAllUnlocked, characterRerollAllCooldown, characterRerollAllCount,
           battleRvCooldown, extraStarUnlocked, lastExtraStarWorld, lastExtraStarRound, battlesSinceLastExtraStar,
           extraStarCooldown, secondsPlayed, lastOpenedShopRVTime, shopRVCount, lastDailyDealsRerolled);
};

class GameAdController : public PersistedGameBehaviour<GameAdState> {
public:
    // Also called for a skipped video: its flag says whether the reward was earned.
    using Success = const RewardedAdCompletedDelegate&;
    using Failure = const RewardedAdFailedDelegate&;

    static constexpr const char* SAVE_GameAdController = "GameAdController";

    static inline const std::string saveKey = RecordKey(SAVE_GameAdController);

    std::string PersistedFieldName() const override { return saveKey; }
    void HandleUpdate() override;

    const GameAdSettingsData& Settings() const;

    void StartExtraCardRv(Success done, Failure failed) { Start(GameAdPlacement::LootboxExtraCard, done, failed); }
    void StartReRollCharacterRv(Success done, Failure failed) { Start(GameAdPlacement::RerollCharacter, done, failed); }
    void StartReRollCharacterAllRv(Success done, Failure failed) {
        Start(GameAdPlacement::RerollAllCharacters, done, failed);
    }
    void StartDoubleRewardRv(Success done, Failure failed) { Start(GameAdPlacement::DoubleReward, done, failed); }
    void StartReviveRv(Success done, Failure failed) { Start(GameAdPlacement::Revive, done, failed); }
    void StartExtraStarRv(Success done) { Start(GameAdPlacement::ExtraStar, done); }
    void StartFreeLootboxRV(Success done) { Start(GameAdPlacement::FreeLootbox, done); }
    void StartDailyDealsRerollRV(Success done) { Start(GameAdPlacement::RerollDailyDeals, done); }
    void StartRerollEnemiesRv(Success done) { Start(GameAdPlacement::RerollEnemy, done); }
    void StartExtraEnergyRv(Success done) { Start(GameAdPlacement::ExtraEnergy, done); }

    // The rules that are not const unlock their video for good, the first time that they allow it.
    float SecondsPlayed() const { return State().secondsPlayed; }
    bool MinPlayTimeAchieved() const;
    bool IsInCampaignMode() const;
    bool CanShowBattleRv() const;
    bool CanLootboxGiveExtraCard();

    bool CanReRollCharacter();
    bool IsFirstReroll() const { return State().characterRerollCount == 0; }
    void UpdateReRollCharacterCooldown();
    void UpdateReRollCharacterUnusedCooldown();
    void RerollCharacterCompleted() { Increment(Edit().characterRerollCount); }

    bool CanReRollAllCharacter();
    bool IsReRollAllCharacterUnlocked();
    bool CanReRollAllRV();
    bool CanReRollAllHardCurrency();
    bool IsFirstRerollAll() const { return State().characterRerollAllCount == 0; }
    void UpdateReRollCharacterAllCooldown();
    void UpdateReRollCharacterAllUnusedCooldown();
    void RerollCharacterAllCompleted() { Increment(Edit().characterRerollAllCount); }

    bool CanGiveExtraStar();
    // It is offered at most once in a round of a world.
    bool HasExtraStarCooledDown() const;
    bool ExtraStarBattleCountPassed() const;
    void UpdateExtraStarCooldown(int world, int round);
    void UpdateExtraStarUnusedCooldown(int world, int round);
    void ResetExtraStarCooldown() { SetLastExtraStar(-1, -1); }
    void IncrementExtraStarBattleCount() { Increment(Edit().battlesSinceLastExtraStar); }
    void ResetExtraStarBattleCount() { Edit().battlesSinceLastExtraStar = 0; }

    void UpdateBattleRvCooldown();

    // Kept for the shop.
    DateTime LastOpenedShopRVTime() const { return State().lastOpenedShopRVTime; }
    void SetLastOpenedShopRVTime(DateTime value) { Edit().lastOpenedShopRVTime = value; }
    int ShopRVCount() const { return State().shopRVCount; }
    void SetShopRVCount(int value) { Edit().shopRVCount = value; }
    DateTime LastDailyDealsRerolled() const { return State().lastDailyDealsRerolled; }
    void SetLastDailyDealsRerolled(DateTime value) { Edit().lastDailyDealsRerolled = value; }

    void HideWaitForAdScreen(bool unpause);
    // Also true without an overlay.
    bool FailedWaitingForAd() const;

    Ref<WaitForAd> waitForAd;

private:
    void OnInitialize() override;
    void BringBackFutureTimes();
    void Start(GameAdPlacement placement, Success done, Failure failed = {});
    void AdServiceOnrewardedAdSuccess(AdPlacement placement, bool earned);
    void AdServiceOnrewardedAdFailed(AdPlacement placement, const std::string& reason);

    bool MayOfferInBattle() const { return MinPlayTimeAchieved() && IsInCampaignMode() && CanShowBattleRv(); }
    int CurrentWorldIndex() const;
    int BattleRound() const;

    // Answers the flag, having set it if it is earned.
    bool Unlock(bool GameAdState::*flag, bool isEarned);
    // Also restarts the cooldown that the videos of a battle share.
    void StartCooldown(DateTime& cooldown, int seconds);
    void SetLastExtraStar(int world, int round);
    // A damaged save may hold the largest int: the count stops there.
    static void Increment(int& counter) { counter = Math::SaturatingAdd(counter, 1); }

    Ref<AdService> adService;
};
