/*
 * Loads a rewarded ad through the ad platform, with retries and an optional time limit, and
 * reports the end through one of two callbacks. StartLoading makes the request and the platform's
 * events bring the answer. No timer runs here, so CheckTimeout has to be called regularly.
 */
#include "services/ads/ad_loader.h"

#include "engine/time/time.h"
#include "services/ads/ad_platform.h"

AdLoader::AdLoader(AdSettings settings, IAdPlatform& platform, std::function<void()> onSuccess,
                   std::function<void(const std::string&)> onFailure, AdType adType)
    : settings(settings), platform(platform), loadSucceeded(std::move(onSuccess)), loadFailed(std::move(onFailure)) {
    if (!loadSucceeded || !loadFailed) throw std::invalid_argument("an ad loader needs both of its callbacks");
    if (adType != AdType::RewardedAd) throw std::out_of_range("adType: " + EnumName(adType));
    platform.RewardedAdLoaded.AddListener(this, &AdLoader::OnLoaded);
    platform.RewardedAdLoadFailed.AddListener(this, &AdLoader::OnLoadFailed);
}

void AdLoader::StartLoading(bool resetLoadAttempts, bool withTimeout) {
    loading = true;
    if (resetLoadAttempts) loadAttempt = 0;
    StartAttempt();
    // Set once per StartLoading, so the retries share one deadline.
    timeout = withTimeout ? Time::RealtimeSinceStartup() + settings.adTimeOut : 0;
}

void AdLoader::CheckTimeout() {
    if (LoadingWithTimeout() && timeout <= Time::RealtimeSinceStartup()) GiveUp("Timed out");
}

void AdLoader::StartAttempt() {
    ++loadAttempt;
    platform.LoadRewardedAd();
}

void AdLoader::OnLoaded() {
    // Clears loading before the callback, which may thus start the next load, and ignores a
    // success that arrives when nothing is loading.
    if (std::exchange(loading, false)) loadSucceeded();
}

void AdLoader::OnLoadFailed(const std::string& reason) {
    // With maxLoadAttempts at 3, the first two failures start another attempt and the third gives
    // up.
    if (loadAttempt < settings.maxLoadAttempts) {
        StartAttempt();
    } else {
        GiveUp(reason);
    }
}

void AdLoader::GiveUp(const std::string& reason) {
    loading = false;
    loadFailed(reason);
}
