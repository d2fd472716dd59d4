// The outside service that supplies rewarded videos. It holds at most one loaded video.
#pragma once

#include <functional>
#include <string>

// Any may be empty. A show ends in `onFailedToDisplay`, or goes through `onDisplayed`, `onReceivedReward` (unless the
// video was skipped) and `onHidden`.
struct RewardedVideoCallbacks {
    std::function<void()> onLoaded;
    std::function<void(int errorCode)> onLoadFailed;
    std::function<void()> onDisplayed;
    std::function<void(int errorCode)> onFailedToDisplay;
    std::function<void()> onReceivedReward;
    std::function<void()> onHidden;
};

struct VideoConsent {
    bool hasUserConsent = false;
    bool isAgeRestricted = true;
    bool doNotSell = true;

    bool operator==(const VideoConsent&) const = default;
};

class VideoMediator {
public:
    virtual ~VideoMediator() = default;

    virtual void Initialize(const std::string& key) = 0;
    virtual void SetConsent(const VideoConsent& consent) = 0;
    virtual void Load(const std::string& adUnit) = 0;
    virtual bool IsReady(const std::string& adUnit) const = 0;
    // The game is suspended while the video shows.
    virtual void Show(const std::string& adUnit, const std::string& placement) = 0;

    // All are called on a later frame than the request.
    std::function<void()> onInitialized;
    RewardedVideoCallbacks rewarded;
};
