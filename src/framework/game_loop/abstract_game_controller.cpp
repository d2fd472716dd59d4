/*
 * Keeps the registered controller in storage that belongs to the application, where AbstractGC and
 * the game timers look it up. A later registration replaces the earlier one.
 */
#include "framework/game_loop/abstract_game_controller.h"

#include "engine/core/application.h"
#include "framework/storage/preferences_controller.h"

namespace {

struct Registered {
    Ref<AbstractGameController> instance;
};

} // namespace

AbstractGameController::AbstractGameController() : preferences(std::make_unique<PreferencesController>()) {}

// Defined here because destroying the preferences needs their full type, which the header only
// declares.
AbstractGameController::~AbstractGameController() = default;

AbstractGameController* AbstractGameController::AbstractGC() {
    return App().Local<Registered>().instance.Get();
}

void AbstractGameController::RegisterInstance() {
    App().Local<Registered>().instance = this;
}

float GameTimer::CurrentTime() const {
    const AbstractGameController* controller = AbstractGameController::AbstractGC();
    return controller ? controller->GameTime() : 0;
}
