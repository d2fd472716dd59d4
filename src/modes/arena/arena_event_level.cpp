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

bool ArenaEventLevel::IsSeenOver(const EventLevelState& event) {
    // The rivals are checked all at once: an event whose every rival was checked at or after its end, or that has
    // been paid out, has been seen over, and its final board is played.
    bool checkedOver = false;
    for (const EventMode::Contestant& contestant : event.contestants) {
        if (contestant.isPlayer) continue;
        checkedOver = contestant.lastCheck >= event.endTime;
        if (!checkedOver) break;
    }
    return event.reward || checkedOver;
}

bool ArenaEventLevel::AwaitsFinalBoard(const EventLevelState& event, DateTime now) {
    return event.startTime <= now && event.endTime <= now && !IsSeenOver(event) &&
           !std::ranges::all_of(event.contestants, &EventMode::Contestant::isPlayer);
}

bool ArenaEventLevel::BringBackFutureTimes(EventLevelState& event, DateTime now) {
    using StoredTime::BackTo;
    bool moved = false;
    // An event keeps the start and end it was made with: a clock set back to before its start shows it as it stands,
    // and it runs to its own end, as it would have on a steady clock. The rivals' planned days stay with it.
    // The largest start means that no event was made.
    if (event.startTime != DateTime::MaxValue()) {
        // A rival's days begin with the event, and are caught up one by one: days planned from before it, as a damaged
        // record may hold, would take minutes of play at the next update.
        for (EventMode::Contestant& contestant : event.contestants) {
            if (contestant.isPlayer || contestant.nextSessionStart >= event.startTime) continue;
            contestant.nextSessionStart = event.startTime;
            moved = true;
        }
    }
    for (DateTime* last : {&event.lastRoll, &event.lastHardCurrencyRoll, &event.lastEnergyRecharge}) {
        if (StoredTime::BringBack(*last, now, BackTo::Now) != TimeSpan::Zero()) moved = true;
    }
    // The sessions a rival has not played all lie after the point it was checked up to, so it plays them once the
    // clock passes them again. An event seen over keeps its rivals checked up to its end, and so stays over, with its
    // board and its reward.
    const DateTime checkedUpTo = IsSeenOver(event) ? std::max(now, event.endTime) : now;
    for (EventMode::Contestant& contestant : event.contestants) {
        if (StoredTime::BringBack(contestant.lastCheck, checkedUpTo, BackTo::Now) != TimeSpan::Zero()) moved = true;
    }
    return moved;
}

std::optional<ArenaEventLevelState> ArenaEventLevel::LoadStateData(LevelStateId slot) const {
    auto stored = SaveGame().GetObject<std::optional<ArenaEventLevelState>>(SaveKey(slot));
    if (stored) BringBackFutureTimes(*stored, BaseGameController::CurrentTimeUtc());
    return stored;
}

bool ArenaEventLevel::PlayOutEndedEvent(LevelStateId slot) {
    const std::optional<ArenaEventLevelState> stored = LoadStateData(slot);
    if (!stored || !AwaitsFinalBoard(*stored, BaseGameController::CurrentTimeUtc())) return false;
    SaveLevel(); // what the level holds is written before the slot is read
    LoadLevel(slot);
    UpdateContestants();
    SaveLevel();
    return true;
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
    Edit().lastEnergyRecharge = State().lastEnergyRecharge.ClampedPlus(TimeSpan::FromSeconds(seconds));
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
