// The remote record that tunes the quests' goals. Its default is the one home of those numbers.
#pragma once

#include "framework/time/time_span_serializable.h"
#include "modes/quests/quest_data.h"
#include "services/remote/remote_config.h"

struct QuestRemoteDifficulty {
    QuestID quest = QuestID::Invalid;
    QuestType type = QuestType::None;
    int baseAmount = 10;
    float difficultyMultiplier = 0.25f;
    bool givesLootbox = false;

    RECORD(QuestRemoteDifficulty, quest, type, baseAmount, difficultyMultiplier, givesLootbox);
};

struct QuestControllerRemoteSettingsData {
    TimeSpanSerializable timeSpan; // only the sanity check reads it
    std::vector<QuestRemoteDifficulty> difficulty;
    bool everyCampaignQuestShouldGiveLootbox = false;

    RECORD(QuestControllerRemoteSettingsData, timeSpan, difficulty, everyCampaignQuestShouldGiveLootbox);
};

struct QuestControllerRemoteConfigData : IRemoteConfig {
    QuestControllerRemoteSettingsData remoteSettings;

    RECORD(QuestControllerRemoteConfigData, remoteSettings);

    std::string FieldName() const override { return "questController_settings"; }
    bool SanityCheck() const override { return remoteSettings.timeSpan.ticks > 0; }
};

using QuestControllerRemoteSettings = BaseRemoteConfig<QuestControllerRemoteConfigData>;
