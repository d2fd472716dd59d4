// Loads one rewarded ad, trying again at once after each failure until its attempts or its time run out.
#pragma once

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/records/record.h"

class IAdPlatform;

NAMED_ENUM(AdType, RewardedAd);

struct AdSettings {
    int maxLoadAttempts = 3;
    float adTimeOut = 5; // seconds of real time
    RECORD(AdSettings, maxLoadAttempts, adTimeOut);
};

class AdLoader : public Object {
public:
    AdLoader(AdSettings settings, IAdPlatform& platform, std::function<void()> loadSucceeded,
             std::function<void(const std::string& reason)> loadFailed, AdType adType);

    void StartLoading(bool resetLoadAttempts, bool withTimeout);
    void CheckTimeout();

    bool Loading() const { return loading; }
    bool LoadingWithTimeout() const { return loading && timeout > 0; }

private:
    void StartAttempt();
    void OnLoaded();
    void OnLoadFailed(const std::string& reason);
    void GiveUp(const std::string& reason);

    AdSettings settings;
    IAdPlatform& platform;
    std::function<void()> loadSucceeded;
    std::function<void(const std::string&)> loadFailed;
    int loadAttempt = 0;
    double timeout = 0; // real seconds since the start; 0 for none
    bool loading = false;
};
