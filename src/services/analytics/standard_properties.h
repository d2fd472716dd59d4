// The user properties that every game of the framework sets, and the saved counters behind them.
#pragma once

#include "engine/time/date_time.h"
#include "framework/storage/save_game_handler.h"

class AnalyticsService;

// The times are UTC.
struct PropertiesSaveData {
    int LaunchCount = 0;
    DateTime SessionStart;
    DateTime FirstSeen;
    DateTime LastSeen;
    double SecondsPlayed = 0;
    int NextLoggedMinute = 0;
    std::uint32_t RvCount = 0; // rewarded videos
    RECORD(PropertiesSaveData, LaunchCount, SessionStart, FirstSeen, LastSeen, SecondsPlayed, NextLoggedMinute,
           RvCount);
};

class StandardProperties : public PropertiesSaveData, public SaveGameHandler<PropertiesSaveData> {
public:
    static constexpr const char* START_APP_VERSION = "Start_Version";
    static constexpr const char* SEGMENT = "Segment";
    static constexpr const char* RV_COUNT = "RV_Count";

    explicit StandardProperties(AnalyticsService& service) : service(service) {}

    void SetStartAppVersion(const std::string& appVersion);
    void SetSegment(const std::string& segment);
    // Leaves RvCount as it is.
    void SetRVCount(std::uint32_t rvCount);

    // Begins a new session when three minutes have passed since LastSeen.
    void CheckSession();
    bool IsFirstSession() const { return isFirstSession; }

    int SaveVersion() const override { return 2; }
    void OnNewGameData() override;
    std::optional<std::string> GetSaveGameData() override;
    void LoadGameData(int version, const std::string& loadedData) override;
    void RegisterToSavegameHandler(const std::string& key) override;

private:
    PropertiesSaveData ReadGameData(int version, const std::string& data) const override;
    PropertiesSaveData& Saved() { return *this; }

    AnalyticsService& service;
    bool isFirstSession = true;
};
