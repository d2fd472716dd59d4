// The desktop's videos, store and notifications, with switches by which a test makes them fail, wait or answer for the
// player. The switches outlast a relaunch.
#pragma once

#include "platform/desktop/local_notifications.h"
#include "platform/desktop/local_store.h"
#include "platform/desktop/sample_videos.h"

// What becomes of a video or a purchase. Unless it is left to the player, nothing shows and the game is not suspended.
enum class Decision { LeftToPlayer, Accept, Decline };

class ScriptedVideos : public SampleVideos {
public:
    using SampleVideos::SampleVideos;

    void Poll();
    void Relaunch();

    void SetConsent(const VideoConsent& value) override { consent = value; }
    void Load(const std::string& adUnit) override;
    void Show(const std::string& adUnit, const std::string& placement) override;

    Decision decision = Decision::LeftToPlayer; // accepting is watching to the end
    bool silent = false;                        // answers wait until it is cleared
    std::optional<int> loadError;
    int displayFailures = 0; // how many of the next shows fail

    std::optional<VideoConsent> consent;
    int loads = 0;
    std::vector<std::string> shownPlacements;

protected:
    void Play(VideoOverlay video) override;
};

class ScriptedStore : public LocalStore {
public:
    using LocalStore::LocalStore;

    void Poll();
    void Relaunch();

    void Connect(std::vector<StoreListing> listings, Callback onAnswer) override;
    void Purchase(const PurchaseOrder& order, Callback onAnswer) override;
    void Restore(Callback onAnswer) override;

    Decision decision = Decision::LeftToPlayer;
    bool silent = false;                // answers wait until it is cleared
    std::optional<StoreResult> failure; // the answer to every request

    std::vector<PurchaseOrder> orders;

protected:
    void Ask(PurchaseOverlay sheet) override;
};

class ScriptedNotifications : public LocalNotifications {
public:
    using LocalNotifications::LocalNotifications;

    void Relaunch() { Load(); }

    std::optional<PostedNotification> LaunchNotification() const override { return tapped; }

    std::optional<PostedNotification> tapped;
};
