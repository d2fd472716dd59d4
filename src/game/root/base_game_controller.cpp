/*
 * Holds the state and services that the rest of the game leans on: the paused and started flags, a
 * cached clock, and the path to storage. Saving runs through SaveData, which gathers the
 * components' records, stamps the running version and then flushes. Pausing and quitting both end
 * there, but only once the game has started. InitializeStorage has to run before anything uses the
 * save, including StartGame and FirstVersion.
 */
#include "game/root/base_game_controller.h"

#include "engine/core/application.h"
#include "engine/physics/physics.h"
#include "engine/records/data_file.h"
#include "engine/time/device_time.h"
#include "framework/core/core.h"
#include "framework/storage/save_game_manager.h"
#include "framework/storage/secure_storage.h"
#include "game/audio/audio_service.h"
#include "game/root/persisted_game_behaviour.h"
#include "game/settings/art_settings.h"
#include "game/settings/game_settings.h"
#include "platform/app_identity.h"
#include "platform/platform.h"

namespace {

// Kept with the application, so the static time methods can reach it without a controller.
struct CachedClock {
    DateTime utc;
};

const std::string& RunningVersion() {
    return App().GetPlatform().Identity().version;
}

SaveGameManager& SaveManager() {
    return Core::Current().save;
}

} // namespace

BaseGameController::BaseGameController()
    : gameSettings(std::make_unique<::GameSettings>(LoadDataFile<::GameSettings>("game_settings.json"))),
      artSettings(std::make_unique<::ArtSettings>(LoadDataFile<::ArtSettings>("art_settings.json"))) {}

BaseGameController::~BaseGameController() = default;

AudioService& BaseGameController::Audio() const {
    AudioService* audio = AudioService::Find();
    if (!audio) throw std::logic_error("There is no audio service");
    return *audio;
}

void BaseGameController::PauseGame() {
    // The flag and the physics simulation change together; setting the flag alone would leave
    // bodies moving.
    gameState.isPaused = true;
    Physics::SetSimulating(false);
}

void BaseGameController::UnpauseGame() {
    gameState.isPaused = false;
    Physics::SetSimulating(true);
}

void BaseGameController::StartGame() {
    gameState.isPaused = false;
    SaveGame()->IncrementCounter("RunCounter");
    gameState.isStarted = true;
}

DateTime BaseGameController::CurrentTimeUtc() {
    // Stays the same until UpdateCurrentTime runs again, so all rules read within a frame agree on
    // the time, even across midnight.
    return App().Local<CachedClock>().utc;
}

DateTime BaseGameController::CurrentTimeLocal() {
    return DeviceTime::ToLocal(CurrentTimeUtc());
}

void BaseGameController::UpdateCurrentTime() {
    App().Local<CachedClock>().utc = Core::Current().CurrentTimeUtc();
}

void BaseGameController::SaveData() {
    // While saving is blocked nothing is collected or flushed, and the auto-save timer is not
    // restarted.
    if (!CanSave()) return;
    // Components hand over their records first, since the flush below can only write what the
    // store already holds.
    for (const Ref<PersistedGameBehaviourBase>& component : callSaveData) component->SaveData();

    // Stored ahead of the flush, so that no record ever reaches storage under an older version than its own.
    SaveGame()->SetString(SAVE_LastVersion, RunningVersion());
    // The services' records go with the game's, or a kill could leave, say, an offer that the shop has already paid.
    SaveManager().SaveGame();
    // The preferences can be the same store as the save, which has just been flushed; a second
    // write is then skipped.
    if (&Preferences() != SaveGame()) Preferences().Save();
    // Restarted after any save, so the next automatic one is counted from the latest, whatever
    // caused it.
    timerAutoSave.Start();
}

bool BaseGameController::CanSave() const {
    return SaveManager().EnableSaveGame();
}

void BaseGameController::BlockSave() {
    SaveManager().SetEnableSaveGame(false);
}

void BaseGameController::UnblockSave() {
    SaveManager().SetEnableSaveGame(true);
}

void BaseGameController::DeleteSaveGame() {
    SaveGame()->DeleteAll();
}

void BaseGameController::DeletePreferences() {
    Preferences().DeleteAll();
}

std::string BaseGameController::FirstVersion() {
    // Written at the first call and never replaced here: if that ran under 1.0, a later 1.2 still
    // gets 1.0. The first call therefore has to come in the first version that runs.
    if (!SaveGame()->HasKey(SAVE_FirstVersion)) SaveGame()->SetString(SAVE_FirstVersion, RunningVersion());
    return SaveGame()->GetString(SAVE_FirstVersion, "");
}

void BaseGameController::AddRestartListener(GameBehaviour& component) {
    additionalInitializers.emplace_back(component);
}

void BaseGameController::InitializeStorage() {
    SetSaveGame(&SaveManager().secure);
}

void BaseGameController::InitializePlugins(GameController& root) {
    // Loops over a copy, because a component may add another listener while it initialises, and
    // growing the list would invalidate the loop. One added that way is not initialised in this
    // pass.
    for (const Ref<GameBehaviour>& plugin : std::vector(additionalInitializers)) plugin->Initialize(root);
}

void BaseGameController::OnPause(bool paused) {
    if (!IsStarted()) return;
    // Saved on the way to the background, since a mobile system may end the app there without a
    // quit.
    if (paused) SaveData();
    // Mutes on pause and unmutes on return.
    Audio().MuteAllSound(paused);
}

void BaseGameController::OnQuit() {
    if (IsStarted()) SaveData();
}
