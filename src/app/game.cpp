#include "app/game.h"

#include "framework/core/core_save_upgrade.h"
#include "game/analytics/game_analytics.h"
#include "game/audio/audio_service.h"
#include "services/analytics/analytics_service_creator.h"
#include "services/remote/firebase_core.h"

Game::Game() {
    // The services are made and initialised in this order.
    serviceCreators.push_back(std::make_unique<FirebaseCoreServiceCreator>());

    // TODO(services): the reward, notification, offer, survey, ad and store creators

    serviceCreators.push_back(std::make_unique<AnalyticsServiceCreator<GameAnalytics>>());
    serviceCreators.push_back(std::make_unique<AudioServiceCreator>());

    onInitialize.push_back(std::make_unique<CoreSaveUpgrade_4_0_0>());
}
