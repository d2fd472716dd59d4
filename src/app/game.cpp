/*
 * Fills two lists that come from Core, one of service creators and one of save upgrades, and does
 * nothing else. The lists own their entries. Since the order of the creators is the order of
 * initialisation, a service that needs another one at that point has to stand below it.
 */
#include "app/game.h"

#include "framework/core/core_save_upgrade.h"
#include "game/analytics/game_analytics.h"
#include "game/audio/audio_service.h"
#include "services/ads/ad_service.h"
#include "services/analytics/analytics_service_creator.h"
#include "services/notifications/notification_controller.h"
#include "services/offers/offer_controller.h"
#include "services/remote/firebase_core.h"
#include "services/rewards/reward_manager.h"
#include "services/store/iap_controller.h"
#include "services/surveys/survey_service.h"

Game::Game() {
    // The services are made and initialised in this order.
    serviceCreators.push_back(std::make_unique<FirebaseCoreServiceCreator>());
    serviceCreators.push_back(std::make_unique<RewardServiceCreator>());
    serviceCreators.push_back(std::make_unique<NotificationServiceCreator>());
    serviceCreators.push_back(std::make_unique<OfferServiceCreator>());
    serviceCreators.push_back(std::make_unique<SurveyServiceCreator>());
    serviceCreators.push_back(std::make_unique<AdServiceCreator>());
    serviceCreators.push_back(std::make_unique<StoreServiceCreator>());
    // The creator is a template, and this argument is where the game's own analytics type is
    // chosen.
    serviceCreators.push_back(std::make_unique<AnalyticsServiceCreator<GameAnalytics>>());
    serviceCreators.push_back(std::make_unique<AudioServiceCreator>());

    onInitialize.push_back(std::make_unique<CoreSaveUpgrade_4_0_0>());
}
