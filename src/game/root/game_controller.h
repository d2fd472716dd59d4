// The root of the main scene, and the one component there that the engine drives. It starts the controllers in a fixed
// order and updates them in a fixed order.
#pragma once

#include "game/root/base_game_controller.h"

class GameController : public BaseGameController {
public:
    static constexpr const char* SAVE_ShouldTrackAnalytics = "ShouldTrackAnalytics";

    // Empty outside the main scene.
    static Ref<GameController> Current();

    // The start-up sequence. If a step throws, the game never starts and saving stays blocked.
    void Restart(bool resetState);

    GameModeController& GameMode() const { return *progression; }
    PlayerController& Player() const { return *player; }
    Camera& UICamera() const;
    GameAnalytics& Analytics() const;

    // Raised at the end of every running frame.
    Event<> onUpdate;

    // Set by the scene.
    Ref<BattlePassController> battlePass;
    Ref<GameAdController> gameAds;
    Ref<GameplayController> gameplay;
    Ref<InternetCheck> internetCheck;
    Ref<OldAnalyticsData> oldAnalyticsData;
    Ref<PlayerController> player;
    Ref<PlayerGameSettings> playerGameSettings;
    Ref<RemoteDataHandler> remoteSettingsHandler;

private:
    void OnCreated() override;
    void OnStart() override;
    void HandleUpdate() override;

    void InitializeAnalytics();
    // Drawn once on an install.
    bool IsSampledForAnalytics();
    void InitializeRules();
    void InitializeMetaGame();
    void InitializePresentation();
    void UpdateControllers();

    Ref<GameAnalytics> analytics;
};
