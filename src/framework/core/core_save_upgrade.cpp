/*
 * Moves a save held as JSON in a preference into the save manager. It runs as a core listener,
 * ahead of the core's own load, and so loads the save itself to learn its version; zero or less
 * means that the conversion is still to be done.
 */
#include "framework/core/core_save_upgrade.h"

#include "framework/storage/json_storage.h"
#include "framework/storage/preferences_controller.h"

namespace {

constexpr std::string_view legacyKey = "_SaveKey_";

} // namespace

void CoreSaveUpgrade_4_0_0::OnInitialize(Core& core) {
    saveGameManager = &core.save;
    saveGameManager->CreateOrLoadSaveData(true);
    if (saveGameManager->GetCoreVersion() <= 0) HandleSaveGameMigration();
}

void CoreSaveUpgrade_4_0_0::HandleSaveGameMigration() {
    const bool hadLegacySave = ConvertFromJSONStringDictionary(legacyKey);
    // The old preference is deleted only once the new save is written, so a failed write leaves it
    // in place.
    if (!saveGameManager->SaveGame() || !hadLegacySave) return;
    PreferencesController preferences;
    preferences.DeleteKey(legacyKey);
    preferences.Save();
}

bool CoreSaveUpgrade_4_0_0::ConvertFromJSONStringDictionary(std::string_view key) {
    const std::string json = PreferencesController().GetString(key);
    if (json.empty()) return false;
    if (const auto texts = JSONStorage::DeserializeStringDictionary(json)) {
        saveGameManager->AdoptEntries(JSONStorage::ConvertToWrapperDictionary(*texts));
    }
    return true;
}
