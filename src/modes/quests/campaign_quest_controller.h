// The campaign's quests, which feed the battle pass. Each pays experience or, once for every completed milestone, a
// lootbox of the furthest world. New ones come only while the pass can take more experience than they already promise.
#pragma once

#include "modes/quests/base_quest_controller.h"

class CampaignGameMode;
class UnitCard;
struct CampaignQuestSettings;

struct CampaignQuestControllerState : BaseQuestControllerState {
    DERIVED_RECORD(CampaignQuestControllerState, BaseQuestControllerState);
};

class CampaignQuestController : public BaseQuestController<CampaignQuestControllerState> {
public:
    static inline const std::string saveKey = RecordKey("CampaignQuestController");
    std::string PersistedFieldName() const override { return saveKey; }
    void HandleRemoteSettings(const QuestControllerRemoteSettingsData& settings) override;

    const CampaignQuestSettings& Settings() const;
    int MaxCampaignQuests() const;
    // Without the places that only the battle pass's perks open.
    int MaxActiveCampaignQuests() const;
    bool CampaignQuestSlotsFull() const { return ActiveQuestCount() >= MaxActiveCampaignQuests(); }
    void RemoveActiveCampaignQuestsAboveMaxAmount();

    bool CanAddQuest() const override;
    void GenerateQuest(QuestID id) override;
    bool TryCompleteQuest(QuestID id, Node* claimedFrom) override;

    // The tutorial puts in quests of its own, and the authored first ones follow them.
    void OverrideActiveQuests(std::vector<QuestState> states);
    bool IsTutorialQuestInProgress() const;
    // While a tutorial step holds the quests back, or lets only its first quest be claimed.
    bool IsTutorialBlocking(QuestID id) const;
    void StartQuestSystem();

    // `Invalid` and none for a world without a quest lootbox.
    LootboxID GetLootboxIdForWorldIndex(int worldIndex) const;
    std::optional<RewardDefinition> GetLootboxRewardDefinition(int worldIndex) const;
    std::optional<RewardDefinition> GetRewardDefinition(int worldIndex) const;
    int CalculateBattlePassExperienceInActiveQuests() const;
    // The remote rule that every quest but the tutorial's pays a lootbox.
    bool EveryQuestShouldGiveLootbox() const { return everyQuestShouldGiveLootbox; }

private:
    void OnInitialize() override;
    QuestType Type() const override { return QuestType::Campaign; }
    void SubscribeToProgressEvents() override;

    CampaignGameMode& Campaign() const;
    const QuestData* GetQuestDataForGeneratingQuest(QuestID id) const;
    int ExperienceIn(const RewardDefinition& reward) const;
    void TryEndTutorialQuests(bool wasInProgress);
    void HandleNotifications();

    void OnBattlePassPerkStateChanged();
    void OnBattleWon();
    void OnRoundReached(int round);
    void OnEnemyDefeated(const UnitCard& card);
    void OnPawnMerged(int starLevel);
    void OnCurrencyGained(std::int64_t amount);
    void Report(QuestProgress progress);

    QuestID lastCompletedQuestId = QuestID::Invalid;
    bool everyQuestShouldGiveLootbox = false;
};
