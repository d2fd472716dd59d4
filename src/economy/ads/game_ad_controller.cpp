/*
 * Decides on offers of rewarded videos by checking a saved record of unlocks, cooldowns and play
 * time against the settings. Reads go through State and changes through Edit, which marks the
 * record as changed. After an offer, one of the Update methods sets that video's own cooldown
 * together with the one that battle videos share. Start shows the wait overlay and hands the
 * request to the ad service, whose events then close the overlay or put it into its failed state.
 */
#include "economy/ads/game_ad_controller.h"

#include <algorithm>

#include "economy/ads/game_ad_settings.h"
#include "economy/ads/wait_for_ad.h"
#include "economy/economy_gates.h"
#include "engine/time/time.h"
#include "framework/core/core.h"
#include "framework/time/stored_time.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/game_settings.h"
#include "modes/campaign/campaign_game_mode.h"
#include "modes/framework/game_mode.h"

const GameAdSettingsData& GameAdController::Settings() const {
    return *GameSettings().ads;
}

void GameAdController::OnInitialize() {
    // The record has to be loaded before its times can be corrected.
    LoadData();
    BringBackFutureTimes();
    if (waitForAd) waitForAd->Initialize(*this);
    adService = Core::GetService<AdService>();
    // Nobody gets this far without having accepted the consent screen.
    adService->SetConsent(true, true, true);
    adService->rewardedAdSuccess.AddLazyListener(this, &GameAdController::AdServiceOnrewardedAdSuccess);
    adService->rewardedAdFailed.AddLazyListener(this, &GameAdController::AdServiceOnrewardedAdFailed);
}

void GameAdController::BringBackFutureTimes() {
    using StoredTime::BackTo;
    const DateTime now = GameController::CurrentTimeUtc();
    // The record does not tell whether the used or the unused cooldown set a deadline, so the
    // longer of the two is the limit: with 300 and 60 seconds, 300.
    const auto longer = [](const GameAdSettingsData::BattleVideo& video) {
        return TimeSpan::FromSeconds(std::max(video.cooldownSeconds, video.unusedCooldownSeconds));
    };
    const GameAdSettingsData& settings = Settings();
    // Moved on a copy, so that a record with nothing to move stays unmarked.
    GameAdState moved = State();
    // All six times are corrected while the array is built; a short-circuited test of one after
    // the other would stop at the first that moved.
    const TimeSpan moves[] = {
        StoredTime::BringBack(moved.lastOpenedShopRVTime, now, BackTo::Now),
        StoredTime::BringBack(moved.lastDailyDealsRerolled, now, BackTo::Now),
        StoredTime::BringBackDeadline(moved.characterRerollCooldown, longer(settings.characterReroll), now),
        StoredTime::BringBackDeadline(moved.characterRerollAllCooldown, longer(settings.characterRerollAll), now),
        StoredTime::BringBackDeadline(moved.extraStarCooldown, longer(settings.extraStar), now),
        StoredTime::BringBackDeadline(moved.battleRvCooldown, TimeSpan::FromSeconds(settings.battleRvCooldown), now),
    };
    if (std::ranges::any_of(moves, [](TimeSpan move) { return move != TimeSpan::Zero(); })) SetState(std::move(moved));
}

void GameAdController::HandleUpdate() {
    Edit().secondsPlayed = State().secondsPlayed + Time::Delta();
}

void GameAdController::Start(GameAdPlacement placement, Success done, Failure failed) {
    // Shown before the request, so a service that answers at once finds an overlay to close or to
    // fail.
    if (waitForAd) waitForAd->Show({this, [this] { HideWaitForAdScreen(true); }});
    adService->ShowRewardedAd(placement, done, failed);
}

void GameAdController::AdServiceOnrewardedAdSuccess(AdPlacement /*placement*/, bool /*earned*/) {
    HideWaitForAdScreen(false);
}

void GameAdController::AdServiceOnrewardedAdFailed(AdPlacement /*placement*/, const std::string& reason) {
    if (waitForAd) waitForAd->ForcedFail(reason);
}

void GameAdController::HideWaitForAdScreen(bool unpause) {
    if (unpause) GameController().UnpauseGame();
    // An overlay that has failed stays up, and the check also covers the case without one, where
    // there is nothing to hide.
    if (!FailedWaitingForAd()) waitForAd->Hide();
}

bool GameAdController::FailedWaitingForAd() const {
    return !waitForAd || waitForAd->Failed();
}

// Play time is kept in seconds and the setting is in minutes: with a minimum of 5, 299 seconds
// give 4.98 and are refused, while 300 are enough.
bool GameAdController::MinPlayTimeAchieved() const {
    // Compared as a float: a damaged save's time need not fit in an int.
    return State().secondsPlayed / 60 >= static_cast<float>(Settings().minPlayTime);
}

bool GameAdController::IsInCampaignMode() const {
    const IGameMode* mode = GameMode().ActiveGameMode();
    return GameMode().CampaignActive() && mode && mode->ActiveLevel();
}

int GameAdController::CurrentWorldIndex() const {
    return GameMode().campaignGameMode->CurrentWorldIndex();
}

int GameAdController::BattleRound() const {
    return GameMode().campaignGameMode->CampaignLevel().BattleRound();
}

bool GameAdController::CanShowBattleRv() const {
    return State().battleRvCooldown < GameController::CurrentTimeUtc();
}

// The setting is asked each time, so switching it off withdraws the video even after it was
// unlocked.
bool GameAdController::CanLootboxGiveExtraCard() {
    return Settings().lootboxExtraCard.isEnabled &&
           Unlock(&GameAdState::lootboxExtraCardUnlocked,
                  EconomyGates::IsDone(*this, EconomyGates::Lesson::ShopUnlock));
}

// Unlock comes last, so the flag is not set until the other conditions hold. Once it is set, the
// number of lost battles no longer matters, but cooldowns, play time and the lesson still do.
bool GameAdController::CanReRollCharacter() {
    return MayOfferInBattle() && State().characterRerollCooldown <= GameController::CurrentTimeUtc() &&
           EconomyGates::IsDone(*this, EconomyGates::Lesson::TapPawn) &&
           Unlock(&GameAdState::characterRerollUnlocked,
                  Settings().characterReroll.IsUnlocked(GameMode().TotalBattlesLost()));
}

void GameAdController::UpdateReRollCharacterCooldown() {
    StartCooldown(Edit().characterRerollCooldown, Settings().characterReroll.cooldownSeconds);
}

void GameAdController::UpdateReRollCharacterUnusedCooldown() {
    StartCooldown(Edit().characterRerollCooldown, Settings().characterReroll.unusedCooldownSeconds);
}

// In battle a stored unlock is enough, without asking for the lesson again as
// IsReRollAllCharacterUnlocked does.
bool GameAdController::CanReRollAllCharacter() {
    return MayOfferInBattle() && (State().characterRerollAllUnlocked || IsReRollAllCharacterUnlocked());
}

bool GameAdController::IsReRollAllCharacterUnlocked() {
    return EconomyGates::IsDone(*this, EconomyGates::Lesson::TapPawn) &&
           Unlock(&GameAdState::characterRerollAllUnlocked, true);
}

bool GameAdController::CanReRollAllRV() {
    return IsReRollAllCharacterUnlocked() && CanShowBattleRv() &&
           State().characterRerollAllCooldown < GameController::CurrentTimeUtc();
}

// Paying with currency is bound to no cooldown; it asks for the chest lesson instead.
bool GameAdController::CanReRollAllHardCurrency() {
    return IsReRollAllCharacterUnlocked() && EconomyGates::IsDone(*this, EconomyGates::Lesson::ShopBuyChest);
}

void GameAdController::UpdateReRollCharacterAllCooldown() {
    StartCooldown(Edit().characterRerollAllCooldown, Settings().characterRerollAll.cooldownSeconds);
}

void GameAdController::UpdateReRollCharacterAllUnusedCooldown() {
    StartCooldown(Edit().characterRerollAllCooldown, Settings().characterRerollAll.unusedCooldownSeconds);
}

bool GameAdController::CanGiveExtraStar() {
    // MayOfferInBattle has to come first: BattleRound reads the campaign level, which that test
    // makes sure of. Round 0 gets no offer.
    if (!MayOfferInBattle() || BattleRound() == 0 || State().extraStarCooldown > GameController::CurrentTimeUtc() ||
        !EconomyGates::IsDone(*this, EconomyGates::Lesson::TapPawn)) {
        return false;
    }
    if (State().extraStarUnlocked) return HasExtraStarCooledDown();
    return Unlock(&GameAdState::extraStarUnlocked, Settings().extraStar.IsUnlocked(GameMode().TotalBattlesLost()));
}

// If the last one was in world 2, round 3, then round 3 there is refused, round 4 passes, and so
// does any round of world 3.
bool GameAdController::HasExtraStarCooledDown() const {
    return State().lastExtraStarWorld != CurrentWorldIndex() || State().lastExtraStarRound < BattleRound();
}

bool GameAdController::ExtraStarBattleCountPassed() const {
    return State().battlesSinceLastExtraStar >= Settings().extraStar.showAfterXBattles;
}

void GameAdController::UpdateExtraStarCooldown(int world, int round) {
    StartCooldown(Edit().extraStarCooldown, Settings().extraStar.cooldownSeconds);
    SetLastExtraStar(world, round);
}

void GameAdController::UpdateExtraStarUnusedCooldown(int world, int round) {
    StartCooldown(Edit().extraStarCooldown, Settings().extraStar.unusedCooldownSeconds);
    SetLastExtraStar(world, round);
}

void GameAdController::SetLastExtraStar(int world, int round) {
    Edit().lastExtraStarWorld = world;
    Edit().lastExtraStarRound = round;
}

void GameAdController::UpdateBattleRvCooldown() {
    Edit().battleRvCooldown = GameController::CurrentTimeUtc().AddSeconds(Settings().battleRvCooldown);
}

// The reference must point into the record that Edit gives out, or the new time is lost. With 300
// seconds here and a shared cooldown of 60, started at 12:00:00, this video is held until
// 12:05:00, the others of a battle only until 12:01:00 by the shared one.
void GameAdController::StartCooldown(DateTime& cooldown, int seconds) {
    cooldown = GameController::CurrentTimeUtc().AddSeconds(seconds);
    UpdateBattleRvCooldown();
}

// Edit is called only when the flag really changes, so asking a rule again and again does not mark
// the record.
bool GameAdController::Unlock(bool GameAdState::*flag, bool isEarned) {
    if (!(State().*flag) && isEarned) Edit().*flag = true;
    return State().*flag;
}
