// The whole save: a table of texts that is written, compressed and encrypted, into a ring of preference slots. A save
// goes to the slot after the one that was loaded, so a damaged record leaves the one before it to fall back on.
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "framework/storage/aes_encryption.h"
#include "framework/storage/base_save_controller.h"
#include "framework/storage/preferences_controller.h"
#include "framework/storage/serializable_dictionary.h"
#include "framework/storage/stored_record_types.h"

// It must not outlive the application.
class SecureStorage final : public BaseSaveController {
public:
    SecureStorage() = default;
    SecureStorage(const SecureStorage&) = delete;
    SecureStorage& operator=(const SecureStorage&) = delete;
    ~SecureStorage() override;

    // Until then, using the table throws.
    bool IsInitialized() const { return data.has_value(); }
    bool AreKeysSet() const;

    // Sets up the cipher and loads. Missing keys throw; malformed ones mean no encryption.
    void Initialize() override;
    void Load();
    // Writes only after a change. A failure is logged and answers false, and the next call tries again. While records
    // that cannot be read are stored and no copy of them could be made, it tries the copy first, and writes nothing
    // until it is made.
    bool Save() override;
    // Why the progress is not on the disk: the records that cannot be read could not be kept, or the last write that
    // ended failed. None while saving works.
    std::optional<std::string> SaveFailure() const;
    // Why the records that cannot be read could not be kept, while no save writes over them.
    const std::optional<std::string>& UnkeptRecords() const { return unkeptRecords; }
    void ResetChangeFlag() { hasChanged = false; }

    // These two save at once.
    void DeleteAll() override;
    void DeleteKey(std::string_view key) override;

    // Empties the table and the current slot, so that the next load starts a new game.
    void ClearSave();

    // Keeps a copy of the preferences that hold the entry, which its reader cannot read, before a save writes over it.
    void KeepUnreadable(std::string_view key) override;

    bool HasKey(std::string_view key) const override;
    float GetFloat(std::string_view key, float defaultValue = 0) const override;
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    std::string GetString(std::string_view key, std::string defaultValue = {}) const override;

    void SetFloat(std::string_view key, float value) override;
    void SetInt(std::string_view key, int value) override;
    void SetString(std::string_view key, std::string value) override;

    // The preference that holds the current record.
    std::string PreferenceKey() const { return GetCurrentSlotKey(); }
    // Writes a record that comes from elsewhere, as a protected text, into the current slot, numbered as the newest
    // save of the ring so that the next load takes it; the preferences are not flushed.
    void PutCurrentRecord(std::string record);

    int GetCurrentSlot() const;
    // Flushes at once, and answers whether that worked.
    bool SetCurrentSlot(int slot);
    int GetNextSlot() const { return GetSlotAfterCurrent(1); }
    std::string GetCurrentSlotKey() const { return GetSlotKey(GetCurrentSlot()); }
    std::string GetNextSlotKey() const { return GetSlotKey(GetNextSlot()); }
    bool IsSlotKey(std::string_view key) const;

    // Whether what reads the entry stored under the key can read it, beyond its record reading whole. A load asks it of
    // each entry whose record reads whole, and takes an entry that fails as one that cannot be read whole.
    using EntryCheck = std::function<bool(const std::string& key, const std::string& entry)>;
    void SetEntryCheck(EntryCheck check) { entryCheck = std::move(check); }
    // The type of the record that is kept under the key, for a key that is known only at run time; the others register
    // before main. A load takes an entry there of another type, or of none, as one that cannot be read whole.
    template <class Record>
    void SetKeyType(std::string key) {
        StoredRecordTypes::Register<Record>();
        keyTypes[std::move(key)] = Records::TypeOf<Record>().Name();
    }

    // Changing either key makes every existing save unreadable.
    std::string key1;
    std::string key2;
    bool compressed = true;
    bool encrypted = true;
    bool saveOnQuit = true;
    int backupSlots = 1;
    std::string preferenceKey = "_secured_";
    RECORD(SecureStorage, key1, key2, compressed, encrypted, saveOnQuit, backupSlots, preferenceKey);
    void AfterRead() const;

private:
    struct Table : SerializableDictionary<std::string, std::string> {
        void OnXmlError(bool isWriting, const std::string& message) const;

        mutable bool isPartial = false; // an item of its XML could not be read, and is left out
    };

    // A slot's readable record.
    struct StoredSlot {
        int slot;
        Table table;
    };

    std::optional<int> WholeNumberOf(const std::string& key) const;
    int GetSlotAfterCurrent(int steps) const;
    std::string GetSlotKey(int slot) const;

    bool IsSlotStored(int slot) const;
    bool IsAnySlotStored() const;
    void LoadNewestSlot();
    void LoadNewerThanCurrent();
    using Types = std::map<std::string, std::string, std::less<>>;
    std::optional<std::string> KnownTypeAt(std::string_view key) const;
    Types RecordTypes(const std::vector<const Table*>& newestFirst) const;
    bool ReadsWhole(const Table& table, const std::string& key, const std::string& type, bool namesToo) const;
    std::vector<std::string> DamagedIn(const Table& table, const Types& types, bool namesToo) const;
    static std::vector<std::string> LostFrom(const Table& table, const std::vector<const Table*>& others,
                                             const Types& types);
    bool ReadsWhole(const Table& table, const std::vector<const Table*>& beside, bool namesToo) const;
    // Makes the slot current for the next save, and for the load, which stores it once what it found is kept.
    void ChooseSlot(int slot);
    void CountSavesOn(std::vector<StoredSlot>& older);
    void TakeRecordsThatReadWhole(std::vector<StoredSlot>& older);
    bool KeepUnreadableRecords(const PreferenceStore::Keys& keys);
    static int SaveNumberOf(const Table& record);
    static int NumberAt(const Table& record, std::string_view key);

    const Cipher* GetCipher() const;
    std::optional<Table> DeserializeData(int slot) const;
    const Table& Data() const;
    Table& Data();

    PreferencesController preferences;
    std::optional<AESEncryption> keystore;
    std::optional<Table> data;
    bool hasChanged = false;
    int saveNumber = 0;                       // of the record loaded, or of the last one saved
    int removalSave = 0;                      // of the record loaded, or of the last one saved
    bool isRemovalPending = false;            // entries were removed since, or the table cleared
    std::optional<std::string> unkeptRecords; // why they could not be kept
    PreferenceStore::Keys unreadable;         // the preferences that hold what the load could not read whole
    bool isSlotChosen = false;                // by the load, which has not stored it yet
    EntryCheck entryCheck;
    Types keyTypes;
};
