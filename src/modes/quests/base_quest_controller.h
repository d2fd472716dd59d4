// What the campaign's and the arena's quests share: a few active quests, drawn from a catalogue whenever a place is
// free, that count reports of play until the player claims them. A controller derives from `BaseQuestController` with
// its own record.
#pragma once

#include <functional>
#include <optional>

#include "game/root/persisted_game_behaviour.h"
#include "modes/quests/quest_data.h"

struct QuestControllerRemoteSettingsData;

struct BaseQuestControllerState {
    std::vector<QuestState> activeQuests;
    int completedQuestsCount = 0;

    RECORD(BaseQuestControllerState, activeQuests, completedQuestsCount);
};

// The part that does not depend on the record's type.
class QuestControllerBase : public PersistedGameBehaviourBase {
public:
    using QuestSearchFunction = std::function<bool(const QuestData&)>;

    // Adds at most one quest.
    void HandleUpdate() override;
    virtual void HandleRemoteSettings(const QuestControllerRemoteSettingsData& settings);

    // The list changes with every new or claimed quest, so keep an id and never a pointer into it.
    const std::vector<QuestState>& ActiveQuests() const { return Shared().activeQuests; }
    const QuestState* GetQuestState(QuestID id) const;
    bool IsQuestActive(QuestID id) const { return GetQuestState(id) != nullptr; }
    int CompleteQuestCount() const { return Shared().completedQuestsCount; }
    void SetCompleteQuestCount(int value) { Edit().completedQuestsCount = value; }

    // None when the catalogue has no such entry.
    const QuestData* GetAvailableQuestData(QuestID id) const;
    const QuestData* GetRandomQuestData(const QuestSearchFunction& search) const;

    virtual bool CanAddQuest() const = 0;
    // A random one for `Invalid`.
    virtual void GenerateQuest(QuestID id) = 0;
    void UpdateQuests(const QuestProgress& progress);
    // The reward's particles fly from `claimedFrom`, if there is one.
    virtual bool TryCompleteQuest(QuestID id, Node* claimedFrom) = 0;

    void FilterOutRemovedQuestTypes();
    void CheatCompleteQuests();

    // Not raised for progress.
    Event<> onActiveQuestsChanged;

    // The catalogue. Set by the scene.
    std::vector<QuestData> quests;

protected:
    void OnInitialize() override;

    virtual QuestType Type() const = 0;
    virtual void SubscribeToProgressEvents() = 0;

    BaseQuestControllerState& Edit();
    int ActiveQuestCount() const { return static_cast<int>(ActiveQuests().size()); }
    bool CanBeDrawn(QuestID id) const;
    void AddQuest(QuestState quest);

    // A claim is these two. The quest leaves the list first, because paying can report progress.
    std::optional<QuestState> TakeFinishedQuest(QuestID id);
    void PayQuest(const QuestState& quest, Node* claimedFrom);

private:
    virtual const BaseQuestControllerState& Shared() const = 0;
};

template <std::derived_from<BaseQuestControllerState> TState>
class BaseQuestController : public PersistedGameBehaviour<TState, QuestControllerBase> {
private:
    const BaseQuestControllerState& Shared() const final { return this->State(); }
};
