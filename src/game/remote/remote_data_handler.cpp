/*
 * Moves remote values into the running game in two steps. OnInitialize finds the remote controller
 * and runs ReadRemoteData, which lets each record read its key and then copies it to its target.
 * AnalyticsReady comes later and reports from the settings that the first step may have changed,
 * so it must follow it. Without a remote controller both steps do nothing and the settings stay as
 * authored.
 */
#include "game/remote/remote_data_handler.h"

#include "economy/shop/shop_settings.h"
#include "engine/format/strings.h"
#include "framework/core/core.h"
#include "game/analytics/game_analytics.h"
#include "game/remote/remote_data.h"
#include "game/root/game_controller.h"
#include "game/settings/game_settings.h"
#include "modes/campaign/campaign_settings.h"
#include "modes/quests/quest_system.h"
#include "screens/prompts/announcement.h"
#include "screens/prompts/game_survey.h"
#include "screens/prompts/rate_us.h"
#include "services/remote/firebase_core.h"

RemoteDataHandler::RemoteDataHandler() : remoteData(std::make_unique<RemoteData>()) {}

// Defined here, where RemoteData is complete; the header only declares it, and the unique_ptr
// needs the full type to delete it.
RemoteDataHandler::~RemoteDataHandler() = default;

void RemoteDataHandler::OnInitialize() {
    const FirebaseCore* liveOps = Core::GetService<FirebaseCore>();
    // Not owned. Null when the service is absent, which the methods below take as having no remote
    // settings.
    remoteController = liveOps ? liveOps->RemoteSettings() : nullptr;
    ReadRemoteData();
}

template <class Record>
const auto* RemoteDataHandler::Fetched(Record& record, std::string_view target) {
    // The cast gives both returns the same pointer type, which the deduced return type requires; a
    // bare nullptr would not compile.
    if (!record.ReadRemoteSettings(remoteController)) return static_cast<decltype(&record.data)>(nullptr);
    DevLog::Log("", "[Remote Settings] Applying remote settings from {0} to {1}", record.data.FieldName(), target);
    return &record.data;
}

template <class Record>
const auto& RemoteDataHandler::Read(Record& record, std::string_view target) {
    // The result is dropped on purpose: `data` is wanted whether it was fetched or still holds its
    // defaults.
    Fetched(record, target);
    return record.data;
}

void RemoteDataHandler::ReadRemoteData() {
    if (!remoteController) return;
    RemoteData& records = *remoteData;
    ::GameSettings& settings = GameSettings();

    // The sections of the settings and the quests hold their records' defaults from the start, so only what was
    // fetched is copied into them; the rest take their records here, fetched or default.
    if (const auto* fetched = Fetched(records.analyticsTrackingRemoteSettings, "Analytics Settings")) {
        *settings.analyticsTracking = fetched->remoteSettings;
    }
    // Not guarded like its neighbours: with nothing fetched, the record's default chances of 0 are
    // what gets copied.
    settings.rigSettings.CopyFrom(Read(records.rigRemoteSettings, "Rig Settings"));
    if (const auto* fetched = Fetched(records.campaignWorldRemoteSettings, "Campaign Settings")) {
        settings.campaign->CopyFrom(*fetched);
    }
    if (const auto* fetched = Fetched(records.treasureChestRemoteSettings, "Treasure Chest Settings")) {
        settings.treasureChest->remotableSettings = fetched->remoteSettings;
    }
    // The shop's settings and its order are separate records that fill separate fields, so one can
    // change without the other.
    if (const auto* fetched = Fetched(records.shopRemoteSettings, "Shop Settings")) {
        settings.shop->remotableShopSettings = fetched->remoteSettings;
    }
    if (const auto* fetched = Fetched(records.ShopOrderRemoteSettings, "Shop Settings")) {
        settings.shop->remotableShopOrderSettings = fetched->remoteSettings.value();
    }
    if (const auto* fetched = Fetched(records.questControllerRemoteSettings, "Campaign Quest Settings")) {
        Quests().HandleRemoteSettings(fetched->remoteSettings);
    }
    if (const auto* fetched = Fetched(records.eventGameModeRemoteSettings, "Event Game Mode Settings")) {
        settings.eventGameMode->CopyFrom(*fetched);
    }
    if (const auto* fetched = Fetched(records.gameAdRemoteSettings, "Game Ad Settings")) *settings.ads = *fetched;

    // From here on the receivers get their record every time, fetched or default.
    settings.rateUs->HandleRemoteSettings(Read(records.gamePopUpsRemoteSettings, "RateUsController"));
    // The survey and announcement controllers are reached through the root's references, which
    // must be set before this handler is initialised.
    GameController().surveyController->ReadRemoteData(Read(records.surveyRemoteSettings, "SurveyController"));
    GameController().announcement->ReadRemoteData(Read(records.announcementRemoteSettings, "AnnouncementController"));
}

void RemoteDataHandler::AnalyticsReady() {
    if (!remoteController) return;
    // Reads the arena switch from the settings, not from the record, so an authored value counts
    // when nothing was fetched.
    GameAnalytics().Properties().SetEventsEnabled(GameSettings().eventGameMode->remotableSettings.enabled);

    const std::string segment = remoteController->GetStringValue(RemoteData::SegmentFieldName);
    // A blank remote segment falls back to the one held in the remote data.
    GameAnalytics().StandardProperties().SetSegment(Strings::IsBlank(segment) ? remoteData->segment : segment);
}
