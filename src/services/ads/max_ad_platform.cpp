/*
 * Turns the ad service's calls into calls of the mediator, and the mediator's callbacks into the
 * events of IAdPlatform. Initialize only asks the mediator to start; the platform counts as
 * initialized when onInitialized comes back, and until then loads are logged and dropped.
 */
#include "services/ads/max_ad_platform.h"

#include "engine/format/strings.h"
#include "framework/logging/dev_log.h"
#include "platform/video_mediator.h"

bool MaxSettings::AreFilled() const {
    return !Strings::IsBlank(sdkKey) && !Strings::IsBlank(rewardedVideoAdUnitIdAndroid);
}

void MaxAdPlatform::Initialize() {
    if (initialized) return DevLog::Log(CATEGORY, "Platform already initialized.");
    if (!settings.AreFilled()) return DevLog::LogError(CATEGORY, "No settings were provided, aborting initialization.");
    // A call repeated before the mediator has answered gets this far, and starts again from empty
    // callbacks.
    Unsubscribe();
    mediator.onInitialized = [this] { OnMediatorInitialized(); };
    mediator.Initialize(settings.sdkKey);
}

void MaxAdPlatform::SetConsent(bool gdpr, bool ageUnrestricted, bool sellMyData) {
    // Two of the answers are turned round: ageUnrestricted true becomes isAgeRestricted false, and
    // sellMyData false becomes doNotSell true.
    mediator.SetConsent({.hasUserConsent = gdpr, .isAgeRestricted = !ageUnrestricted, .doNotSell = !sellMyData});
}

bool MaxAdPlatform::IsRewardedAdReady() const {
    return settings.AreFilled() && mediator.IsReady(settings.RewardedVideoAdUnitId());
}

void MaxAdPlatform::LoadRewardedAd() {
    if (!initialized) return DevLog::Log(CATEGORY, "Cannot load rewarded video as Max is not initialized.");
    mediator.Load(settings.RewardedVideoAdUnitId());
}

bool MaxAdPlatform::ShowRewardedAd(const std::string& placement) {
    if (!IsRewardedAdReady()) {
        DevLog::Log(CATEGORY, "Attempted to show a rewarded video, but none was loaded.");
        return false;
    }
    mediator.Show(settings.RewardedVideoAdUnitId(), placement);
    return true;
}

void MaxAdPlatform::OnMediatorInitialized() {
    mediator.rewarded = {
        .onLoaded = [this] { RewardedAdLoaded.Invoke(); },
        .onLoadFailed = [this](int code) { RewardedAdLoadFailed.Invoke(std::to_string(code)); },
        .onDisplayed = [this] { RewardedAdDisplayed.Invoke(); },
        .onFailedToDisplay = [this](int code) { RewardedAdFailedToDisplay.Invoke(std::to_string(code)); },
        .onReceivedReward = [this] { RewardedAdReceivedReward.Invoke(); },
        .onHidden = [this] { RewardedAdDismissed.Invoke(); },
    };
    // Set before the event is raised, because AdService may start a load from its listener, and
    // LoadRewardedAd drops loads while this is false.
    initialized = true;
    Initialized.Invoke();
}

void MaxAdPlatform::Unsubscribe() {
    mediator.onInitialized = nullptr;
    mediator.rewarded = {};
}
