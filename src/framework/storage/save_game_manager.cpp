#include "framework/storage/save_game_manager.h"

#include "engine/core/application.h"
#include "framework/logging/dev_log.h"
#include "framework/storage/preferences_controller.h"
#include "framework/storage/serialization_utility.h"
#include "platform/device_screen.h"
#include "platform/platform.h"

namespace {

constexpr std::string_view coreVersionKey = "CoreVersion";

} // namespace

// A handler's text that it cannot read counts as damage of its entry when the save loads.
SaveGameManager::SaveGameManager() {
    secure.SetEntryCheck([this](const std::string& key, const std::string& entry) { return CanHandOut(key, entry); });
}

void SaveGameManager::RegisterSaveGameHandler(const std::string& key, ISaveGameHandler& handler) {
    dataHandlers[key] = {&handler, Lifetime(dynamic_cast<Object*>(&handler))};
    secure.SetKeyType<SaveDataWrapper>(key);
    HandOut(key);
}

void SaveGameManager::CreateOrLoadSaveData(bool skipReload) {
    if (skipReload && secure.IsInitialized()) return;
    secure.Initialize();
    // The game then plays on without saving, which the player must know before playing.
    if (const std::optional<std::string> reason = secure.UnkeptRecords()) {
        App().GetPlatform().Screen().ShowMessage(
            Format("The saved game cannot be read, and no copy of it could be kept: {0}.\n\nUntil a copy is kept, "
                   "the game does not save, so that nothing is written over the saved game. Once there is room on the "
                   "disk, the next save keeps the copy first.",
                   *reason));
    }
    // Over a copy of the keys: a handler that registers meanwhile is served by its registration.
    for (const std::string& key : dataHandlers.Keys()) HandOut(key);
    enableSaveGame = true;
}

bool SaveGameManager::SaveGame() {
    if (!enableSaveGame) {
        DevLog::LogWarning("SaveManager", "SaveGame called while disabled, ignoring");
        return false;
    }
    for (const std::string& key : dataHandlers.Keys()) {
        ISaveGameHandler* handler = FindHandler(key);
        if (!handler) continue;
        const SaveDataWrapper wrapper = SaveDataWrapper::Of(*handler);
        if (wrapper.data) secure.SetObject(key, wrapper);
    }
    SetCoreVersion(currentVersion);
    return secure.Save();
}

void SaveGameManager::AdoptEntries(const SaveEntries& entries) {
    for (const auto& [key, wrapper] : entries) secure.SetObject(key, wrapper);
    for (const std::string& key : dataHandlers.Keys()) {
        if (entries.Contains(key)) HandOut(key);
    }
}

int SaveGameManager::GetCoreVersion() const {
    return secure.GetInt(coreVersionKey);
}

void SaveGameManager::SetCoreVersion(int version) {
    secure.SetInt(coreVersionKey, version);
}

std::string SaveGameManager::ExportSaveData() {
    SaveGame();
    return PreferencesController().GetString(PreferenceKey());
}

void SaveGameManager::ImportSaveData(std::string data) {
    secure.PutCurrentRecord(std::move(data));
    CreateOrLoadSaveData(false);
}

ISaveGameHandler* SaveGameManager::FindHandler(const std::string& key) const {
    const auto& [handler, lifetime] = dataHandlers.At(key);
    return !lifetime.IsSet() || lifetime.IsAlive() ? handler : nullptr;
}

// Only the entries of handlers registered by then count: those that register later see what the load chose.
bool SaveGameManager::CanHandOut(const std::string& key, const std::string& entry) const {
    if (!dataHandlers.Contains(key)) return true;
    const ISaveGameHandler* handler = FindHandler(key);
    if (!handler) return true;
    const auto stored = SerializationUtility::DeserializeFromBase64<std::optional<SaveDataWrapper>>(entry);
    if (!stored) return true; // the record's own check judges it
    try {
        return handler->CanReadGameData(stored->version, stored->data.value_or(""));
    } catch (const std::exception&) {
        return false;
    }
}

void SaveGameManager::HandOut(const std::string& key) {
    ISaveGameHandler* handler = FindHandler(key);
    if (!handler) return;
    const auto stored = secure.IsInitialized() ? secure.GetObject<std::optional<SaveDataWrapper>>(key) : std::nullopt;
    if (!stored) {
        if (secure.IsInitialized() && !secure.GetString(key).empty()) {
            DevLog::LogError("SaveManager", "The saved {0} could not be read, and starts anew", key);
            secure.KeepUnreadable(key);
        }
        return handler->OnNewGameData();
    }
    // One unreadable entry costs only its own state: the other handlers still load, and saving goes on.
    try {
        handler->LoadGameData(stored->version, stored->data.value_or(""));
    } catch (const std::exception& error) {
        DevLog::LogError("SaveManager", "The saved {0} could not be read, and starts anew: {1}", key, error.what());
        secure.KeepUnreadable(key);
        handler->OnNewGameData();
    }
}
