#include "game/game_test.h"

#include "app/start_game.h"
#include "game/boot/consent.h"

void GameTest::Launch() {
    CheckForGDPR::SaveConsent();
    StartGame();
    const auto hasStarted = [] { return GameController::Current() && Root().IsStarted(); };
    for (int frame = 0; frame < 1200 && !hasStarted(); ++frame) Step();
    if (!hasStarted()) throw std::runtime_error("The game did not start");

    game = Node::Create("Test").Add<GameBehaviour>();
    game->Initialize(Root());
}

void GameTest::Relaunch() {
    Restart();
    Launch();
}

void GameTest::Kill() {
    platform.Kill([this] { app.reset(); });
    app.emplace(platform);
    Launch();
}
