// The game's remote records, each holding its default until a fetched one replaces it.
#pragma once

#include "economy/ads/game_ad_settings.h"
#include "economy/shop/shop_remote_settings.h"
#include "game/remote/rig_remote_settings.h"
#include "modes/arena/event_settings.h"
#include "modes/campaign/campaign_world_data.h"
#include "modes/campaign/treasure_chest_settings.h"
#include "modes/quests/quest_remote_settings.h"
#include "screens/prompts/announcement.h"
#include "screens/prompts/game_survey.h"
#include "screens/prompts/rate_us.h"
#include "services/remote/analytics_tracking_settings.h"

// The game holds it, but does not read it.
struct RemoteConfigAppsFlyerData : IRemoteConfig {
    bool enable = true;
    bool sendEvents = true;
    RECORD(RemoteConfigAppsFlyerData, enable, sendEvents);

    // Both switches must be on: `enable` off stops sending even while `sendEvents` is true.
    bool SendEvents() const { return enable && sendEvents; }

    std::string FieldName() const override { return "appsflyer_config"; }
    // Two independent switches have no invalid combination, so nothing is rejected.
    bool SanityCheck() const override { return true; }
};

using AppsFlyerRemoteSettings = BaseRemoteConfig<RemoteConfigAppsFlyerData>;

// RemoteDataHandler owns one of these and passes its members, one by one, to the settings or
// controllers they tune. Adding a record here has no effect on the game until ReadRemoteData also
// handles it.
struct RemoteData : BaseRemoteDataContainer {
    AnalyticsTrackingRemoteSettings analyticsTrackingRemoteSettings;
    AppsFlyerRemoteSettings appsFlyerRemoteSettings;
    // Passed on even when nothing was fetched, so this record's defaults replace the authored rig
    // settings.
    RigRemoteSettings rigRemoteSettings;
    CampaignWorldRemoteSettings campaignWorldRemoteSettings;
    TreasureChestRemoteSettings treasureChestRemoteSettings;

    // The shop has two records, its settings and its order, and each is applied whether or not the
    // other was fetched.
    BaseRemoteConfig<ShopRemoteConfigData> shopRemoteSettings;
    BaseRemoteConfig<ShopOrderRemoteConfigData> ShopOrderRemoteSettings;
    BaseRemoteConfig<GameAdSettingsData> gameAdRemoteSettings;

    QuestControllerRemoteSettings questControllerRemoteSettings;

    EventGameModeRemoteSettings eventGameModeRemoteSettings;

    // These last three are also passed on with their defaults, so their receivers get a record
    // whenever a remote controller exists.
    GamePopUpsRemoteSettings gamePopUpsRemoteSettings;
    SurveyRemoteSettings surveyRemoteSettings;
    AnnouncementRemoteSettings announcementRemoteSettings;
};
