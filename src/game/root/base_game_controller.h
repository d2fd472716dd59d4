// The half of the root that any game would need: whether it runs, its clocks, its settings, and saving.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/time/date_time.h"
#include "framework/events/typed_events.h"
#include "framework/game_loop/abstract_game_controller.h"
#include "game/root/controllers.h"

class GameBehaviour;
class PersistedGameBehaviourBase;

class BaseGameController : public AbstractGameController {
public:
    static constexpr const char* SAVE_FirstVersion = "FirstTimeAppVersion";
    static constexpr const char* SAVE_LastVersion = "LastAppVersion";

    // Reads the authored settings, and throws at a mistake in them.
    BaseGameController();
    ~BaseGameController() override;

    ::GameSettings& GameSettings() const { return *gameSettings; }
    ::ArtSettings& ArtSettings() const { return *artSettings; }
    AudioService& Audio() const;

    bool IsStarted() const { return gameState.isStarted; }
    bool IsPaused() const { return gameState.isPaused; }
    bool IsRunning() const { return IsStarted() && !IsPaused(); }
    bool IsNotRunning() const { return !IsRunning(); }
    void PauseGame();
    void UnpauseGame();

    // Marks the game started without the start-up sequence, and counts that in the save.
    void StartGame();

    float GameTime() const override { return gameState.gameTime; }
    void SetGameTime(float value) override { gameState.gameTime = value; }

    // The time that every calendar rule reads: the tamper-resistant clock as it stood when this frame began.
    static DateTime CurrentTimeUtc();
    static DateTime CurrentTime() { return CurrentTimeUtc(); }
    static DateTime CurrentTimeLocal();
    static DateTime LocalMidnight() { return CurrentTimeLocal().Date(); }
    static void UpdateCurrentTime();

    // The one way to save at once: writes every dirty component and the services' records and flushes the stores,
    // unless saving is blocked.
    void SaveData();
    bool CanSave() const;
    void BlockSave();
    void UnblockSave();
    void DeleteSaveGame();
    void DeletePreferences();

    // The version that this install first ran.
    std::string FirstVersion();

    // The component is initialised after the controllers of the fixed order.
    void AddRestartListener(GameBehaviour& component);

    Event<> onGameInit;
    Event<> onGameInitEnd;
    FloatEvent onGameTime;

    // Set by the scene.
    std::vector<Ref<PersistedGameBehaviourBase>> callSaveData;
    Ref<AnnouncementController> announcement;
    Ref<CameraController> cameraController;
    Ref<CardSystem> cards;
    Ref<CurrencyController> currencies;
    Ref<EffectController> effects;
    Ref<IAPManager> iap;
    Ref<LootboxController> lootboxes;
    Ref<GameNotificationController> notificationController;
    Ref<GameModeController> progression;
    Ref<QuestionnaireController> questionnaire;
    Ref<QuestSystem> quests;
    Ref<RateUsController> rateUsController;
    Ref<SaveSlots> saveSlots; // only in developer builds
    Ref<ShopController> shop;
    Ref<SurveyController> surveyController;
    Ref<TeamSetupController> teamSetupController;
    Ref<TutorialController> tutorial;
    Ref<UIController> uiController;

protected:
    struct GameState {
        bool isStarted = false;
        bool isPaused = false;
        float gameTime = 0;
    };

    void InitializeStorage();
    void InitializePlugins(GameController& root);

    void OnPause(bool paused) override;
    void OnQuit() override;

    GameState gameState;
    GameTimer timerAutoSave{20};

private:
    std::unique_ptr<::GameSettings> gameSettings;
    std::unique_ptr<::ArtSettings> artSettings;
    std::vector<Ref<GameBehaviour>> additionalInitializers;
};
