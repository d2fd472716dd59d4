/*
 * Carries a request from ShowRewardedAd to its end: it is held in activeRequest while the platform
 * works and leaves through ReportSuccess or ReportFailure. Events of the platform drive the rest,
 * so a reward marks the request, and a dismissal ends it and starts the next load. Loading is left
 * to the loader, which calls back into OnLoadSucceeded or FailActiveRequest. A request is accepted
 * only once the platform has been initialized and all three consents are known.
 */
#include "services/ads/ad_service.h"

#include "engine/core/application.h"
#include "engine/records/data_file.h"
#include "framework/core/core.h"
#include "framework/logging/dev_log.h"
#include "platform/platform.h"
#include "platform/preference_store.h"
#include "services/analytics/analytics_service.h"

namespace {

// Never gives Unknown, so one call of SetConsent is enough to make IsConsentKnown true.
ConsentState ToConsent(bool accepted) {
    return accepted ? ConsentState::Accepted : ConsentState::Rejected;
}

// The fallback is Unknown, so a player who has not answered yet is not taken for one who rejected.
// The enumerators' numbers are what is stored, and renumbering them would change the meaning of
// saved answers.
ConsentState StoredConsent(std::string_view key) {
    return ConsentState{App().GetPlatform().Preferences().GetInt(key, static_cast<int>(ConsentState::Unknown))};
}

} // namespace

AdCounter::AdCounter(AnalyticsService* analytics) {
    if (!analytics) {
        DevLog::LogError("", "[AdCounter] No instance of AnalyticsService provided, ad counting disabled!");
        return;
    }
    standardProperties = &analytics->StandardProperties();
    // The pointer has to be set first, since RewardedVideoCount answers 0 while it is null.
    standardProperties->SetRVCount(RewardedVideoCount());
}

// The counter is made before the save is loaded, so a copy of the count would start from nothing in every run.
std::uint32_t AdCounter::RewardedVideoCount() const {
    return ShouldCount() ? standardProperties->RvCount : 0;
}

// Takes the new total and not an increase: ReportSuccess reads 4 and passes 5.
void AdCounter::SetRewardedVideoCount(std::uint32_t count) {
    if (!ShouldCount()) return;
    standardProperties->RvCount = count;
    standardProperties->SetRVCount(count);
}

// Sets both the platform and the loader or neither, which is why a true IsInitialized is enough to
// use the loader.
AdService::AdService(std::optional<AdSettings> settings, std::unique_ptr<IAdPlatform> adPlatform) {
    if (!settings || !adPlatform) {
        DevLog::LogError("", settings ? "Ad platform is null!" : "Ad settings is null!");
        return;
    }
    platform = std::move(adPlatform);
    platform->Initialized.AddListener(this, &AdService::OnPlatformInitialized);
    platform->RewardedAdFailedToDisplay.AddListener(this, &AdService::OnFailedToDisplay);
    platform->RewardedAdDismissed.AddListener(this, &AdService::OnDismissed);
    platform->RewardedAdReceivedReward.AddListener(this, &AdService::OnReceivedReward);
    // The loader keeps a reference to the platform, so it is made after the move and, being
    // declared later, destroyed first. The callbacks hold this, so the service must stay at its
    // address.
    rewardedAdLoader.emplace(*settings, *platform, std::bind_front(&AdService::OnLoadSucceeded, this),
                             std::bind_front(&AdService::FailActiveRequest, this), AdType::RewardedAd);
}

// The flag lets the platform start once until Disable clears it, while the analytics and the
// counter are taken anew at every call.
void AdService::Initialize() {
    if (platform && !std::exchange(didPlatformInit, true)) platform->Initialize();
    analytics = Core::GetService<AnalyticsService>();
    adCounter.emplace(analytics);
}

void AdService::Update() {
    if (IsInitialized()) rewardedAdLoader->CheckTimeout();
}

void AdService::SetConsent(bool gdpr, bool ageUnrestricted, bool sellMyData) {
    GDPRConsent = ToConsent(gdpr);
    AgeConsent = ToConsent(ageUnrestricted);
    SellDataConsent = ToConsent(sellMyData);

    // The answers are stored before the check for initialization, so those given too early are
    // picked up by OnPlatformInitialized.
    PreferenceStore& preferences = App().GetPlatform().Preferences();
    preferences.SetInt(AD_CONSENT_GDPR_KEY, static_cast<int>(GDPRConsent));
    preferences.SetInt(AD_CONSENT_AGE_KEY, static_cast<int>(AgeConsent));
    preferences.SetInt(AD_CONSENT_SELL_DATA_KEY, static_cast<int>(SellDataConsent));
    RunGuarded([&] { preferences.Flush(); });

    if (!IsInitialized()) return;
    PassConsent();
    if (!rewardedAdLoader->Loading()) rewardedAdLoader->StartLoading(true, false);
}

void AdService::ShowRewardedAd(AdPlacement placement, RewardedAdCompletedDelegate successCallback,
                               RewardedAdFailedDelegate failureCallback) {
    const Request request{placement, std::move(successCallback), std::move(failureCallback)};
    if (!IsInitialized()) return Refuse(LogType::Warning, request, AD_NOT_INITIALIZED);
    if (!placement) return Refuse(LogType::Error, request, AD_PLACEMENT_NOT_VALID);
    if (!IsConsentKnown()) return Refuse(LogType::Error, request, AD_CONSENT_MISSING);
    if (activeRequest) {
        DevLog::LogError(
            "",
            "ShowRewardedAd was called when a rewarded ad was not finished yet. Aborting old ad and starting new one.");
        FailActiveRequest("Aborted by different placement.");
    }

    // Stored before the platform is asked, so that a reward or dismissal raised during the show
    // finds its request.
    activeRequest = request;
    if (platform->IsRewardedAdReady()) {
        if (analytics) analytics->StandardEvents().SendAdStartedEvent(placement.Name());
        platform->ShowRewardedAd(placement.Name());
    } else if (rewardedAdLoader->Loading()) {
        // The local copy is reported, because a callback may replace activeRequest while it is
        // still being read.
        ReportFailure(request, AD_STILL_LOADING);
    } else {
        // A request waits for this load, so it gets a time limit; the loads started elsewhere have
        // none.
        rewardedAdLoader->StartLoading(true, true);
        ReportFailure(request, AD_MISSING);
    }
}

// Rejected counts as known. Accepted, Rejected and Unknown together give a count of 1, and so
// false.
bool AdService::IsConsentKnown() const {
    return std::ranges::count(std::array{GDPRConsent, AgeConsent, SellDataConsent}, ConsentState::Unknown) == 0;
}

void AdService::PassConsent() {
    constexpr ConsentState accepted = ConsentState::Accepted;
    platform->SetConsent(GDPRConsent == accepted, AgeConsent == accepted, SellDataConsent == accepted);
}

void AdService::Refuse(LogType type, const Request& request, const char* reason) {
    DevLog::Log(type, "", reason);
    ReportFailure(request, reason);
}

void AdService::ReportFailure(const Request& request, const std::string& reason) {
    rewardedAdFailed.Invoke(request.placement, reason);
    request.failureCallback(request.placement, reason);
}

// A skipped video comes here too, but is neither counted nor sent as completed. The count is
// raised first, so listeners already read the new total.
void AdService::ReportSuccess(const Request& request) {
    if (request.receivedReward) {
        if (analytics) analytics->StandardEvents().SendAdCompletedEvent(request.placement.Name());
        if (adCounter) adCounter->SetRewardedVideoCount(adCounter->RewardedVideoCount() + 1);
    }
    rewardedAdSuccess.Invoke(request.placement, request.receivedReward);
    request.successCallback(request.placement, request.receivedReward);
}

// Here and at a dismissal the request ends before anyone hears of it, since a callback may make the next one.
void AdService::FailActiveRequest(const std::string& reason) {
    // A load that fails with no request waiting finds nothing here and is not reported.
    if (const auto request = std::exchange(activeRequest, std::nullopt)) ReportFailure(*request, reason);
}

void AdService::OnPlatformInitialized() {
    GDPRConsent = StoredConsent(AD_CONSENT_GDPR_KEY);
    AgeConsent = StoredConsent(AD_CONSENT_AGE_KEY);
    SellDataConsent = StoredConsent(AD_CONSENT_SELL_DATA_KEY);
    // With an answer missing nothing is loaded yet; SetConsent starts the first load instead.
    if (!IsConsentKnown()) return;
    PassConsent();
    rewardedAdLoader->StartLoading(true, false);
}

void AdService::OnLoadSucceeded() {
    RewardedAdLoaded.Invoke();
    if (activeRequest) platform->ShowRewardedAd(activeRequest->placement.Name());
}

// The request stays active, so the ad loaded next is shown for it. The attempts are not reset
// here, unlike for a fresh load.
void AdService::OnFailedToDisplay() {
    rewardedAdLoader->StartLoading(false, false);
}

// Only marks the request; the report waits for the dismissal, so the reward has to come before it.
void AdService::OnReceivedReward() {
    if (activeRequest) activeRequest->receivedReward = true;
}

void AdService::OnDismissed() {
    if (const auto request = std::exchange(activeRequest, std::nullopt)) RunGuarded([&] { ReportSuccess(*request); });
    // A callback may have made a new request, which has already seen to its own show or load.
    if (!activeRequest) rewardedAdLoader->StartLoading(true, false);
}

AdServiceCreator::AdServiceCreator() {
    ReadDataFile("services/ads.json", *this);
}

// Makes a service even without settings: missing ad settings make it refuse requests, and missing
// Max settings stop the platform from initializing.
std::shared_ptr<ITallowService> AdServiceCreator::CreateService() {
    return std::make_shared<AdService>(adSettings,
                                       std::make_unique<MaxAdPlatform>(maxSettings, App().GetPlatform().Videos()));
}
