// Hands each save handler its stored entry, and collects the entries again at every save.
#pragma once

#include "engine/core/object.h"
#include "framework/storage/save_game_handler.h"
#include "framework/storage/secure_storage.h"

class SaveGameManager {
public:
    static constexpr int currentVersion = 1;

    SaveGameManager();

    // Off until the save has been loaded. While it is off, SaveGame refuses.
    bool EnableSaveGame() const { return enableSaveGame; }
    void SetEnableSaveGame(bool value) { enableSaveGame = value; }

    // A second handler for a key takes the place of the first.
    void RegisterSaveGameHandler(const std::string& key, ISaveGameHandler& handler);
    void RegisterSaveGameHandlers(const std::string& key, ISaveGameHandler& handler) {
        RegisterSaveGameHandler(key, handler);
    }

    // With `skipReload`, does nothing when the save is already loaded.
    void CreateOrLoadSaveData(bool skipReload);
    // Answers whether the save was written.
    bool SaveGame();
    void ClearSave() { secure.ClearSave(); }

    // Stores entries that come from elsewhere, and hands them to their handlers.
    void AdoptEntries(const SaveEntries& entries);

    // 0 until a save has been made.
    int GetCoreVersion() const;
    void SetCoreVersion(int version);

    std::string PreferenceKey() const { return secure.PreferenceKey(); }

    // The whole save as the protected text that the preferences hold.
    std::string ExportSaveData();
    void ImportSaveData(std::string data);

    // The game keeps its own records here too.
    SecureStorage secure;
    RECORD(SaveGameManager, secure);

private:
    struct Registration {
        ISaveGameHandler* handler = nullptr;
        Lifetime lifetime;
    };

    ISaveGameHandler* FindHandler(const std::string& key) const;
    void HandOut(const std::string& key);
    bool CanHandOut(const std::string& key, const std::string& entry) const;

    OrderedDictionary<std::string, Registration> dataHandlers;
    bool enableSaveGame = false;
};
