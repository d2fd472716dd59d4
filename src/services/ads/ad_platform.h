// What the ad service needs of whoever supplies the videos.
#pragma once

#include <string>

#include "engine/events/event.h"

class IAdPlatform {
public:
    virtual ~IAdPlatform() = default;

    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetConsent(bool gdpr, bool ageUnrestricted, bool sellMyData) = 0;

    virtual bool IsRewardedAdReady() const = 0;
    virtual void LoadRewardedAd() = 0;
    // Answers whether there was an ad to show.
    virtual bool ShowRewardedAd(const std::string& placement) = 0;

    // The texts are reasons.
    Event<> Initialized;
    Event<> RewardedAdLoaded;
    Event<const std::string&> RewardedAdLoadFailed;
    Event<> RewardedAdDisplayed;
    Event<const std::string&> RewardedAdFailedToDisplay;
    Event<> RewardedAdDismissed;
    Event<> RewardedAdReceivedReward;
};
