#include "app/game.h"

#include "framework/core/core_save_upgrade.h"
#include "game/audio/audio_service.h"

Game::Game() {
    // The services are made and initialised in this order.
    // TODO(services/remote): the remote-configuration core's creator

    // TODO(services): the reward, notification, offer, survey, ad and store creators

    // TODO(game/analytics): the analytics creator

    serviceCreators.push_back(std::make_unique<AudioServiceCreator>());

    onInitialize.push_back(std::make_unique<CoreSaveUpgrade_4_0_0>());
}
