/*
 * Keeps the player's profile in the saved state and derives the battle speed from three things:
 * the run state, the saved choice and the battle pass perk. The choice lives in the saved state,
 * while the speed in force is a plain field that is not saved. Run state changes apply the choice
 * without touching it; the toggle and the loss of the perk rewrite it. Setters change the value
 * before they raise their event, so listeners read the new one.
 */
#include "game/player/player_controller.h"

#include "economy/battle_pass/battle_pass_controller.h"
#include "economy/battle_pass/battle_pass_settings.h"
#include "engine/math/scalar.h"
#include "game/analytics/game_analytics.h"
#include "game/cards/cards_controller.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/game_settings.h"

void PlayerController::OnInitialize() {
    LoadData();
    GameMode().onRunStateChanged.AddLazyListener(this, &PlayerController::OnRunStateChanged);
    BattlePass().onPerkStateChanged.AddLazyListener(this, &PlayerController::OnPerkStateChanged);
    // Run once by hand, after the load, so that a saved double speed does not outlive a perk that
    // is gone by this start.
    OnPerkStateChanged();
}

void PlayerController::SetUsername(std::string username) {
    Edit().username = std::move(username);
    onUsernameChanged.Invoke();
}

void PlayerController::SetAvatar(CardID cardId) {
    Edit().avatar = cardId;
    onAvatarChanged.Invoke();
}

void PlayerController::SetBattleSpeed(float speed) {
    // Raises the event only on a real change, and after the field already holds the new speed.
    if (std::exchange(battleSpeed, speed) != speed) onBattleSpeedChanged.Invoke(speed);
}

void PlayerController::SetBattleSpeed(bool isDouble, bool saveChoice) {
    SetBattleSpeed(isDouble ? GameSettings().battlePass->increasedSpeed : 1);
    if (saveChoice) Edit().isDoubleSpeedActive = isDouble;
}

void PlayerController::ToggleBattleSpeed() {
    SetBattleSpeed(CanUsePerks() && !IsDoubleSpeedActive(), true);
}

bool PlayerController::CanUsePerks() const {
    return BattlePass().CanUsePerks();
}

void PlayerController::OnRunStateChanged(RunState runState) {
    // Leaving battle sets the speed to 1 without saving, so the next battle picks the player's
    // choice up again.
    SetBattleSpeed(runState == RunState::Battle && IsDoubleSpeedActive(), false);
}

void PlayerController::OnPerkStateChanged() {
    // Losing the perk clears the saved choice too. Regaining it turns nothing on; the player has
    // to toggle again.
    if (!CanUsePerks()) SetBattleSpeed(false, true);
}

void PlayerController::IncreaseCurrencySpent(RewardType rewardType, std::int64_t amount) {
    // Two currencies have a running total; other reward types pass through without effect.
    if (rewardType == RewardType::Currency_Medium) Edit().totalMCSpent = State().totalMCSpent + amount;
    if (rewardType == RewardType::Currency_Hard) Edit().totalHCSpent = State().totalHCSpent + amount;
}

void PlayerController::UnlockUnit() {
    Edit().unlockedUnits = Math::SaturatingAdd(State().unlockedUnits, 1);
    GameProperties& properties = GameAnalytics().Properties();
    // Reported after the edit, so the count includes this unlock.
    properties.SetUnlockedUnits(State().unlockedUnits);
    properties.SetUniqueGachaProgress(Cards().UniqueCollectionPercentage());
    properties.SetTotalGachaProgress(Cards().OverallCollectionPercentage());
}
