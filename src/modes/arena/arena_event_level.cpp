#include "modes/arena/arena_event_level.h"

#include <algorithm>
#include <cmath>

#include "economy/battle_pass/battle_pass_controller.h"
#include "economy/battle_pass/battle_pass_settings.h"
#include "economy/rewards/reward_helper.h"
#include "engine/math/scalar.h"
#include "framework/time/stored_time.h"
#include "game/player/player_controller.h"

void ArenaEventLevel::OnInitialize() {
    Player().onAvatarChanged.AddListener(this, &ArenaEventLevel::UpdatePlayerSimpleContestantIcon);
}

void ArenaEventLevel::Create(const EventGenerationData& data) {
    ArenaEventLevelState created;
    created.startTime = data.start;
    created.endTime = data.start + data.length;
    created.currentEnergy = MaxEnergy();
    created.contestants = GenerateContestants(data.aiSettings);
    HoldNew(data.saveSlot, std::move(created));
}

bool ArenaEventLevel::BringBackFutureTimes(EventLevelState& event, DateTime now) {
    using StoredTime::BackTo;
    bool moved = false;
    const DateTime end = event.endTime;
    // The largest start means that no event was made.
    if (event.startTime != DateTime::MaxValue()) {
        // An event starts when it is made, and lasts as long as it was made to.
        const TimeSpan back = StoredTime::BringBack(event.startTime, now, BackTo::Now);
        event.endTime = event.endTime.ClampedPlus(-back);
        moved = back != TimeSpan::Zero();
    }
    for (DateTime* last : {&event.lastRoll, &event.lastHardCurrencyRoll, &event.lastEnergyRecharge}) {
        if (StoredTime::BringBack(*last, now, BackTo::Now) != TimeSpan::Zero()) moved = true;
    }
    // A rival plays nothing until its last check has passed, and its days were planned on the clock of that check:
    // they move back with it, so that it goes on playing as it would have from there. A check after the event's end
    // played only up to the end, so the days are moved by as far as that lies ahead: the sessions after it were never
    // played, and stay after now (and after the end of an event that stays over).
    for (EventMode::Contestant& contestant : event.contestants) {
        const DateTime playedUpTo = std::min(contestant.lastCheck, end);
        if (StoredTime::BringBack(contestant.lastCheck, now, BackTo::Now) == TimeSpan::Zero()) continue;
        moved = true;
        if (playedUpTo <= now) continue;
        const TimeSpan back = playedUpTo - now;
        contestant.nextSessionStart = contestant.nextSessionStart.ClampedPlus(-back);
        for (EventMode::Contestant::Session& session : contestant.sessions)
            session.start = session.start.ClampedPlus(-back);
    }
    return moved;
}

std::optional<ArenaEventLevelState> ArenaEventLevel::LoadStateData(LevelStateId slot) const {
    auto stored = SaveGame().GetObject<std::optional<ArenaEventLevelState>>(SaveKey(slot));
    if (stored) BringBackFutureTimes(*stored, BaseGameController::CurrentTimeUtc());
    return stored;
}

LoadResult ArenaEventLevel::LoadLevel(LevelStateId id) {
    const LoadResult result = BaseLevel::LoadLevel(id);
    // Moved on a copy, so that a record with nothing to move stays unmarked.
    if (ArenaEventLevelState moved = State(); BringBackFutureTimes(moved, BaseGameController::CurrentTimeUtc())) {
        SetState(std::move(moved));
    }
    if (State().contestants.empty()) Edit().contestants = GenerateContestants(Settings().world.aiSettings);
    ValidateContestants();
    GenerateRanking();
    return result;
}

int ArenaEventLevel::MaxEnergy() const {
    const int plain = Settings().remotableSettings.energy->maxEnergy;
    if (!BattlePass().CanUsePerks()) return plain;
    return Math::RoundToInt(GameSettings().battlePass->eventEnergyMultiplier * static_cast<float>(plain));
}

bool ArenaEventLevel::ConsumeEnergy(int amount) {
    if (amount < 0 || !HasEnergy(amount)) return false;
    if (State().currentEnergy == MaxEnergy()) Edit().lastEnergyRecharge = BaseGameController::CurrentTimeUtc();
    SetCurrentEnergy(State().currentEnergy - amount);
    return true;
}

bool ArenaEventLevel::GainEnergy(int amount) {
    const int missing = MaxEnergy() - State().currentEnergy;
    if (amount <= 0 || missing <= 0) return false;
    SetCurrentEnergy(std::max(State().currentEnergy + std::min(amount, missing), 0));
    if (amount >= missing) Edit().lastEnergyRecharge = BaseGameController::CurrentTimeUtc();
    return true;
}

bool ArenaEventLevel::RecalculateEnergy() {
    if (State().lastEnergyRecharge == DateTime::MinValue()) {
        Edit().lastEnergyRecharge = BaseGameController::CurrentTimeUtc();
        SetCurrentEnergy(MaxEnergy());
        return true;
    }

    const int recharges =
        Settings().CalculateRecharges(BaseGameController::CurrentTimeUtc() - State().lastEnergyRecharge);
    if (recharges == 0) return false;
    GainEnergy(recharges * Settings().energy.rechargeAmount);
    // In single precision, as every rule that scales a duration of the settings.
    const float seconds =
        std::floor(Settings().remotableSettings.energy->rechargeInterval.Seconds() * static_cast<float>(recharges));
    Edit().lastEnergyRecharge = State().lastEnergyRecharge.AddSeconds(seconds);
    return true;
}

int ArenaEventLevel::HCRollsDone() const {
    return State().lastHardCurrencyRoll.DayOfYear() == BaseGameController::CurrentTimeUtc().DayOfYear()
               ? State().hardCurrencyRolls
               : 0;
}

void ArenaEventLevel::CountHCRoll() {
    const int done = HCRollsDone();
    if (done == 0) Edit().lastHardCurrencyRoll = BaseGameController::CurrentTimeUtc();
    Edit().hardCurrencyRolls = Math::SaturatingAdd(done, 1);
}

bool ArenaEventLevel::StartNewRoll() {
    if (!CanStartNewRoll()) return false;
    Edit().rollsEntitled = Math::SaturatingAdd(State().rollsEntitled, Settings().rolls.characterRollCount);
    Edit().lastRoll = BaseGameController::CurrentTimeUtc();
    return true;
}

void ArenaEventLevel::CountBattle(bool victory) {
    int& count = victory ? Edit().battlesWon : Edit().battlesLost;
    count = Math::SaturatingAdd(count, 1);
    SetBattlesPlayed(Math::SaturatingAdd(BattlesPlayed(), 1));
}

void ArenaEventLevel::SettleBattle(bool victory) {
    if (!State().lastOpponent) return;
    const int difference = State().lastOpponent->Score() - CurrentRating();
    std::vector<EventMode::Contestant>& contestants = Edit().contestants;
    const auto player = std::ranges::find_if(contestants, &EventMode::Contestant::isPlayer);
    if (player != contestants.end()) MoveScore(*player, difference, victory);
    Edit().lastOpponent.reset();
    UpdateContestants();
}

void ArenaEventLevel::GenerateReward() {
    if (const auto* row = Settings().rating.GetLeaderboardReward(playerRank)) Edit().reward = row->reward;
}

void ArenaEventLevel::ClaimReward() {
    if (!State().reward) return;
    const RewardDefinition reward = *State().reward;
    Edit().reward = std::nullopt;
    RewardHelper::HandlePayload(reward, GameController(), nullptr, false);
}
