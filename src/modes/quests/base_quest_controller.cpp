/*
 * Carries quests from being drawn, through progress, to being paid. `quests` holds what can be
 * drawn, while the active quests live in the saved record with their own goal, progress and
 * reward. Progress events reach `UpdateQuests`, which advances the unfinished quests they concern.
 * Claiming takes two steps: `TakeFinishedQuest` removes the quest from the record and hands it
 * out, then `PayQuest` pays it and tells the listeners.
 */
#include "modes/quests/base_quest_controller.h"

#include <algorithm>
#include <limits>

#include "economy/rewards/reward_helper.h"
#include "framework/extensions/random_extensions.h"
#include "game/analytics/game_analytics.h"
#include "modes/quests/quest_remote_settings.h"
#include "modes/quests/quest_system.h"

namespace {

void SetProgress(QuestState& quest, const QuestProgress& progress) {
    // Replaces the old value, so progress can also fall, though not below zero.
    quest.progress = std::max(progress.progressAmount, 0);
}

void IncreaseProgress(QuestState& quest, const QuestProgress& progress) {
    // Added in 64 bits and then capped, since 2147483000 + 1000 would overflow an int. The quest
    // stays at 2147483647 instead.
    const std::int64_t sum = std::int64_t{quest.progress} + progress.progressAmount;
    quest.progress = static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max()));
}

// These say where the player stands, and the others what has just been added.
bool ReportsStanding(QuestProgressType type) {
    return type == QuestProgressType::EventRatingModified || type == QuestProgressType::RoundReached;
}

GameEvents::Quest DescribeQuest(const QuestState& quest, QuestType type) {
    return {.id = quest.questID,
            .type = type,
            .goal = quest.goal,
            .targetWorld = quest.targetWorld,
            .unitType = quest.unitType};
}

} // namespace

void QuestControllerBase::OnInitialize() {
    PersistedGameBehaviourBase::OnInitialize();
    SubscribeToProgressEvents();
}

void QuestControllerBase::HandleUpdate() {
    // Calls for a quest at most once per update, so several open places are not filled in a single
    // call.
    if (CanAddQuest()) GenerateQuest(QuestID::Invalid);
}

void QuestControllerBase::HandleRemoteSettings(const QuestControllerRemoteSettingsData& settings) {
    for (const QuestRemoteDifficulty& row : settings.difficulty) {
        const auto data = std::ranges::find(quests, row.quest, &QuestData::questID);
        // Rows for another quest type or an unknown quest are skipped. The rest change only
        // `quests`; an active quest keeps the goal and reward in its own state.
        if (row.type != Type() || data == quests.end()) continue;
        data->difficultyMultiplier = row.difficultyMultiplier;
        data->givesLootbox = row.givesLootbox;
        data->questAmount = row.baseAmount;
    }
}

BaseQuestControllerState& QuestControllerBase::Edit() {
    SetDirty();
    return const_cast<BaseQuestControllerState&>(Shared());
}

const QuestState* QuestControllerBase::GetQuestState(QuestID id) const {
    // The pointer leads into the active list, so it must not be kept across a call that adds or
    // removes quests.
    const auto quest = std::ranges::find(ActiveQuests(), id, &QuestState::questID);
    return quest == ActiveQuests().end() ? nullptr : &*quest;
}

const QuestData* QuestControllerBase::GetAvailableQuestData(QuestID id) const {
    const auto data = std::ranges::find(quests, id, &QuestData::questID);
    return data == quests.end() ? nullptr : &*data;
}

const QuestData* QuestControllerBase::GetRandomQuestData(const QuestSearchFunction& search) const {
    // Gathers all matches before drawing, so that the draw is made among accepted quests alone and
    // null means that none matched.
    std::vector<const QuestData*> accepted;
    for (const QuestData& data : quests) {
        if (search(data)) accepted.push_back(&data);
    }
    return accepted.empty() ? nullptr : RandomExtensions::GetRandom(accepted);
}

bool QuestControllerBase::CanBeDrawn(QuestID id) const {
    return !IsQuestActive(id) && !Quests().IsRemovedQuestID(id);
}

void QuestControllerBase::AddQuest(QuestState quest) {
    // Described before the next line moves the quest away and leaves its fields unreliable.
    GameAnalytics().Events().SendQuestStartedEvent(DescribeQuest(quest, Type()));
    Edit().activeQuests.push_back(std::move(quest));
    onActiveQuestsChanged.Invoke();
}

void QuestControllerBase::UpdateQuests(const QuestProgress& progress) {
    for (int index = 0; index < ActiveQuestCount(); ++index) {
        const QuestState& quest = ActiveQuests()[index];
        // A finished quest is left alone, so a later drop in rating cannot undo it.
        if (quest.CanComplete()) continue;

        const QuestData* data = GetAvailableQuestData(quest.questID);
        if (!data) {
            DevLog::LogWarning("", "QuestData with id {0} was not found.", quest.questID);
        } else if (data->TracksProgress(progress, quest)) {
            // From a progress of 3, a `RoundReached` of 5 gives 5, while an amount of 5 of an
            // added kind gives 8.
            const auto count = ReportsStanding(progress.type) ? SetProgress : IncreaseProgress;
            // `Edit` is called only once a quest is known to be concerned, so unrelated events do
            // not mark the record as changed.
            count(Edit().activeQuests[index], progress);
        }
    }
}

std::optional<QuestState> QuestControllerBase::TakeFinishedQuest(QuestID id) {
    const auto place = std::ranges::find(ActiveQuests(), id, &QuestState::questID);
    if (place == ActiveQuests().end() || !place->CanComplete()) return std::nullopt;
    // Copied first, because erasing destroys the element. Once it is gone, a second claim finds no
    // such quest and gets nothing.
    QuestState quest = *place;
    Edit().activeQuests.erase(place);
    return quest;
}

void QuestControllerBase::PayQuest(const QuestState& quest, Node* claimedFrom) {
    RewardHelper::HandlePayload(quest.reward, GameController(), claimedFrom, false);
    // Listeners run before the completed count rises, so during this call they still read the old
    // number.
    onActiveQuestsChanged.Invoke();
    GameAnalytics().Events().SendQuestCompletedEvent(DescribeQuest(quest, Type()));
    SetCompleteQuestCount(CompleteQuestCount() + 1);
}

void QuestControllerBase::FilterOutRemovedQuestTypes() {
    const auto isRemoved = [this](const QuestState& quest) { return Quests().IsRemovedQuestID(quest.questID); };
    while (true) {
        // The search starts afresh after each removal, since erasing invalidates the iterator and
        // a listener may have changed the list. Listeners are called once for each quest removed.
        const auto quest = std::ranges::find_if(ActiveQuests(), isRemoved);
        if (quest == ActiveQuests().end()) return;
        Edit().activeQuests.erase(quest);
        onActiveQuestsChanged.Invoke();
    }
}

void QuestControllerBase::CheatCompleteQuests() {
    // Only fills the progress: it pays nothing and raises no event, so the quests remain in the
    // list to be claimed.
    for (QuestState& quest : Edit().activeQuests) quest.progress = quest.goal;
}
