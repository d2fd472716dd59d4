// The analytics record of older saves. Only the save upgrade that moves it into the analytics service reads it.
#pragma once

#include "engine/records/record.h"
#include "engine/time/date_time.h"
#include "game/root/persisted_game_behaviour.h"

struct AnalyticsSaveData {
    int launchCount = 0;
    DateTime sessionStart;
    DateTime firstSeen;
    DateTime lastSeen;
    double secondsPlayed = 0;
    int nextLoggedMinute = 0;
    int numLootboxesOpened = 0;

    RECORD(AnalyticsSaveData, launchCount, sessionStart, firstSeen, lastSeen, secondsPlayed, nextLoggedMinute,
           numLootboxesOpened);
};

class OldAnalyticsData : public PersistedGameBehaviour<AnalyticsSaveData> {
public:
    static constexpr const char* SAVE_Analytics = "AnalyticData";

    static inline const std::string saveKey = RecordKey(SAVE_Analytics);

    std::string PersistedFieldName() const override { return saveKey; }
};
