// The player's profile: name and avatar for the arena, spending totals, and the speed that battles play at.
#pragma once

#include <cstdint>
#include <string>

#include "economy/rewards/reward_type.h"
#include "framework/events/typed_events.h"
#include "game/cards/card_id.h"
#include "game/root/persisted_game_behaviour.h"
#include "game/run/run_state.h"

struct PlayerState {
    std::string username;
    CardID avatar = CardID::C_Knight;
    bool isDoubleSpeedActive = false;
    int unlockedUnits = 0;
    std::int64_t totalMCSpent = 0;
    std::int64_t totalHCSpent = 0;

    RECORD(PlayerState, username, avatar, isDoubleSpeedActive, unlockedUnits, totalMCSpent, totalHCSpent);
};

class PlayerController : public PersistedGameBehaviour<PlayerState> {
public:
    static inline const std::string saveKey = RecordKey("PlayerController");
    std::string PersistedFieldName() const override { return saveKey; }

    const std::string& Username() const { return State().username; }
    bool HasSetUsername() const { return !State().username.empty(); }
    void SetUsername(std::string username);

    CardID Avatar() const { return State().avatar; }
    void SetAvatar(CardID cardId);

    // The speed in force, which is 1 outside battles.
    float BattleSpeed() const { return battleSpeed; }
    void SetBattleSpeed(float speed);

    // The player's choice, which is saved.
    bool IsDoubleSpeedActive() const { return State().isDoubleSpeedActive; }
    void SetBattleSpeed(bool isDouble, bool saveChoice);

    // The faster speed is a perk of the battle pass.
    void ToggleBattleSpeed();

    std::int64_t TotalMCSpent() const { return State().totalMCSpent; }
    std::int64_t TotalHCSpent() const { return State().totalHCSpent; }
    void IncreaseCurrencySpent(RewardType rewardType, std::int64_t amount);

    int UnlockedUnits() const { return State().unlockedUnits; }
    void UnlockUnit();

    Event<> onUsernameChanged;
    Event<> onAvatarChanged;
    FloatEvent onBattleSpeedChanged;
    IntEvent OnPlacementLimitChanged;

private:
    void OnInitialize() override;
    void OnRunStateChanged(RunState runState);
    void OnPerkStateChanged();
    bool CanUsePerks() const;

    float battleSpeed = 1;
};
