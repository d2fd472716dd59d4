// The ad platform over the device's video mediator. Retries, time-outs and stored consent belong to AdService.
#pragma once

#include <optional>

#include "engine/records/record.h"
#include "services/ads/ad_platform.h"

class VideoMediator;

struct MaxSettings {
    bool AreFilled() const;
    const std::string& RewardedVideoAdUnitId() const { return rewardedVideoAdUnitIdAndroid; }

    std::string sdkKey;
    std::string rewardedVideoAdUnitIdAndroid;
    std::string rewardedVideoAdUnitIdIOS;
    RECORD(MaxSettings, sdkKey, rewardedVideoAdUnitIdAndroid, rewardedVideoAdUnitIdIOS);
};

class MaxAdPlatform : public IAdPlatform {
public:
    static constexpr std::string_view CATEGORY = "Max";

    // Missing settings become blank ones, so AreFilled answers false and Initialize stops with a
    // logged error.
    MaxAdPlatform(std::optional<MaxSettings> settings, VideoMediator& mediator)
        : settings(settings.value_or(MaxSettings())), mediator(mediator) {}
    // The mediator's callbacks hold this, so a copy would not receive them, and its destructor
    // would clear those of the first object.
    MaxAdPlatform(const MaxAdPlatform&) = delete;
    MaxAdPlatform& operator=(const MaxAdPlatform&) = delete;
    ~MaxAdPlatform() override { Unsubscribe(); }

    void Initialize() override;
    bool IsInitialized() const override { return initialized; }
    void SetConsent(bool gdpr, bool ageUnrestricted, bool sellMyData) override;

    bool IsRewardedAdReady() const override;
    void LoadRewardedAd() override;
    bool ShowRewardedAd(const std::string& placement) override;

private:
    void OnMediatorInitialized();
    void Unsubscribe();

    MaxSettings settings;
    // Not owned. It must outlive this object, whose destructor still writes to it.
    VideoMediator& mediator;
    // Becomes true when the mediator answers, not when Initialize is called, and is not set back.
    bool initialized = false;
};
