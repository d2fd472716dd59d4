/*
 * Runs the arena as a game mode: it creates events, keeps their energy, rolls and rivals up to
 * date, and replaces a finished event with a new one. While the arena is being played,
 * HandleUpdate works on the loaded level. While another mode is played, it works from times that
 * RecalculateTimers reads out of the stored records. Changes are announced through events such as
 * onChangedEnergy, and flags such as canStartNewRoll and triedCompletingEvent keep an announcement
 * from repeating on every update.
 */
#include "modes/arena/event_game_mode.h"

#include <algorithm>
#include <stdexcept>

#include "battle/grid/dynamic_grid.h"
#include "battle/units/pawns_controller.h"
#include "battle/world/world_controller.h"
#include "engine/math/scalar.h"
#include "engine/time/device_time.h"
#include "game/analytics/game_analytics.h"
#include "game/notifications/game_notification_controller.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "modes/campaign/campaign_game_mode.h"
#include "modes/quests/event_quest_controller.h"
#include "modes/quests/quest_system.h"
#include "ui/pages/ui_page_controller.h"

void BuildArena(GameController& root) {
    Node& node = root.progression->GetNode().AddChild("Arena");
    auto& arena = node.Add<EventGameMode>();
    arena.arenaEventLevel = node.Add<ArenaEventLevel>();
    root.progression->eventGameMode = arena;
}

void EventGameMode::OnInitialize() {
    BaseGameMode::OnInitialize();
    // The listeners are added once here; the one on onCompletedEvent opens the page that
    // TryCompleteEvent asks for.
    contestantTimer.duration = Settings().contestantUpdateInterval;
    Level().Initialize(*this);
    onChangedEnergy.AddListener(this, &EventGameMode::UpdateEnergyAnalytics);
    onCompletedEvent.AddListener(this, [this] { UIPages().OpenEndOfEvent(); });
    // UpdateInactive needs these times from the start; if the arena is active, Deactivate works
    // them out later.
    if (!GameMode().EventActive()) RecalculateTimers();
    if (!IsModeUnlocked()) GameAnalytics().Properties().SetPlayerRank(std::nullopt);
}

// If the mode is disabled in the middle of the transition, the cooldown is lifted here so that it
// does not stay on.
void EventGameMode::OnDisabled() {
    if (showTransition.IsRunning() && GameController::Current() && IsRunning()) World().SetBattlePrepCooldown(false);
}

// Acts on resuming, so the rivals catch up on the sessions that began during the pause.
void EventGameMode::OnPause(bool paused) {
    if (!paused && ActiveLevel() && IsRunning() && IsBeingPlayed()) Level().UpdateContestants();
}

bool EventGameMode::IsBeingPlayed() const {
    return GameMode().EventActive() && ActiveLevel();
}

void EventGameMode::UpdateEnergyAnalytics() {
    if (IsBeingPlayed()) GameAnalytics().Properties().SetCurrentEventEnergy(Level().CurrentEnergy());
}

// Does nothing once the mode is unlocked. Otherwise both the settings and the campaign's own
// progress must allow it before the first event is created.
void EventGameMode::TryStartFirstEvent(int unlockedWorldIndex, int unlockedStageIndex) {
    if (IsModeUnlocked() || !Settings().CanUnlockEventMode(unlockedWorldIndex, unlockedStageIndex)) return;
    const CampaignGameMode& campaign = *GameMode().campaignGameMode;
    if (campaign.CurrentWorldIndex() < unlockedWorldIndex || !campaign.CanUnlockEventMode()) return;

    CreateEvent(LevelTypeId::Event_Arena, BaseGameController::CurrentTimeUtc());
    onModeUnlocked.Invoke();
    Edit().activeEvent = State().events.front().id;
}

// Gives the first slot that no running event holds, or None when all are taken.
LevelStateId EventGameMode::GetNextOpenEventSlot() const {
    for (const LevelStateId slot : LevelStateStatics::EventSlots) {
        if (std::ranges::count(State().events, slot, &ActiveEvent::id) == 0) return slot;
    }
    return LevelStateId::None;
}

void EventGameMode::CheckLoadParameter(const WorldLoadParameter& parameter) const {
    if (!LevelStateStatics::IsValidEventSlot(parameter.stateId)) {
        throw std::invalid_argument(Format("parameter: {0} is not a LevelStateId of the arena", parameter.stateId));
    }
    if (parameter.typeId != LevelTypeId::Event_Arena) {
        throw std::out_of_range(Format("type: {0} is not a kind of event", parameter.typeId));
    }
}

void EventGameMode::CreateEvent(LevelTypeId type, DateTime start) {
    const LevelStateId slot = GetNextOpenEventSlot();
    // Checked before anything is stored, so a bad slot throws and leaves the list of events and
    // totalStarted as they were.
    CheckLoadParameter({type, slot});
    // Uses the count before it is raised, so the first event asks for the length at 0.
    const TimeSpan length = Settings().GetEventLength(State().totalStarted);
    Level().Create({slot, start, length, Settings().world.aiSettings});
    // Keeps the earliest end, which UpdateInactive watches while another mode is played.
    unseenEndTime = std::min(unseenEndTime, start.ClampedPlus(length));
    Edit().events.push_back({slot, type});
    Edit().totalStarted = Math::SaturatingAdd(State().totalStarted, 1);
}

void EventGameMode::Activate() {
    // Cleared so that UpdateActive announces an available roll afresh.
    canStartNewRoll = false;
    BaseGameMode::Activate();
    if (IsActive() && !IsCompleted() && Level().HasRollsLeft()) RollHeroes();
    Level().UpdateContestants();
}

void EventGameMode::Deactivate() {
    BaseGameMode::Deactivate();
    // From here on UpdateInactive takes over, and it relies on these times.
    RecalculateTimers();
}

void EventGameMode::OnNewLevelStateCreated() {
    BaseGameMode::OnNewLevelStateCreated();
    // A new event starts with full energy.
    Level().SetCurrentEnergy(Level().MaxEnergy());
    onChangedEnergy.Invoke();
}

void EventGameMode::OnLevelStateLoaded() {
    BaseGameMode::OnLevelStateLoaded();
    World().grid->GenerateWorldGrid();
    // Also when the event is over: until its quests are claimed it stays open, and a challenge can still be fought
    // with the saved team, which must then stand on the board. Completing the event clears it.
    World().pawns->LoadPawnsData(Level().ActiveUnits(), Level().BenchedUnits());
}

// Brings a saved run back to a step that is still possible: without rolls left, or with the event
// completed, it returns to the menu, and an interrupted choice of pawn is rolled again. A saved
// setup step with rolls left stays as it is.
void EventGameMode::PostLoad() {
    const RunState saved = GameMode().RunState();
    if (saved == RunState::Event_EditSetup || saved == RunState::ChoosingPawn) {
        if (!Level().HasRollsLeft() || IsCompleted()) {
            GameMode().SetRunState(RunState::Menu);
        } else if (saved == RunState::ChoosingPawn) {
            RollHeroes();
        }
    }
    TryEndBattle();
    BaseGameMode::PostLoad();
}

void EventGameMode::HandleUpdate() {
    if (GameMode().EventActive()) {
        UpdateActive();
    } else if (IsRunning()) {
        UpdateInactive();
    }
}

void EventGameMode::UpdateActive() {
    if (buttonTimer.IsDone()) buttonTimer.Stop();
    if (!ActiveLevel()) return;
    if (Level().RecalculateEnergy()) onChangedEnergy.Invoke();
    // Whatever step the run is at, the rivals play up to the end once it has passed: the event is then seen over, and
    // its reward is taken from its final board.
    if (ArenaEventLevel::AwaitsFinalBoard(Level().State(), BaseGameController::CurrentTimeUtc())) UpdateContestants();

    // Completing replaces the level and the board, which a roll or a challenge still needs.
    if (GameMode().IsInMenu() && IsCompleted() && !triedCompletingEvent) TryCompleteEvent();
    // canStartNewRoll works as a latch, so a roll is announced once and not on every update.
    if (!canStartNewRoll && Level().CanStartNewRoll()) AnnounceRoll(true);
    if (contestantTimer.IsDone() && GameMode().IsInMenu()) UpdateContestants();
}

void EventGameMode::UpdateInactive() {
    const DateTime now = BaseGameController::CurrentTimeUtc();
    // An event that ends while another mode is played has its final board played there, so that it stays over.
    if (unseenEndTime <= now) {
        // Disarms the check, so the ended events are played out once; CreateEvent or
        // RecalculateTimers arms it again.
        unseenEndTime = DateTime::MaxValue();
        for (const ActiveEvent& event : State().events) Level().PlayOutEndedEvent(event.id);
    }
    if (!canStartNewRoll && nextRollTime < now) AnnounceRoll(true);
    if (!didReachFullEnergy && fullEnergyTime < now) {
        didReachFullEnergy = true;
        onChangedEnergy.Invoke();
    }
}

void EventGameMode::AnnounceRoll(bool isAvailable) {
    canStartNewRoll = isAvailable;
    onCanStartNewRoll.Invoke();
}

void EventGameMode::UpdateContestants() {
    // The rank is kept from before the update, so that onPlayerRankChanged fires only on a real
    // change.
    const int place = Level().PlayerRank();
    Level().UpdateContestants();
    // Every update from here restarts the wait, including one forced by the end of the event.
    contestantTimer.Start();
    onUpdatedContestants.Invoke();
    if (place != Level().PlayerRank()) onPlayerRankChanged.Invoke();
}

// Without a loaded level the answer comes from the stored times; with no event at all
// fullEnergyTime is the last date, so the answer is false.
bool EventGameMode::HasMaxEnergy() const {
    return IsBeingPlayed() ? Level().HasEnergy(Level().MaxEnergy())
                           : fullEnergyTime <= BaseGameController::CurrentTimeUtc();
}

bool EventGameMode::CanStartNewRoll() const {
    return IsBeingPlayed() ? Level().CanStartNewRoll() : nextRollTime <= BaseGameController::CurrentTimeUtc();
}

// False means that nothing was spent and no listener was told.
bool EventGameMode::ConsumeEnergy(int amount) {
    if (!ActiveLevel() || !Level().ConsumeEnergy(amount)) return false;
    onChangedEnergy.Invoke();
    return true;
}

bool EventGameMode::GainEnergy(int amount) {
    if (!ActiveLevel() || !Level().GainEnergy(amount)) return false;
    onChangedEnergy.Invoke();
    return true;
}

// From the stored records, since no level need be loaded.
void EventGameMode::RecalculateTimers() {
    canStartNewRoll = false;
    didReachFullEnergy = true;
    // The last possible date stands for "not expected", and each event can then only bring a time
    // forward.
    nextRollTime = fullEnergyTime = unseenEndTime = DateTime::MaxValue();

    for (const ActiveEvent& event : State().events) {
        const std::optional<ArenaEventLevelState> stored = Level().LoadStateData(event.id);
        if (!stored) continue;
        if (!ArenaEventLevel::IsSeenOver(*stored)) unseenEndTime = std::min(unseenEndTime, stored->endTime);

        const int missing = Settings().remotableSettings.energy->maxEnergy - stored->currentEnergy;
        if (missing > 0) {
            // A remote interval may be centuries long: the wait then ends at the last date there is.
            const std::int64_t interval = Settings().RechargeInterval().Ticks();
            // Dividing the room by the interval tests for overflow without multiplying. With 4
            // energy missing at 10 minutes each, the result is 40 minutes after the last recharge.
            const std::int64_t room = DateTime::MaxValue().Ticks() - stored->lastEnergyRecharge.Ticks();
            const DateTime full = missing > room / interval ? DateTime::MaxValue()
                                                            : stored->lastEnergyRecharge + TimeSpan(interval * missing);
            fullEnergyTime = std::min(fullEnergyTime, full);
            didReachFullEnergy = false;
        } else {
            fullEnergyTime = BaseGameController::CurrentTimeUtc();
        }
        // An event without any completed roll can roll at once, whatever its lastRoll says.
        const DateTime nextRoll = stored->lastRoll.ClampedPlus(Settings().GetRollInterval(stored->rollsCompleted));
        nextRollTime =
            stored->rollsCompleted == 0 ? BaseGameController::CurrentTimeUtc() : std::min(nextRollTime, nextRoll);
    }
}

void EventGameMode::HandleNotifications() {
    RecalculateTimers();
    const auto remind = [this](NotificationType type, DateTime time) {
        // Skips times that are not expected or have already passed. The stored times are in UTC,
        // while the reminder is scheduled in the device's local time.
        if (time == DateTime::MaxValue() || time <= BaseGameController::CurrentTimeUtc()) return;
        Notifications().ScheduleNotification(type, DeviceTime::ToLocal(time));
    };
    if (!didReachFullEnergy) remind(NotificationType::ArenaEnergyFull, fullEnergyTime);
    remind(NotificationType::ArenaCharacterRoll, nextRollTime);
}

void EventGameMode::TryCompleteEvent() {
    // Unclaimed quests hold the event open; the next update in the menu tries again.
    if (Quests().Event().HasQuestsToClaim()) return;
    if (!Level().DidGenerateReward()) Level().GenerateReward();
    // Without a reward there is nothing to show, so the event is completed at once.
    if (!Level().Reward()) {
        CompleteEvent();
        return;
    }
    // Set before the listeners run: CompleteEvent clears it, and setting it afterwards would undo
    // that and block the next event's completion.
    triedCompletingEvent = true;
    onCompletedEvent.Invoke();
}

ActiveEvent EventGameMode::GetActiveEvent() {
    // Falls back to the first event when none is chosen, and at() throws if there is none. The
    // result is a copy, which CompleteEvent still uses after erasing the entry.
    if (State().activeEvent == LevelStateId::None) Edit().activeEvent = State().events.at(0).id;
    const auto event = std::ranges::find(State().events, State().activeEvent, &ActiveEvent::id);
    if (event == State().events.end()) throw std::out_of_range(Format("There is no event in {0}", State().activeEvent));
    return *event;
}

// Reads the ended event's figures from the loaded level, so it must run before CompleteEvent loads
// the new one.
void EventGameMode::ReportEventCompleted() const {
    GameEvents::ArenaResult result;
    result.playerRating = Level().CurrentRating();
    result.charactersRolled = Level().RollsCompleted();
    result.questsCompleted = Quests().Event().CompleteQuestCount();
    result.totalBattles = Level().BattlesPlayed();
    result.battlesWon = Level().BattlesWon();
    result.battlesLost = Level().BattlesLost();
    result.eventId = LevelTypeId::Event_Arena;
    result.playerRank = Level().PlayerRank();
    GameAnalytics().Events().SendEventCompletedEvent(result);
    GameAnalytics().Properties().SetEventCharactersRolled(0);
}

void EventGameMode::CompleteEvent() {
    const ActiveEvent ended = GetActiveEvent();
    Level().ClaimReward();
    triedCompletingEvent = false;
    Edit().totalCompleted = Math::SaturatingAdd(State().totalCompleted, 1);
    ReportEventCompleted();

    // Frees the slot before CreateEvent looks for one. LoadLevel below uses ended.id, which relies
    // on the new event taking that same slot, as it does when the slots before it are occupied.
    std::erase_if(Edit().events, [&](const ActiveEvent& event) { return event.id == ended.id; });
    World().pawns->DestroyPawns();
    ClearSelectPawnOptions();

    CreateEvent(ended.type, BaseGameController::CurrentTimeUtc());
    Level().LoadLevel(ended.id);

    // Raised last, so that listeners read the new level and not the ended one.
    onEventCompleted.Invoke();
    onChangedEnergy.Invoke();
    OnChangedRating.Invoke(false);
    onPlayerRankChanged.Invoke();
    onUpdatedContestants.Invoke();
}
