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

RemoteDataHandler::~RemoteDataHandler() = default;

void RemoteDataHandler::OnInitialize() {
    const FirebaseCore* liveOps = Core::GetService<FirebaseCore>();
    remoteController = liveOps ? liveOps->RemoteSettings() : nullptr;
    ReadRemoteData();
}

template <class Record>
const auto& RemoteDataHandler::Read(Record& record, std::string_view target) {
    if (record.ReadRemoteSettings(remoteController)) {
        DevLog::Log("", "[Remote Settings] Applying remote settings from {0} to {1}", record.data.FieldName(), target);
    }
    return record.data;
}

void RemoteDataHandler::ReadRemoteData() {
    if (!remoteController) return;
    RemoteData& records = *remoteData;
    ::GameSettings& settings = GameSettings();

    *settings.analyticsTracking = Read(records.analyticsTrackingRemoteSettings, "Analytics Settings").remoteSettings;
    settings.rigSettings.CopyFrom(Read(records.rigRemoteSettings, "Rig Settings"));
    settings.campaign->CopyFrom(Read(records.campaignWorldRemoteSettings, "Campaign Settings"));
    settings.treasureChest->remotableSettings =
        Read(records.treasureChestRemoteSettings, "Treasure Chest Settings").remoteSettings;

    settings.shop->remotableShopSettings = Read(records.shopRemoteSettings, "Shop Settings").remoteSettings;
    settings.shop->remotableShopOrderSettings =
        Read(records.ShopOrderRemoteSettings, "Shop Settings").remoteSettings.value();

    Quests().HandleRemoteSettings(
        Read(records.questControllerRemoteSettings, "Campaign Quest Settings").remoteSettings);

    settings.eventGameMode->CopyFrom(Read(records.eventGameModeRemoteSettings, "Event Game Mode Settings"));

    *settings.ads = Read(records.gameAdRemoteSettings, "Game Ad Settings");

    settings.rateUs->HandleRemoteSettings(Read(records.gamePopUpsRemoteSettings, "RateUsController"));
    GameController().surveyController->ReadRemoteData(Read(records.surveyRemoteSettings, "SurveyController"));
    GameController().announcement->ReadRemoteData(Read(records.announcementRemoteSettings, "AnnouncementController"));
}

void RemoteDataHandler::AnalyticsReady() {
    if (!remoteController) return;
    GameAnalytics().Properties().SetEventsEnabled(GameSettings().eventGameMode->remotableSettings.enabled);

    const std::string segment = remoteController->GetStringValue(RemoteData::SegmentFieldName);
    GameAnalytics().StandardProperties().SetSegment(Strings::IsBlank(segment) ? remoteData->segment : segment);
}
