// Rewarded videos: keeps one loaded, shows it for one placement at a time, and tells the caller how it ended.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/events/delegate.h"
#include "framework/core/service.h"
#include "services/ads/ad_loader.h"
#include "services/ads/ad_placement.h"
#include "services/ads/max_ad_platform.h"

class AnalyticsService;
class StandardProperties;

NAMED_ENUM(ConsentState, Rejected, Accepted, Unknown = 404);

// Also called for a skipped video: the flag says whether the reward was earned.
using RewardedAdCompletedDelegate = Delegate<AdPlacement, bool>;
// The text is the reason.
using RewardedAdFailedDelegate = Delegate<AdPlacement, const std::string&>;

// The number of videos watched to their reward, which is saved with the standard properties.
class AdCounter {
public:
    explicit AdCounter(AnalyticsService* analytics);

    bool ShouldCount() const { return standardProperties != nullptr; }
    std::uint32_t RewardedVideoCount() const;
    void SetRewardedVideoCount(std::uint32_t count);

private:
    StandardProperties* standardProperties = nullptr;
};

class AdService : public ITallowService, public IUpdatable, public Object {
public:
    static constexpr std::string_view AD_CONSENT_GDPR_KEY = "AdConsentGDPR";
    static constexpr std::string_view AD_CONSENT_AGE_KEY = "AdConsentAge";
    static constexpr std::string_view AD_CONSENT_SELL_DATA_KEY = "AdConsentSellData";
    static constexpr const char* AD_NOT_INITIALIZED = "Wont show ad, not initialized.";
    static constexpr const char* AD_PLACEMENT_NOT_VALID = "Wont show ad, placement enum is not valid.";
    static constexpr const char* AD_CONSENT_MISSING = "Wont show ad, consent state must be set first.";
    static constexpr const char* AD_MISSING = "Wont show ad, no ad prepared, will start loading.";
    static constexpr const char* AD_STILL_LOADING = "Wont show ad, ad is still loading.";

    // Without either, it logs an error and refuses every request.
    AdService(std::optional<AdSettings> settings, std::unique_ptr<IAdPlatform> platform);

    void Initialize() override;
    void Disable() override { didPlatformInit = false; }
    bool IsInitialized() const override { return platform && platform->IsInitialized(); }
    void Update() override;

    bool IsAdAvailable() const { return platform && platform->IsRewardedAdReady(); }

    // Stores the three answers. Nothing is loaded or shown until they are known.
    void SetConsent(bool gdpr, bool ageUnrestricted, bool sellMyData);

    // With no ad ready the failure is reported at once, but the request stands: the ad may still show and end in the
    // success callback, or fail a second time.
    void ShowRewardedAd(AdPlacement placement, RewardedAdCompletedDelegate successCallback = {},
                        RewardedAdFailedDelegate failureCallback = {});

    // For every placement, ahead of its own callback.
    Event<AdPlacement, bool> rewardedAdSuccess;
    Event<AdPlacement, const std::string&> rewardedAdFailed;
    Event<> RewardedAdLoaded;

    ConsentState GDPRConsent = ConsentState::Unknown;
    ConsentState AgeConsent = ConsentState::Unknown;
    ConsentState SellDataConsent = ConsentState::Unknown;

private:
    struct Request {
        AdPlacement placement;
        RewardedAdCompletedDelegate successCallback;
        RewardedAdFailedDelegate failureCallback;
        bool receivedReward = false;
    };

    bool IsConsentKnown() const;
    void PassConsent();
    void Refuse(LogType type, const Request& request, const char* reason);
    void ReportFailure(const Request& request, const std::string& reason);
    void ReportSuccess(const Request& request);
    void FailActiveRequest(const std::string& reason);

    void OnPlatformInitialized();
    void OnLoadSucceeded();
    void OnFailedToDisplay();
    void OnReceivedReward();
    void OnDismissed();

    std::unique_ptr<IAdPlatform> platform;
    std::optional<AdLoader> rewardedAdLoader;
    bool didPlatformInit = false;
    std::optional<Request> activeRequest;
    AnalyticsService* analytics = nullptr;
    std::optional<AdCounter> adCounter;
};

class AdServiceCreator : public ServiceCreator {
public:
    // Reads services/ads.json.
    AdServiceCreator();

    std::shared_ptr<ITallowService> CreateService() override;

    std::optional<MaxSettings> maxSettings;
    std::optional<AdSettings> adSettings;
    RECORD(AdServiceCreator, maxSettings, adSettings);
};
