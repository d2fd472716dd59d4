// Asks the player to rate the game, at growing intervals of stage completions and arena wins, a few times at most. A
// yes or a no ends it for good; dismissing it leaves the remaining tries.
#pragma once

#include <cstdint>

#include "engine/events/delegate.h"
#include "engine/sequences/sequence.h"
#include "engine/time/date_time.h"
#include "framework/events/typed_events.h"
#include "framework/time/time_span_serializable.h"
#include "game/root/persisted_game_behaviour.h"
#include "services/remote/remote_config.h"

// A remote switch for the rating dialog. HandleRemoteSettings copies its one flag over isEnabled,
// while intervals, attempts and time-out stay as authored.
struct RemoteConfigGamePopUpsData : IRemoteConfig {
    static constexpr const char* FIELD_NAME = "gamePopUps_settings";

    bool isRateUsEnabled = true;
    RECORD(RemoteConfigGamePopUpsData, isRateUsEnabled);

    std::string FieldName() const override { return FIELD_NAME; }
    // A lone bool has no value out of range, so there is nothing to reject.
    bool SanityCheck() const override { return true; }
};

using GamePopUpsRemoteSettings = BaseRemoteConfig<RemoteConfigGamePopUpsData>;

struct RateUsSettingsData {
    int campaignWorldUnlock = 1;
    // Counted calls before the first dialog. Each time the countdown runs out, the next one grows
    // by campaignIntervalIncrease, so 2 and 1 give 2, 3, 4.
    int campaignStartInterval = 2;
    int campaignIntervalIncrease = 1;
    // Works like the campaign's pair: 20 and 5 give 20, 25, 30.
    int eventStartInterval = 20;
    int eventIntervalIncrease = 5;
    // The starting number of tries, which campaign and event dialogs draw on together.
    int maxAttempts = 3;
    // Counted from the moment a dialog is shown; until it has passed, CanPushRateUs refuses and
    // neither countdown moves.
    TimeSpanSerializable showTimeOut;
    bool isEnabled = true;
    std::string storePage; // the product page, with {0} for the application's identifier
    RECORD(RateUsSettingsData, campaignWorldUnlock, campaignStartInterval, campaignIntervalIncrease, eventStartInterval,
           eventIntervalIncrease, maxAttempts, showTimeOut, isEnabled, storePage);

    static RateUsSettingsData Authored();

    void HandleRemoteSettings(const RemoteConfigGamePopUpsData& record) { isEnabled = record.isRateUsEnabled; }
};

// The zeros are not a new player's state: InitializeData sets both countdowns and the tries from
// the settings. With triesLeft at 0, CanPushRateUs would refuse for good.
struct RateUsSaveData {
    int campaignCountdown = 0;
    // Goes up when the campaign countdown runs out, before the next countdown is worked out from
    // it.
    int shownByCampaign = 0;
    int eventCountdown = 0;
    int shownByEvent = 0;
    int triesLeft = 0;
    DateTime timeOutUntil;
    RECORD(RateUsSaveData, campaignCountdown, shownByCampaign, eventCountdown, shownByEvent, triesLeft, timeOutUntil);
};

class RateUsController : public PersistedGameBehaviour<RateUsSaveData> {
public:
    static inline const std::string saveKey = RecordKey("RateUsSave");
    std::string PersistedFieldName() const override { return saveKey; }

    // Each counts one moment, and asks when the countdown runs out.
    void TryShowRateUsCampaign(Delegate<> callback = {});
    void TryShowRateUsEvent(Delegate<> callback = {});
    // Asks at once, without counting.
    void ShowRateUs(Delegate<> callback = {});
    // Works through CanPushRateUs, which needs a try left; a direct ShowRateUs does not look at
    // the tries.
    void DisableRateUs() { SetTriesLeft(0); }

    bool CanPushRateUs() const;
    bool CanPushInCampaign() const;
    bool CanPushInEvent() const;
    // A damaged save may hold a negative number, which counts as none left.
    bool HasTriesLeft() const { return State().triesLeft > 0; }
    bool IsInCorrectMenuState() const;
    bool IsGameStateToPushRateUsCorrect() const;

    int CampaignCountdown() const { return State().campaignCountdown; }
    void SetCampaignCountdown(int value) { Edit().campaignCountdown = value; }
    int ShownByCampaign() const { return State().shownByCampaign; }
    void SetShownByCampaign(int value) { Edit().shownByCampaign = value; }
    int EventCountdown() const { return State().eventCountdown; }
    void SetEventCountdown(int value) { Edit().eventCountdown = value; }
    int ShownByEvent() const { return State().shownByEvent; }
    void SetShownByEvent(int value) { Edit().shownByEvent = value; }
    int TriesLeft() const { return State().triesLeft; }
    void SetTriesLeft(int value) { Edit().triesLeft = value; }
    DateTime TimeOutUntil() const { return State().timeOutUntil; }
    void SetTimeOutUntil(DateTime value) { Edit().timeOutUntil = value; }

    // True from the moment a request is taken, also while the dialog still waits for another page
    // to close.
    bool IsAsking() const { return dialog.IsRunning(); }

private:
    void OnInitialize() override;
    void InitializeData() override;
    void OnAnswer(QuestionAnswer answer);
    Sequence Dialog(Delegate<> callback);
    const RateUsSettingsData& Settings() const;

    // Set by OnAnswer and read each frame by Dialog, which clears it before showing the page.
    bool answeredRateUs = false;
    SequenceHandle dialog;
};
