// A one-off message from the remote settings: a title, a picture from the web, perhaps a reward. It opens once the
// player is back in a quiet campaign menu, and once accepted it does not come again.
#pragma once

#include <cstdint>
#include <string>

#include "economy/rewards/reward_definition.h"
#include "engine/render/sprite.h"
#include "engine/sequences/sequence.h"
#include "framework/time/date_time_serializable.h"
#include "game/root/persisted_game_behaviour.h"
#include "game/run/run_state.h"
#include "services/remote/remote_config.h"

struct Announcement {
    bool enabled = false;
    uint32_t version = 1; // shown only while the saved version is below it
    std::string title;
    std::string imageUrl;
    bool hasReward = false;
    RewardDefinition reward;
    int unlockedWorld = 0; // counted from 1
    int unlockedStage = 0; // counted from 1
    int battleReached = 0;
    DateTimeSerializable dateEnd; // the last moment at which it may open
    RECORD(Announcement, enabled, version, title, imageUrl, hasReward, reward, unlockedWorld, unlockedStage,
           battleReached, dateEnd);

    // Set once the picture has arrived, or has failed to.
    Sprite image;
    bool invalidImage = false;

    bool IsRewardValid() const;
    bool CanClaimReward() const { return hasReward && IsRewardValid(); }
};

struct AnnouncementSurveyRemoteData : IRemoteConfig {
    static constexpr const char* FIELD_NAME = "announcement_settings";

    Announcement announcement;
    RECORD(AnnouncementSurveyRemoteData, announcement);

    std::string FieldName() const override { return FIELD_NAME; }
    bool SanityCheck() const override;
};

using AnnouncementRemoteSettings = BaseRemoteConfig<AnnouncementSurveyRemoteData>;

struct AnnouncementSaveData {
    uint32_t announcementVersion = 0; // the one last accepted
    RECORD(AnnouncementSaveData, announcementVersion);
};

struct PictureAnswer;

class AnnouncementController : public PersistedGameBehaviour<AnnouncementSaveData> {
public:
    static inline const std::string saveKey = RecordKey("Announcement");
    std::string PersistedFieldName() const override { return saveKey; }

    // Takes the record in force and, when it may be shown, starts fetching its picture.
    void ReadRemoteData(const AnnouncementSurveyRemoteData& record);

    bool IsAnnouncementValid() const;
    bool AreAnnouncementConditionsMet() const;
    bool IsGameStateCorrect() const;
    bool IsMenuStateCorrect() const;
    bool IsAnnouncementImageLoaded() const { return announcement && static_cast<bool>(announcement->image); }
    bool IsAnnouncementImageInvalid() const { return announcement && announcement->invalidImage; }

    uint32_t AnnouncementVersion() const { return State().announcementVersion; }
    void SetAnnouncementVersion(uint32_t value) { Edit().announcementVersion = value; }
    // Until the next start, nothing more is shown.
    void SetAnnouncementAsSeen();

    const std::optional<Announcement>& Current() const { return announcement; }

private:
    void OnInitialize() override;
    void OnRunStateChanged(RunState runState);
    void DownloadImage();
    void OnImageAnswer(int request, const PictureAnswer& answer);
    Sequence OpenWhenQuiet();

    std::optional<Announcement> announcement;
    SequenceHandle openSequence;
    int imageRequest = 0; // an answer for an earlier record is dropped
};
