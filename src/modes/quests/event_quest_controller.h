// The arena's quests. Each event begins with none, and a quest's reward is fixed by the player's rank as it is drawn.
#pragma once

#include "modes/framework/world_data.h"
#include "modes/quests/base_quest_controller.h"

struct EventQuestSettings;

struct EventQuestControllerState : BaseQuestControllerState {
    WorldLoadParameter worldLoadParameter;

    DERIVED_RECORD(EventQuestControllerState, BaseQuestControllerState, worldLoadParameter);
};

class EventQuestController : public BaseQuestController<EventQuestControllerState> {
public:
    static std::string GetSaveName(WorldLoadParameter parameter);
    std::string PersistedFieldName() const override { return saveKey; }

    const EventQuestSettings& Settings() const;
    int MaxCampaignQuests() const;
    bool CampaignQuestSlotsFull() const { return ActiveQuestCount() >= MaxCampaignQuests(); }

    // An event that has ended waits until this is false.
    bool HasQuestsToClaim() const;

    bool CanAddQuest() const override;
    void GenerateQuest(QuestID id) override;
    bool TryCompleteQuest(QuestID id, Node* claimedFrom) override;
    static RewardDefinition GetRewardDefinition(QuestID id, const EventQuestSettings& settings, EventRankType rank);

    // What the arena announces.
    void OnEventStateChanged();
    void OnBattleWon();
    void OnChallengePlayer();
    void OnChangedRating();

private:
    // Where the player stands in the running event.
    struct Standing {
        int rating = 0;
        EventRankType rank = EventRankType::None;
    };

    void InitializeData() override;
    QuestType Type() const override { return QuestType::Event; }
    void SubscribeToProgressEvents() override;

    // Every event is played in the same slot.
    static WorldLoadParameter EventWorld() { return {LevelTypeId::Event_Arena, LevelStateId::Event_Slot0}; }
    static inline const std::string saveKey = RecordKey(GetSaveName(EventWorld()));
    Standing CurrentStanding() const;
    const QuestData* GetQuestDataForGeneratingQuest(QuestID id) const;
    void Report(const QuestProgress& progress);
};
