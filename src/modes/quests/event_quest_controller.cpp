/*
 * Runs the quests of the arena event, from an empty record at the start to the wipe when the event
 * completes. A draw reads the player's rating and rank at that moment and fixes both goal and
 * reward from them. The arena's events become reports that reach `UpdateQuests` only while an
 * event is active. Claiming takes the quest from the list and then pays it.
 */
#include "modes/quests/event_quest_controller.h"

#include <algorithm>

#include "engine/format/format.h"
#include "game/analytics/game_analytics.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/game_settings.h"
#include "modes/arena/event_game_mode.h"
#include "modes/quests/quest_settings.h"

std::string EventQuestController::GetSaveName(WorldLoadParameter parameter) {
    return Format("{0}{1}QuestController", parameter.stateId, parameter.typeId);
}

// Dirty from the start, or the last event's quests would come back with a restart.
void EventQuestController::InitializeData() {
    // Replacing the whole record also sets the count of completed quests back to 0.
    EventQuestControllerState fresh;
    fresh.worldLoadParameter = EventWorld();
    SetState(std::move(fresh));
}

const EventQuestSettings& EventQuestController::Settings() const {
    return GameSettings().quest->eventQuest;
}

int EventQuestController::MaxCampaignQuests() const {
    return Settings().maxNumberOfQuests;
}

bool EventQuestController::HasQuestsToClaim() const {
    return std::ranges::any_of(ActiveQuests(), &QuestState::CanComplete);
}

EventQuestController::Standing EventQuestController::CurrentStanding() const {
    const ArenaEventLevel& level = GameMode().eventGameMode->Level();
    return {level.CurrentRating(), level.CurrentRank()};
}

// A completed event draws no more quests, but those already held can still be claimed, as
// `TryCompleteQuest` does not ask about the event.
bool EventQuestController::CanAddQuest() const {
    return GameMode().EventActive() && !GameMode().eventGameMode->IsCompleted() && !CampaignQuestSlotsFull();
}

const QuestData* EventQuestController::GetQuestDataForGeneratingQuest(QuestID id) const {
    if (id != QuestID::Invalid) return GetAvailableQuestData(id);
    // Unlike in the campaign, the quest claimed last is not left out.
    return GetRandomQuestData([this](const QuestData& data) { return CanBeDrawn(data.questID); });
}

void EventQuestController::GenerateQuest(QuestID id) {
    const QuestData* data = GetQuestDataForGeneratingQuest(id);
    if (!data) return;
    const auto [rating, rank] = CurrentStanding();
    // The reward goes by the drawn entry's id, because `id` is still `Invalid` for a random draw.
    AddQuest(data->GetInitialEventQuestState(rating, GetRewardDefinition(data->questID, Settings(), rank)));
}

// The plain lootbox is paid in two cases: the quest is not listed for rank rewards, or the rank
// has no entry of its own.
RewardDefinition EventQuestController::GetRewardDefinition(QuestID id, const EventQuestSettings& settings,
                                                           EventRankType rank) {
    const RankReward* entry = settings.DoesQuestGiveRankReward(id) ? settings.GetRankReward(rank) : nullptr;
    return entry ? entry->reward : RewardDefinition(settings.lootboxForNonRankRewards, 1);
}

bool EventQuestController::TryCompleteQuest(QuestID id, Node* claimedFrom) {
    const std::optional<QuestState> quest = TakeFinishedQuest(id);
    if (!quest) return false;
    PayQuest(*quest, claimedFrom);
    GameAnalytics().Properties().SetEventQuestsCompleted(CompleteQuestCount());
    return true;
}

void EventQuestController::SubscribeToProgressEvents() {
    EventGameMode& arena = *GameMode().eventGameMode;
    arena.onEventCompleted.AddListener(this, &EventQuestController::OnEventStateChanged);
    arena.onBattleWon.AddListener(this, &EventQuestController::OnBattleWon);
    arena.onChallengePlayer.AddListener(this, &EventQuestController::OnChallengePlayer);
    // The flag is dropped because the handler reads the new rating itself.
    arena.OnChangedRating.AddListener(this, [this](bool) { OnChangedRating(); });
}

void EventQuestController::OnEventStateChanged() {
    // Unclaimed quests are lost here. Listeners are told afterwards, so they already see the empty
    // list.
    InitializeData();
    onActiveQuestsChanged.Invoke();
}

void EventQuestController::OnBattleWon() {
    Report({.type = QuestProgressType::EventBattleWon});
}

void EventQuestController::OnChallengePlayer() {
    Report({.type = QuestProgressType::Arena_PlayerChallenged});
}

void EventQuestController::OnChangedRating() {
    // Reports the whole rating and not the change, in line with the progress a rating quest starts
    // from: going from 1200 to 1230 reports 1230.
    Report({.type = QuestProgressType::EventRatingModified, .progressAmount = CurrentStanding().rating});
}

void EventQuestController::Report(const QuestProgress& progress) {
    // The world keeps its default, since no arena quest compares it.
    if (GameMode().EventActive()) UpdateQuests(progress);
}
