// The authored rules of the campaign's and the arena's quests.
#pragma once

#include "modes/quests/quest_data.h"

struct CampaignQuestSettings {
    std::vector<QuestID> questsOnStart; // the first ones after the tutorial's
    int maxNumberOfQuests = 3;

    RECORD(CampaignQuestSettings, questsOnStart, maxNumberOfQuests);
};

struct EventQuestSettings {
    std::vector<RankReward> rankRewards;
    int maxNumberOfQuests = 3;
    std::vector<QuestID> questsThatGiveRankRewards;
    LootboxID lootboxForNonRankRewards = LootboxID::Event_small;

    RECORD(EventQuestSettings, rankRewards, maxNumberOfQuests, questsThatGiveRankRewards, lootboxForNonRankRewards);

    bool DoesQuestGiveRankReward(QuestID id) const;

    // None for a rank without an entry.
    const RankReward* GetRankReward(EventRankType rank) const;
};

struct QuestSettings {
    CampaignQuestSettings campaignQuest;
    EventQuestSettings eventQuest;
    std::vector<QuestID> removedQuestIDs; // no longer offered or shown

    RECORD(QuestSettings, campaignQuest, eventQuest, removedQuestIDs);

    static QuestSettings Authored();
};
