/*
 * Looks up which quests pay by rank and what each rank pays, and loads the authored rules.
 */
#include "modes/quests/quest_settings.h"

#include <algorithm>

#include "engine/records/data_file.h"

bool EventQuestSettings::DoesQuestGiveRankReward(QuestID id) const {
    return std::ranges::count(questsThatGiveRankRewards, id) > 0;
}

// The pointer leads into `rankRewards` and is valid only while that list is unchanged.
const RankReward* EventQuestSettings::GetRankReward(EventRankType rank) const {
    const auto entry = std::ranges::find(rankRewards, rank, &RankReward::type);
    return entry == rankRewards.end() ? nullptr : &*entry;
}

QuestSettings QuestSettings::Authored() {
    return LoadDataFile<QuestSettings>("quests/rules.json");
}
