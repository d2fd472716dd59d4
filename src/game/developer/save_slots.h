// Snapshots of the player's save, as files in the data folder. Loading one quits the game, and the next start runs on
// it. Slot numbers hold only until the list is next refreshed.
#pragma once

#include <filesystem>
#include <optional>

#include "framework/storage/serializable_dictionary.h"
#include "game/root/game_behaviour.h"

struct Cipher;

class SaveSlots : public GameBehaviour {
public:
    enum class SaveDevices { Preferences, SaveGame };

    struct SaveEntry {
        SaveDevices device = SaveDevices::Preferences;
        std::string key;
    };

    struct SaveSlotEntries {
        std::optional<SaveDevices> FindDeviceID(const std::string& key) const;

        std::vector<SaveEntry> entries;
    };

    // The stored texts by their keys.
    struct SlotData : SerializableDictionary<std::string, std::string> {
        std::string note;
        RECORD(SlotData, StoredAs("info", note));
    };

    struct SaveSlotInspector {
        int slotID = 0;
        std::string saveInfo;
        std::string filename;
    };

    static const Cipher* Encryption() { return nullptr; }
    static bool UseCompression() { return true; }

    // Made when it is missing.
    static std::filesystem::path StorageLocation();
    static void OpenStorageLocation();

    void RefreshSlotsList();
    // By slot number.
    const std::vector<SaveSlotInspector>& Savegames() const { return savegames; }
    int SlotCount() const { return static_cast<int>(savegames.size()); }
    int NextOpenSlot() const;

    // Those that answer say whether it worked.
    void SaveSlot() { SaveSlot(NextOpenSlot()); }
    void SaveSlot(int slot) { SaveSlotData(slot, true); }
    bool SaveSlotData(int slot, bool overwrite);
    bool HandleSaveSlotData(const std::string& filename, const SlotData& record, bool overwrite);

    void LoadSlot(int slot) { LoadSlotData(slot, true); }
    bool LoadSlotData(int slot, bool reloadScene);
    bool HandleLoadedData(const SlotData& record, bool reloadScene);
    // From the bytes of a snapshot, or from a file among the assets.
    bool LoadState(std::string_view bytes);
    bool LoadFileFromAsset(const std::filesystem::path& asset);

    void ReplaceNoteInfo(int slot, const std::string& text);
    void DeleteSlot(int slot);

private:
    static constexpr const char* saveSlotFormat = "{0}_{1}.dat";

    void OnInitialize() override;

    BaseSaveController& StoreOf(SaveDevices device) const;
    bool IsKnown(int slot) const { return slot >= 0 && slot < std::ssize(saveFileNames); }
    std::optional<SlotData> ReadSlot(int slot) const;
    std::string DescribeGame() const;

    std::vector<std::string> saveFileNames;
    std::vector<SaveSlotInspector> savegames;
};
