#include "framework/storage/secure_storage.h"

#include <algorithm>
#include <limits>
#include <map>

#include "engine/format/strings.h"
#include "framework/logging/dev_log.h"
#include "framework/storage/stored_record_types.h"

namespace {

constexpr std::string_view logCategory = "Save";
constexpr const char* slotKeySuffix = "_LastSlot";
// An entry of each record, which the game never sees: how many saves the game had made when it wrote this one. Records
// written before saves were numbered have none, and count as older than any numbered one.
constexpr std::string_view saveNumberKey = "_SaveNumber";
// Far above any count of saves that a player makes, and far enough below the largest int that a run cannot reach it.
constexpr int renumberingSaveNumber = 1 << 30;

} // namespace

SecureStorage::~SecureStorage() {
    if (keystore && saveOnQuit) RunGuarded([this] { Save(); });
}

bool SecureStorage::AreKeysSet() const {
    return !Strings::IsBlank(key1) && !Strings::IsBlank(key2);
}

void SecureStorage::Initialize() {
    if (encrypted) {
        keystore.emplace();
        if (!AreKeysSet()) {
            throw std::runtime_error(
                "Game Specific encryption key required, for each project open the Core asset and hit the AppKey "
                "button, save the generated key, then never touch it again!");
        }
        if (!keystore->LoadData(key1, key2)) DevLog::LogWarning(logCategory, "Could not load data");
    }
    Load();
}

void SecureStorage::Load() {
    data.reset();
    unkeptRecords.reset();
    preferences.LogReadProblems();
    // A slot number that is missing beside stored records, is no whole number, or names no slot of the ring, is
    // damaged: read as slot 0 it would load what may be an older record, and read as an empty slot it would start a
    // new game whose saves then overwrite every good record.
    const std::string numberKey = preferenceKey + slotKeySuffix;
    const bool isNumberStored = preferences.HasKey(numberKey);
    const std::optional<int> stored = isNumberStored ? WholeNumberOf(numberKey) : 0;
    const bool isNumberMissing = !isNumberStored && IsAnySlotStored();
    const bool isOutsideRing = isNumberMissing || !stored || *stored < 0 || *stored > backupSlots;
    if (isNumberMissing) {
        DevLog::LogError(logCategory, "The slot number is missing beside stored records, and is read as damaged");
    } else if (!stored) {
        DevLog::LogError(logCategory, "The slot number is not a whole number, and is read as damaged");
    } else if (isOutsideRing) {
        DevLog::LogError(logCategory, "The slot number {0} is outside the ring of {1} slots, and is read as damaged",
                         *stored, backupSlots + 1);
    } else {
        data = DeserializeData(*stored);
    }
    // Only a current slot with no preference, as a cleared save leaves it, is a new game, whatever the older ones hold.
    // Anything stored there that cannot be read is a damaged record: a number, or an empty text, which no save writes,
    // or a value of a type that no preference has.
    const int current = GetCurrentSlot();
    const bool isDamaged = isOutsideRing || (!data && IsSlotStored(current));
    if (isOutsideRing) {
        LoadNewestSlot();
    } else {
        // The slot before the current one holds the save before it, and so on round the ring.
        for (int steps = backupSlots; isDamaged && !data && steps > 0; --steps) {
            const int slot = GetSlotAfterCurrent(steps);
            data = DeserializeData(slot);
            if (data) SetCurrentSlot(slot);
        }
    }
    if (isDamaged && !isOutsideRing) {
        if (data) {
            DevLog::LogError(logCategory,
                             "The record of slot {0} cannot be read, and the older one of slot {1} is loaded", current,
                             GetCurrentSlot());
        } else {
            DevLog::LogError(logCategory,
                             "The record of slot {0} cannot be read, nor can any other: the game starts anew", current);
        }
    }
    if (isDamaged && !data) KeepUnreadableRecords();
    // The slot before the loaded one first, and so on round the ring.
    std::vector<StoredSlot> older;
    for (int steps = backupSlots; steps > 0; --steps) {
        const int slot = GetSlotAfterCurrent(steps);
        if (std::optional<Table> record = DeserializeData(slot)) older.push_back({slot, std::move(*record)});
    }
    const bool isNewGame = !data;
    if (isNewGame) data.emplace();
    CountSavesOn(older);
    if (!isNewGame) TakeRecordsThatReadWhole(older);
    data->Remove(std::string(saveNumberKey));
}

bool SecureStorage::Save() {
    if (!hasChanged) return false;
    if (unkeptRecords && !KeepUnreadableRecords()) return false;
    Table& table = Data();
    const int number = saveNumber < std::numeric_limits<int>::max() ? saveNumber + 1 : saveNumber;
    table[std::string(saveNumberKey)] = FormatValue(number);
    std::string record = SerializationUtility::SerializeToBase64(table, compressed, GetCipher());
    table.Remove(std::string(saveNumberKey));
    if (record.empty()) {
        DevLog::LogError(logCategory, "Save skipped due to previous error");
        return false;
    }
    // The record and the slot number that points at it are stored in one flush, which keeps all of its changes or
    // none: a kill or a full disk leaves the previous record current, and a finished flush has both.
    const int current = GetCurrentSlot();
    preferences.SetString(GetNextSlotKey(), std::move(record));
    preferences.SetInt(preferenceKey + slotKeySuffix, GetNextSlot());
    hasChanged = !preferences.Save();
    if (hasChanged) {
        preferences.SetInt(preferenceKey + slotKeySuffix, current); // the next try writes the same slot
    } else {
        saveNumber = number;
    }
    return !hasChanged;
}

void SecureStorage::DeleteAll() {
    Initialize();
    Data().clear();
    hasChanged = true;
    Save();
}

void SecureStorage::DeleteKey(std::string_view key) {
    if (!Data().Remove(std::string(key))) return;
    hasChanged = true;
    Save();
}

void SecureStorage::ClearSave() {
    preferences.DeleteKey(PreferenceKey());
    if (data) data->clear();
    hasChanged = false;
}

bool SecureStorage::HasKey(std::string_view key) const {
    return Data().Contains(std::string(key));
}

float SecureStorage::GetFloat(std::string_view key, float defaultValue) const {
    return Strings::Parse<float>(GetString(key)).value_or(defaultValue);
}

int SecureStorage::GetInt(std::string_view key, int defaultValue) const {
    return Strings::Parse<int>(GetString(key)).value_or(defaultValue);
}

std::string SecureStorage::GetString(std::string_view key, std::string defaultValue) const {
    const std::string* value = Data().Find(std::string(key));
    return value ? *value : defaultValue;
}

void SecureStorage::SetFloat(std::string_view key, float value) {
    SetString(key, FormatValue(value));
}

void SecureStorage::SetInt(std::string_view key, int value) {
    SetString(key, FormatValue(value));
}

void SecureStorage::SetString(std::string_view key, std::string value) {
    Data()[std::string(key)] = std::move(value);
    hasChanged = true;
}

void SecureStorage::AfterRead() const {
    if (backupSlots < 0) throw std::invalid_argument("backupSlots must be at least 0");
}

// Half a table must never replace a whole one, so here a write error fails the save.
void SecureStorage::Table::OnXmlError(bool isWriting, const std::string& message) const {
    if (isWriting) throw RecordError(message);
    isPartial = true;
    SerializableDictionary::OnXmlError(isWriting, message);
}

// A preference that holds a whole number answers it; a missing one, or one of another type, answers none.
std::optional<int> SecureStorage::WholeNumberOf(const std::string& key) const {
    const int number = preferences.GetInt(key, 0);
    return number == preferences.GetInt(key, 1) ? std::optional(number) : std::nullopt;
}

// A number outside the ring counts from its place in it, so that the next save lands in the ring.
int SecureStorage::GetCurrentSlot() const {
    const int ring = backupSlots + 1;
    return (preferences.GetInt(preferenceKey + slotKeySuffix) % ring + ring) % ring;
}

bool SecureStorage::SetCurrentSlot(int slot) {
    preferences.SetInt(preferenceKey + slotKeySuffix, slot);
    return preferences.Save();
}

bool SecureStorage::IsSlotKey(std::string_view key) const {
    for (int slot = 0; slot <= backupSlots; ++slot) {
        if (key == GetSlotKey(slot)) return true;
    }
    return false;
}

int SecureStorage::GetSlotAfterCurrent(int steps) const {
    return static_cast<int>((std::int64_t{GetCurrentSlot()} + steps) % (backupSlots + 1));
}

std::string SecureStorage::GetSlotKey(int slot) const {
    return slot == 0 ? preferenceKey : Format("{0}_{1}", preferenceKey, slot);
}

const Cipher* SecureStorage::GetCipher() const {
    return encrypted && keystore ? keystore->Encryption() : nullptr;
}

bool SecureStorage::IsSlotStored(int slot) const {
    return preferences.HasKey(GetSlotKey(slot)) || preferences.IsLeftOut(GetSlotKey(slot));
}

bool SecureStorage::IsAnySlotStored() const {
    for (int slot = 0; slot <= backupSlots; ++slot) {
        if (IsSlotStored(slot)) return true;
    }
    return false;
}

// The saves count on from the highest number in the ring, not only from the record loaded: a cleared save leaves older
// records in the ring, and a loaded record whose number was damaged can count below one that the next save does not
// replace. Numbers so high that counting on could run out, which only damage gives, are first numbered again from 1,
// each record in its slot, so that no later save ties with an older record nor falls below it: the loaded record is
// the newest (the slot number points at the last save, or, where it is damaged, the highest number was loaded), and
// the others follow in the order of their own numbers.
void SecureStorage::CountSavesOn(std::vector<StoredSlot>& older) {
    std::vector<std::pair<int, Table*>> ring{{GetCurrentSlot(), &*data}};
    for (StoredSlot& copy : older) ring.emplace_back(copy.slot, &copy.table);
    saveNumber = 0;
    for (const auto& [slot, record] : ring) saveNumber = std::max(saveNumber, SaveNumberOf(*record));
    if (saveNumber < renumberingSaveNumber) return;
    // Newest first: the loaded one, then by number, and of equals in the ring's order from the loaded one.
    std::ranges::stable_sort(ring.begin() + 1, ring.end(), std::greater(),
                             [](const auto& copy) { return SaveNumberOf(*copy.second); });
    saveNumber = 0;
    for (auto copy = ring.rbegin(); copy != ring.rend(); ++copy) {
        const auto& [slot, record] = *copy;
        (*record)[std::string(saveNumberKey)] = FormatValue(++saveNumber);
        // A record that was read only in part is kept as it is.
        if (record->isPartial) continue;
        std::string text = SerializationUtility::SerializeToBase64(*record, compressed, GetCipher());
        if (!text.empty()) preferences.SetString(GetSlotKey(slot), std::move(text));
    }
}

// A record of the loaded save that cannot be read whole, or a value in it, costs at most what the save before it
// holds. Records must agree with one another (coins spent on an upgrade must not come back while the upgrade is lost,
// or the reverse), so the newest older save whose every record reads whole loads in place of the loaded one. Only
// where none does, each record that cannot be read whole comes from the newest slot that can read it; one that no
// slot can is left as it is, and the preferences are copied aside first.
void SecureStorage::TakeRecordsThatReadWhole(std::vector<StoredSlot>& older) {
    // Each key's type is that of the newest record of a known type stored under it, as damage may leave none.
    std::map<std::string, std::string, std::less<>> types;
    const auto learnTypes = [&](const Table& table) {
        for (const auto& [key, entry] : table) {
            if (types.contains(key)) continue;
            if (std::optional<std::string> type = StoredRecordTypes::TypeOf(entry)) types.emplace(key, *type);
        }
    };
    learnTypes(*data);
    for (const StoredSlot& copy : older) learnTypes(copy.table);
    const auto readsWhole = [&](const Table& table, const std::string& key, bool namesToo = false) {
        const std::string* entry = table.Find(key);
        if (!entry) return !table.isPartial;
        return StoredRecordTypes::ReadsWhole(*entry, types.at(key), namesToo) &&
               (!entryCheck || entryCheck(key, *entry));
    };
    const auto damagedIn = [&](const Table& table, bool namesToo = false) {
        std::vector<std::string> keys;
        for (const auto& [key, type] : types) {
            if (!readsWhole(table, key, namesToo)) keys.push_back(key);
        }
        return keys;
    };
    const int current = GetCurrentSlot();
    const auto loadWholeOlder = [&](const std::vector<std::string>& damaged, bool namesToo) {
        for (StoredSlot& copy : older) {
            if (!damagedIn(copy.table, namesToo).empty()) continue;
            std::string names = damaged.front();
            for (std::size_t i = 1; i < damaged.size(); ++i) names += ", " + damaged[i];
            DevLog::LogError(logCategory,
                             "The saved {0} of slot {1} cannot be read, and the whole older save of slot {2} is loaded",
                             names, current, copy.slot);
            data = std::move(copy.table);
            SetCurrentSlot(copy.slot);
            return true;
        }
        return false;
    };

    // A name that an enumeration lacks, where an older save knows every name, is damage as well: a card whose name is
    // spoilt would be lost. Only where every save lacks some name, as when the game no longer has what it names, does
    // such a name cost its own item alone.
    const std::vector<std::string> misnamed = damagedIn(*data, true);
    if (misnamed.empty() || loadWholeOlder(misnamed, true)) return;
    const std::vector<std::string> damaged = damagedIn(*data);
    if (damaged.empty() || loadWholeOlder(damaged, false)) return;
    bool isAnyLost = false;
    for (const std::string& key : damaged) {
        const auto copy = std::ranges::find_if(
            older, [&](const StoredSlot& copy) { return copy.table.Contains(key) && readsWhole(copy.table, key); });
        if (copy == older.end()) {
            isAnyLost = true;
            DevLog::LogError(logCategory, "The saved {0} cannot be read whole in any slot", key);
            continue;
        }
        (*data)[key] = *copy->table.Find(key);
        DevLog::LogError(logCategory,
                         "The saved {0} of slot {1} cannot be read, and the one of slot {2} is loaded in its place",
                         key, current, copy->slot);
    }
    if (isAnyLost) KeepUnreadableRecords();
}

// When the slot number cannot tell which record is the newest, the one that was saved last is: the readable record with
// the highest save number, and of equals (records written before saves were numbered) the first in the ring's order.
void SecureStorage::LoadNewestSlot() {
    std::optional<int> newest;
    for (int steps = backupSlots + 1; steps > 0; --steps) {
        const int slot = GetSlotAfterCurrent(steps);
        std::optional<Table> record = DeserializeData(slot);
        if (record && (!data || SaveNumberOf(*record) > SaveNumberOf(*data))) {
            data = std::move(record);
            newest = slot;
        }
    }
    if (newest) SetCurrentSlot(*newest);
}

// The new game that follows writes over the records within two saves; a copy of the preferences keeps them. Until it is
// made, nothing is saved. Answers whether they are kept.
bool SecureStorage::KeepUnreadableRecords() {
    bool isAnyStored = false;
    for (int slot = 0; slot <= backupSlots; ++slot) isAnyStored = isAnyStored || preferences.HasKey(GetSlotKey(slot));
    try {
        if (const std::optional<std::filesystem::path> copy = isAnyStored ? preferences.CopyAside() : std::nullopt) {
            DevLog::LogError(logCategory, "The records that cannot be read were kept in a copy of the preferences, {0}",
                             copy->string());
        }
        unkeptRecords.reset();
        return true;
    } catch (const std::exception& error) {
        // Tried again at every save, and said once.
        if (!unkeptRecords) {
            DevLog::LogError(logCategory,
                             "The records that cannot be read could not be kept, and nothing is saved until they "
                             "are: {0}",
                             error.what());
        }
        unkeptRecords = error.what();
        return false;
    }
}

std::optional<std::string> SecureStorage::SaveFailure() const {
    if (unkeptRecords)
        return Format("the saved game cannot be read, and no copy of it could be kept: {0}", *unkeptRecords);
    return preferences.WriteFailure();
}

int SecureStorage::SaveNumberOf(const Table& record) {
    const std::string* number = record.Find(std::string(saveNumberKey));
    return number ? Strings::Parse<int>(*number).value_or(0) : 0;
}

std::optional<SecureStorage::Table> SecureStorage::DeserializeData(int slot) const {
    const std::string record = preferences.GetString(GetSlotKey(slot));
    return SerializationUtility::DeserializeFromBase64<std::optional<Table>>(record, {}, compressed, GetCipher());
}

const SecureStorage::Table& SecureStorage::Data() const {
    if (!data) throw std::logic_error("the secure storage has not been initialised");
    return *data;
}

SecureStorage::Table& SecureStorage::Data() {
    return const_cast<Table&>(std::as_const(*this).Data());
}
