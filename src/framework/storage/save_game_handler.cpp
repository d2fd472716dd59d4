/*
 * Links handlers to the save manager and wraps their state with its version.
 */
#include "framework/storage/save_game_handler.h"

#include "framework/core/core.h"
#include "framework/storage/stored_record_types.h"

namespace {

// The call is what matters: it registers the record type during static initialization.
[[maybe_unused]] const bool isStoredRecord = StoredRecordTypes::Register<SaveDataWrapper>();

} // namespace

void ISaveGameHandler::RegisterToSavegameHandler(const std::string& key) {
    Core::Current().save.RegisterSaveGameHandlers(key, *this);
}

SaveDataWrapper SaveDataWrapper::Of(ISaveGameHandler& handler) {
    // Read before GetSaveGameData, which is not const and may change the handler.
    const int version = handler.SaveVersion();
    return {handler.GetSaveGameData(), version};
}
