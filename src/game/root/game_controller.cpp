/*
 * Brings the main scene's controllers up, then drives them frame by frame. Start-up blocks saving,
 * prepares the storage, converts old saves and initialises the controllers in groups; only then
 * does it unblock saving and let the game mode begin. From then on a running frame advances the
 * game time, updates the controllers, tells the listeners and saves when the timer is due.
 */
#include "game/root/game_controller.h"

#include "battle/presentation/effect_controller.h"
#include "battle/team/team_setup_controller.h"
#include "battle/view/camera_controller.h"
#include "battle/world/gameplay_controller.h"
#include "economy/ads/game_ad_controller.h"
#include "economy/battle_pass/battle_pass_controller.h"
#include "economy/lootboxes/lootbox_controller.h"
#include "economy/shop/shop_controller.h"
#include "economy/store/iap_manager.h"
#include "engine/core/application.h"
#include "engine/math/random.h"
#include "framework/core/core.h"
#include "framework/logging/dev_log.h"
#include "framework/scene_flow/splash_screen_fade.h"
#include "game/analytics/game_analytics.h"
#include "game/analytics/old_analytics_data.h"
#include "game/boot/internet_check.h"
#include "game/cards/card_asset_database.h"
#include "game/cards/cards_controller.h"
#include "game/currencies/currency_controller.h"
#include "game/developer/save_slots.h"
#include "game/notifications/game_notification_controller.h"
#include "game/player/player_controller.h"
#include "game/player/player_game_settings.h"
#include "game/remote/remote_data_handler.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/game_settings.h"
#include "game/upgrades/save_upgrades.h"
#include "modes/quests/quest_system.h"
#include "platform/app_identity.h"
#include "platform/device_screen.h"
#include "platform/platform.h"
#include "screens/prompts/announcement.h"
#include "screens/prompts/game_survey.h"
#include "screens/prompts/questionnaire.h"
#include "screens/prompts/rate_us.h"
#include "services/crash/tm_crashlytics.h"
#include "services/remote/analytics_tracking_settings.h"
#include "tutorial/tutorial_controller.h"
#include "ui/shell/ui_controller.h"

namespace {

struct CurrentRoot {
    Ref<GameController> root;
};

} // namespace

Ref<GameController> GameController::Current() {
    return App().Local<CurrentRoot>().root;
}

Camera& GameController::UICamera() const {
    return *cameraController->camera;
}

void GameController::OnCreated() {
    RegisterInstance();
    analytics = Core::GetService<GameAnalytics>();
    // From here on, components that have not been initialised can find the root through Current.
    App().Local<CurrentRoot>().root = this;
    TMCrashlytics::SetCustomKey("Signature", App().GetPlatform().Identity().productName);
}

void GameController::OnStart() {
    // Saving stays blocked until Restart has initialised the controllers, so a half-loaded game
    // cannot overwrite the stored one.
    BlockSave();
    gameState = {};
    App().GetPlatform().Screen().SetKeepAwake(true);
    UpdateCurrentTime();
    Restart(false);
}

void GameController::Restart(bool resetState) {
    onGameInit.Invoke();
    if (resetState) gameState = {};
    InitializeStorage();
    // Needs the storage from the line above, and must precede the controllers, which would
    // otherwise load their records before the conversion.
    SaveUpgrades::HandleOldSaveGameConversions(*this, SaveGame()->GetString(SAVE_LastVersion));

    announcement->Initialize(*this);

    remoteSettingsHandler->Initialize(*this);
    InitializeAnalytics();
    InitializeRules();
    InitializeMetaGame();
    InitializePresentation();

    gameState.isStarted = true;
    SplashScreenFade::FadeOutScreen();
    timerAutoSave.Start();
    UnblockSave();
    onGameInitEnd.Invoke();
    // Comes last, so that the mode is activated and the run state announced when the other
    // controllers are already initialised.
    progression->StartGame();
}

// An install left out of the sample skips only StartTracking; the start version and the play-time
// listener are set either way.
void GameController::InitializeAnalytics() {
    if (IsSampledForAnalytics()) analytics->StartTracking();
    analytics->StandardProperties().SetStartAppVersion(FirstVersion());
    onUpdate.AddLazyListener(analytics.Get(), &GameAnalytics::UpdatePlayTime);
    // A failure here is logged and swallowed. Let through, it would end Restart before the
    // controllers are initialised and saving is unblocked.
    try {
        remoteSettingsHandler->AnalyticsReady();
    } catch (...) {
        DevLog::LogException("");
    }
}

bool GameController::IsSampledForAnalytics() {
    constexpr int notDrawn = -1;
    BaseSaveController& save = *SaveGame();
    // The default of -1 shows that nothing has been drawn yet, so later starts skip the draw and
    // read the stored answer.
    if (save.GetInt(SAVE_ShouldTrackAnalytics, notDrawn) == notDrawn) {
        const float share = GameSettings().analyticsTracking->trackingPercentage;
        // A share of 0 needs its own test: should the random value be 0 as well, 0 <= 0 would pick
        // the install.
        save.SetBool(SAVE_ShouldTrackAnalytics, share > 0 && Random::Value() <= share);
    }
    return save.GetInt(SAVE_ShouldTrackAnalytics) == 1;
}

GameAnalytics& GameController::Analytics() const {
    return *analytics;
}

void GameController::InitializeRules() {
    currencies->Initialize(*this);
    lootboxes->Initialize(*this);

    teamSetupController->Initialize(*this);
    progression->Initialize(*this);
    cards->Initialize(*this);
    gameplay->Initialize(*this);

    notificationController->Initialize(*this);
    battlePass->Initialize(*this);
    player->Initialize(*this);
    tutorial->Initialize(*this);

    quests->Initialize(*this);

    cameraController->Initialize(*this);
    // Needs the unlocked world and stage, which progression reads from the campaign mode, so it
    // must follow the initialisation of both progression and cards.
    cards->database->UpdateDrops(progression->Progress());
}

void GameController::InitializeMetaGame() {
    iap->Initialize(*this);
    gameAds->Initialize(*this);
    shop->Initialize(*this);
    internetCheck->Initialize(*this);
    rateUsController->Initialize(*this);
    questionnaire->Initialize(*this);

    oldAnalyticsData->Initialize(*this);
}

void GameController::InitializePresentation() {
    uiController->Initialize(*this);
    InitializePlugins(*this);
    if (saveSlots) saveSlots->Initialize(*this);
    effects->Initialize(*this);
    playerGameSettings->Initialize(*this);
    surveyController->Initialize(*this);

    lootboxes->PostInitialize();
}

void GameController::HandleUpdate() {
    // The current time is refreshed even while the game is not running; the game time below then
    // stands still.
    UpdateCurrentTime();
    if (IsNotRunning()) return;

    gameState.gameTime += Time::Delta();
    onGameTime.Invoke(gameState.gameTime);
    UpdateControllers();
    onUpdate.Invoke();
    // Checked last, so an autosave includes what the controllers and listeners changed in this
    // frame.
    if (timerAutoSave.IsDone()) SaveData();
}

// A controller sees this frame's results from those above it and last frame's from those below.
// The UI comes last and so shows the state that the others have reached.
void GameController::UpdateControllers() {
    cards->HandleUpdate();
    teamSetupController->HandleUpdate();
    lootboxes->HandleUpdate();

    gameplay->HandleUpdate();
    progression->HandleUpdate();
    player->HandleUpdate();
    tutorial->HandleUpdate();

    quests->HandleUpdate();

    battlePass->HandleUpdate();

    cameraController->HandleUpdate();
    shop->HandleUpdate();
    gameAds->HandleUpdate();

    uiController->HandleUpdate();
}
