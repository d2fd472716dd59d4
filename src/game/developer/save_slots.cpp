/*
 * Writes snapshots of the stored save to .dat files and puts them back into the stores. Saving
 * first runs the game's own save, then copies the stored texts under their keys with a note that
 * describes the game. Loading sends each text to its store, saves the stores and, when asked,
 * quits the application. RefreshSlotsList fills savegames and saveFileNames, which share the slot
 * number as index, so call it before using slot numbers and again after files change.
 */
#include "game/developer/save_slots.h"

#include <set>

#include "engine/core/application.h"
#include "engine/core/type_name.h"
#include "engine/time/device_time.h"
#include "framework/assets/file_system.h"
#include "framework/core/core.h"
#include "framework/logging/dev_log.h"
#include "framework/storage/serialization_utility.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "modes/campaign/campaign_game_mode.h"
#include "platform/app_identity.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "services/offers/offer_controller.h"

namespace {

SecureStorage& Secure() {
    return Core::Current().save.secure;
}

// Every save moves on to another slot of the ring, so this cannot be kept.
SaveSlots::SaveSlotEntries CurrentEntries() {
    return {{{SaveSlots::SaveDevices::Preferences, Secure().PreferenceKey()}}};
}

std::optional<SaveSlots::SlotData> DecodeSnapshot(std::string_view bytes) {
    return SerializationUtility::DeserializeFromByteArray<std::optional<SaveSlots::SlotData>>(
        bytes, {}, SaveSlots::UseCompression(), SaveSlots::Encryption());
}

std::optional<SaveSlots::SlotData> ReadSnapshot(const std::string& filename) {
    return DecodeSnapshot(Files::Read(SaveSlots::StorageLocation() / filename).value_or(""));
}

} // namespace

std::optional<SaveSlots::SaveDevices> SaveSlots::SaveSlotEntries::FindDeviceID(const std::string& key) const {
    const auto found = std::ranges::find(entries, key, &SaveEntry::key);
    return found == entries.end() ? std::nullopt : std::optional(found->device);
}

std::filesystem::path SaveSlots::StorageLocation() {
    std::filesystem::path folder = App().GetPlatform().DataFolder() / "SaveSlots";
    std::filesystem::create_directories(folder);
    return folder;
}

void SaveSlots::OpenStorageLocation() {
    FileSystem::OpenFileExplorer(StorageLocation());
}

void SaveSlots::RefreshSlotsList() {
    // A directory is listed in no fixed order; the set sorts the names, so the same files get the
    // same slot numbers each time.
    std::set<std::string> filenames;
    for (const auto& file : std::filesystem::directory_iterator(StorageLocation())) {
        if (file.path().extension() == ".dat") filenames.insert(file.path().filename().string());
    }

    savegames.clear();
    saveFileNames.clear();
    for (const std::string& filename : filenames) {
        const std::optional<SlotData> record = ReadSnapshot(filename);
        // A file that does not decode takes no number, so a fresh list has no gaps.
        if (!record) continue;
        // SlotCount is read before the entry goes in, so the first gets 0, the second 1, and each
        // number matches its place in both vectors.
        savegames.push_back({SlotCount(), record->note, filename});
        saveFileNames.push_back(filename);
    }
}

// Gives the first number missing from the sorted list, or the count when none is: 0, 1, 2 gives 3,
// and 0, 2 gives 1.
int SaveSlots::NextOpenSlot() const {
    int slot = 0;
    while (slot < SlotCount() && savegames[slot].slotID == slot) ++slot;
    return slot;
}

bool SaveSlots::SaveSlotData(int slot, bool overwrite) {
    // The root's save writes the services' records with the game's, so the snapshot holds both as they are now.
    GameController().SaveData();

    SlotData record;
    // Taken after SaveData, since that save moves on to another key and a key read earlier would
    // name the older record.
    const SaveSlotEntries current = CurrentEntries();
    for (const auto& [device, key] : current.entries) record[key] = StoreOf(device).GetString(key);
    record.note = DescribeGame();

    const std::string time = Format(Culture::Device(), "{0:yyyy-MMM-dd-HH-mm-ss}", DeviceTime::LocalNow());
    // A known slot keeps its filename, so replacing it rewrites the same file; only a new one is
    // named after the current time.
    const std::string filename = IsKnown(slot) ? saveFileNames[slot] : Format(saveSlotFormat, time, "Skirmvale");
    return HandleSaveSlotData(filename, record, overwrite);
}

bool SaveSlots::HandleSaveSlotData(const std::string& filename, const SlotData& record, bool overwrite) {
    // For a new filename the search ends at the size of the list, which is the index that
    // push_back then gives it: with three files known, slot 3.
    const auto slot = static_cast<int>(std::ranges::find(saveFileNames, filename) - saveFileNames.begin());
    if (!IsKnown(slot)) saveFileNames.push_back(filename);

    const std::filesystem::path file = StorageLocation() / filename;
    if (!overwrite && std::filesystem::exists(file)) return false;
    if (!SerializationUtility::SerializeToFile(record, file, UseCompression(), Encryption())) return false;

    // Removes the slot's former entry before the new one goes in, so a replaced slot is listed
    // once. The sort restores the order by slot number that NextOpenSlot relies on.
    std::erase_if(savegames, [slot](const SaveSlotInspector& entry) { return entry.slotID == slot; });
    savegames.push_back({slot, record.note, filename});
    std::ranges::sort(savegames, {}, &SaveSlotInspector::slotID);
    return true;
}

bool SaveSlots::LoadSlotData(int slot, bool reloadScene) {
    const std::optional<SlotData> record = ReadSlot(slot);
    return record && HandleLoadedData(*record, reloadScene);
}

bool SaveSlots::HandleLoadedData(const SlotData& record, bool reloadScene) {
    Secure().ResetChangeFlag();
    const SaveSlotEntries current = CurrentEntries();
    // A set, so that a store which receives several texts is saved once, after the last of them.
    std::set<BaseSaveController*> changed;
    for (const auto& [storedKey, text] : record) {
        // Whichever slot of the ring it came from, the next start reads the current one, as the newest save.
        const bool isRecord = Secure().IsSlotKey(storedKey);
        const std::string key = isRecord ? Secure().PreferenceKey() : storedKey;
        const std::optional<SaveDevices> device = current.FindDeviceID(key);
        if (!device) continue;
        BaseSaveController& store = StoreOf(*device);
        if (isRecord) {
            Secure().PutCurrentRecord(text);
        } else {
            store.SetString(key, text);
        }
        Log::Info(Format("On {0} Set {1}, to {2}", TypeName(typeid(store)), key, text));
        changed.insert(&store);
    }
    for (BaseSaveController* store : changed) store->Save();

    // Comes after the stores are saved, so the offers are initialized again with the loaded texts
    // already in place.
    if (auto* offers = Core::GetService<OfferController>()) {
        offers->Disable();
        offers->Initialize();
    }
    if (reloadScene) {
        // Blocks the game's save before asking to quit; otherwise the running game could write its
        // own state over the loaded one.
        GameController().BlockSave();
        Secure().saveOnQuit = false; // the rest of this frame may yet change its table
        Log::Info("Loading done");
        App().RequestQuit();
    }
    return true;
}

bool SaveSlots::LoadState(std::string_view bytes) {
    const std::optional<SlotData> record = DecodeSnapshot(bytes);
    return record && HandleLoadedData(*record, true);
}

bool SaveSlots::LoadFileFromAsset(const std::filesystem::path& asset) {
    return LoadState(Files::Read(App().GetPlatform().AssetsFolder() / asset).value_or(""));
}

// Reads the snapshot back from its file, so the stored texts go out again unchanged and only the
// note differs. The same note costs no write.
void SaveSlots::ReplaceNoteInfo(int slot, const std::string& text) {
    std::optional<SlotData> record = ReadSlot(slot);
    if (!record || record->note == text) return;
    record->note = text;
    HandleSaveSlotData(saveFileNames[slot], *record, true);
}

// Only the file goes. Both lists keep the entry until RefreshSlotsList runs, which
// UI_SaveSlots::DeleteSlot brings about right after.
void SaveSlots::DeleteSlot(int slot) {
    if (IsKnown(slot)) std::filesystem::remove(StorageLocation() / saveFileNames[slot]);
}

// Despite the text, everything works. It is there to keep this tool out of a release.
void SaveSlots::OnInitialize() {
    DevLog::LogError(&GameController(), "",
                     "[SaveSlots] For production you should enable encryption! refusing to work until you fix it");
}

BaseSaveController& SaveSlots::StoreOf(SaveDevices device) const {
    return device == SaveDevices::Preferences ? Preferences() : SaveGame();
}

std::optional<SaveSlots::SlotData> SaveSlots::ReadSlot(int slot) const {
    return IsKnown(slot) ? ReadSnapshot(saveFileNames[slot]) : std::nullopt;
}

std::string SaveSlots::DescribeGame() const {
    const bool inEvent = GameMode().EventActive();
    std::string note = Format("Version: {0}\n", App().GetPlatform().Identity().version);
    note += Format("Campaign: - Unlocked world: {0}", GameMode().Progress().unlockedWorldIndex + 1);
    const CampaignGameMode& campaign = *GameMode().campaignGameMode;
    if (!inEvent) note += Format(" - Highest Battle: {0}", campaign.CampaignLevel().HighestBattle());
    note += Format("\nCurrent world: {0}", campaign.CurrentWorldIndex() + 1);
    return note + (inEvent ? "\nIn Event Mode\n" : "\nIn Campaign Mode\n");
}
