#include "framework/storage/save_game_handler.h"

#include "framework/core/core.h"

void ISaveGameHandler::RegisterToSavegameHandler(const std::string& key) {
    Core::Current().save.RegisterSaveGameHandlers(key, *this);
}

SaveDataWrapper SaveDataWrapper::Of(ISaveGameHandler& handler) {
    const int version = handler.SaveVersion();
    return {handler.GetSaveGameData(), version};
}
