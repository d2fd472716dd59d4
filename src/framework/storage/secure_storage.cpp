#include "framework/storage/secure_storage.h"

#include <algorithm>
#include <limits>
#include <map>

#include "engine/format/strings.h"
#include "framework/logging/dev_log.h"
#include "framework/storage/stored_record_types.h"

namespace {

constexpr std::string_view logCategory = "Save";

std::string Join(const std::vector<std::string>& names) {
    std::string joined = names.front();
    for (std::size_t i = 1; i < names.size(); ++i) joined += ", " + names[i];
    return joined;
}
constexpr const char* slotKeySuffix = "_LastSlot";
// The slot that a cleared save left with no record, until the next save. Builds before it never cleared a save.
constexpr const char* clearedKeySuffix = "_Cleared";
// An entry of each record, which the game never sees: how many saves the game had made when it wrote this one. Records
// written before saves were numbered have none, and count as older than any numbered one.
constexpr std::string_view saveNumberKey = "_SaveNumber";
// Another entry of each record: the number of the first save after the game last removed entries, or put in a record
// from elsewhere. Every save holds each entry of the save before it, but those removed; so a record that a save since
// then holds, and a later one lacks, was lost to damage. Records written before it was kept have none: 0.
constexpr std::string_view removalSaveKey = "_RemovalSave";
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
    unreadable.clear();
    // An entry that the preferences left out, as no preference can hold it, is kept in the copy too.
    if (preferences.LogReadProblems()) unreadable.insert(preferences.LeftOut().begin(), preferences.LeftOut().end());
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
    // Where which record is the newest is in doubt, the whole ring is kept as it stands.
    const auto keepTheRing = [&] {
        unreadable.insert(numberKey);
        for (int slot = 0; slot <= backupSlots; ++slot) unreadable.insert(GetSlotKey(slot));
    };
    if (isOutsideRing) keepTheRing();
    // Only a current slot that a cleared save left with no record, as it says, is a new game, whatever the older ones
    // hold. One missing otherwise beside stored records is damaged, as is anything stored there that cannot be read: a
    // number, or an empty text, which no save writes, or a value of a type that no preference has.
    const int current = GetCurrentSlot();
    const bool isCurrentStored = IsSlotStored(current);
    const std::string clearedKey = preferenceKey + clearedKeySuffix;
    const bool isCleared = preferences.HasKey(clearedKey) && preferences.GetInt(clearedKey, -1) == current;
    const bool isMissing = !isOutsideRing && !isCurrentStored && !isCleared && IsAnySlotStored();
    const bool isDamaged = !isOutsideRing && isCurrentStored && !data;
    if (isMissing) keepTheRing();
    if (isOutsideRing || isMissing) {
        LoadNewestSlot();
    } else if (isDamaged) {
        // The slot before the current one holds the save before it, and so on round the ring.
        for (int steps = backupSlots; !data && steps > 0; --steps) {
            const int slot = GetSlotAfterCurrent(steps);
            data = DeserializeData(slot);
            if (data) ChooseSlot(slot);
        }
    } else if (data) {
        LoadNewerThanCurrent();
    }
    if (isMissing) {
        if (data) {
            DevLog::LogError(logCategory,
                             "The record of slot {0} is missing beside stored records, and the newest one that is "
                             "stored, of slot {1}, is loaded",
                             current, GetCurrentSlot());
        } else {
            DevLog::LogError(logCategory,
                             "The record of slot {0} is missing beside stored records, none of which can be read: the "
                             "game starts anew",
                             current);
        }
    } else if (isDamaged) {
        if (data) {
            DevLog::LogError(logCategory,
                             "The record of slot {0} cannot be read, and the older one of slot {1} is loaded", current,
                             GetCurrentSlot());
        } else {
            DevLog::LogError(logCategory,
                             "The record of slot {0} cannot be read, nor can any other: the game starts anew", current);
        }
    }
    // The slot before the loaded one first, and so on round the ring. A slot stored that cannot be read whole, the
    // loaded one or another, is kept in the copy.
    std::vector<StoredSlot> older;
    for (int steps = backupSlots; steps > 0; --steps) {
        const int slot = GetSlotAfterCurrent(steps);
        std::optional<Table> record = DeserializeData(slot);
        if (record ? record->isPartial : IsSlotStored(slot)) {
            unreadable.insert(GetSlotKey(slot));
            // Said above of the slot that was current.
            if (slot != current || isOutsideRing) {
                DevLog::LogError(logCategory, "The older record of slot {0} cannot be read whole", slot);
            }
        }
        if (record) older.push_back({slot, std::move(*record)});
    }
    if (data ? data->isPartial : IsSlotStored(GetCurrentSlot())) unreadable.insert(GetCurrentSlotKey());
    const bool isNewGame = !data;
    if (isNewGame) data.emplace();
    CountSavesOn(older);
    if (!isNewGame) TakeRecordsThatReadWhole(older);
    removalSave = NumberAt(*data, removalSaveKey);
    // The saves that follow hold nothing of a newer save that was not loaded, or of any where a new game starts: also
    // beside older saves written before saves were numbered, which count on from none.
    isRemovalPending = isNewGame || SaveNumberOf(*data) < saveNumber;
    data->Remove(std::string(saveNumberKey));
    data->Remove(std::string(removalSaveKey));
    // Whatever the load found that it could not read whole, it keeps as the file holds it before any save can write
    // over it. Until the copy is made, nothing is written, the slot number chosen here either.
    if (!unreadable.empty()) KeepUnreadableRecords(unreadable);
    if (isSlotChosen && !unkeptRecords) SetCurrentSlot(GetCurrentSlot());
    isSlotChosen = false;
}

bool SecureStorage::Save() {
    if (!hasChanged) return false;
    if (unkeptRecords && !KeepUnreadableRecords(unreadable)) return false;
    Table& table = Data();
    const int number = saveNumber < std::numeric_limits<int>::max() ? saveNumber + 1 : saveNumber;
    table[std::string(saveNumberKey)] = FormatValue(number);
    const int removal = isRemovalPending ? number : removalSave;
    if (removal > 0) table[std::string(removalSaveKey)] = FormatValue(removal);
    std::string record = SerializationUtility::SerializeToBase64(table, compressed, GetCipher());
    table.Remove(std::string(saveNumberKey));
    table.Remove(std::string(removalSaveKey));
    if (record.empty()) {
        DevLog::LogError(logCategory, "Save skipped due to previous error");
        return false;
    }
    // The record and the slot number that points at it are stored in one flush, which keeps all of its changes or
    // none: a kill or a full disk leaves the previous record current, and a finished flush has both. A cleared slot
    // is one no longer once a save follows.
    const int current = GetCurrentSlot();
    const std::string clearedKey = preferenceKey + clearedKeySuffix;
    const std::optional<int> cleared =
        preferences.HasKey(clearedKey) ? std::optional(preferences.GetInt(clearedKey)) : std::nullopt;
    preferences.SetString(GetNextSlotKey(), std::move(record));
    preferences.SetInt(preferenceKey + slotKeySuffix, GetNextSlot());
    preferences.DeleteKey(clearedKey);
    hasChanged = !preferences.Save();
    if (hasChanged) {
        preferences.SetInt(preferenceKey + slotKeySuffix, current); // the next try writes the same slot
        if (cleared) preferences.SetInt(clearedKey, *cleared);
    } else {
        saveNumber = number;
        removalSave = removal;
        isRemovalPending = false;
    }
    return !hasChanged;
}

void SecureStorage::PutCurrentRecord(std::string record) {
    using Decoded = std::optional<Table>;
    if (Decoded table = SerializationUtility::DeserializeFromBase64<Decoded>(record, {}, compressed, GetCipher())) {
        int highest = 0;
        for (int slot = 0; slot <= backupSlots; ++slot) {
            if (const Decoded stored = DeserializeData(slot)) highest = std::max(highest, SaveNumberOf(*stored));
        }
        // A record read only in part is put as it is. One read whole need hold nothing of the saves before it.
        if (!table->isPartial) {
            if (SaveNumberOf(*table) <= highest && highest < std::numeric_limits<int>::max()) {
                (*table)[std::string(saveNumberKey)] = FormatValue(highest + 1);
            }
            (*table)[std::string(removalSaveKey)] = FormatValue(SaveNumberOf(*table));
            std::string numbered = SerializationUtility::SerializeToBase64(*table, compressed, GetCipher());
            if (!numbered.empty()) record = std::move(numbered);
        }
    }
    preferences.SetString(GetCurrentSlotKey(), std::move(record));
}

void SecureStorage::DeleteAll() {
    Initialize();
    Data().clear();
    hasChanged = true;
    isRemovalPending = true;
    Save();
}

void SecureStorage::DeleteKey(std::string_view key) {
    if (!Data().Remove(std::string(key))) return;
    hasChanged = true;
    isRemovalPending = true;
    Save();
}

void SecureStorage::ClearSave() {
    preferences.DeleteKey(PreferenceKey());
    // So that the next load tells the slot emptied here from one that damage emptied.
    preferences.SetInt(preferenceKey + clearedKeySuffix, GetCurrentSlot());
    if (data) data->clear();
    hasChanged = false;
    isRemovalPending = true;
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
        // Their order is new, so none is held to what the others hold.
        (*record)[std::string(removalSaveKey)] = FormatValue(saveNumber);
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
    std::vector<const Table*> newestFirst{&*data};
    for (const StoredSlot& copy : older) newestFirst.push_back(&copy.table);
    const Types types = RecordTypes(newestFirst);
    const auto damagedIn = [&](const Table& table, bool namesToo = false) { return DamagedIn(table, types, namesToo); };
    const int current = GetCurrentSlot();
    const std::vector<std::string> lost = LostFrom(*data, {newestFirst.begin() + 1, newestFirst.end()}, types);
    if (!lost.empty()) {
        DevLog::LogError(logCategory, "The saved {0} of slot {1} is missing, which an older save holds", Join(lost),
                         current);
    }
    const auto damagedInLoaded = [&](bool namesToo) {
        std::vector<std::string> keys = damagedIn(*data, namesToo);
        keys.insert(keys.end(), lost.begin(), lost.end());
        return keys;
    };
    // A save that lacks a record which a save before it holds is no whole one to fall back on either.
    const auto loadWholeOlder = [&](const std::vector<std::string>& damaged, bool namesToo) {
        for (StoredSlot& copy : older) {
            if (!damagedIn(copy.table, namesToo).empty() || !LostFrom(copy.table, newestFirst, types).empty()) continue;
            DevLog::LogError(logCategory,
                             "The saved {0} of slot {1} cannot be read, and the whole older save of slot {2} is loaded",
                             Join(damaged), current, copy.slot);
            data = std::move(copy.table);
            ChooseSlot(copy.slot);
            return true;
        }
        return false;
    };

    // An older save that holds a record which does not read whole is kept in the copy, whichever save loads.
    std::vector<std::pair<int, std::vector<std::string>>> damagedOlder;
    for (const StoredSlot& copy : older) {
        std::vector<std::string> keys = damagedIn(copy.table);
        if (keys.empty()) continue;
        unreadable.insert(GetSlotKey(copy.slot));
        damagedOlder.emplace_back(copy.slot, std::move(keys));
    }

    // A name that an enumeration lacks, where an older save knows every name, is damage as well: a card whose name is
    // spoilt would be lost. Only where every save lacks some name, as when the game no longer has what it names, does
    // such a name cost its own item alone.
    const std::vector<std::string> misnamed = damagedInLoaded(true);
    if (misnamed.empty()) {
        for (const auto& [slot, keys] : damagedOlder) {
            DevLog::LogError(logCategory, "The saved {0} of the older slot {1} cannot be read whole", Join(keys), slot);
        }
        return;
    }
    if (loadWholeOlder(misnamed, true)) return void(unreadable.insert(GetSlotKey(current)));
    const std::vector<std::string> damaged = damagedInLoaded(false);
    if (damaged.empty()) return;
    unreadable.insert(GetSlotKey(current));
    if (loadWholeOlder(damaged, false)) return;
    for (const std::string& key : damaged) {
        const auto copy = std::ranges::find_if(older, [&](const StoredSlot& copy) {
            return copy.table.Contains(key) && ReadsWhole(copy.table, key, types.at(key), false);
        });
        if (copy == older.end()) {
            DevLog::LogError(logCategory, "The saved {0} cannot be read whole in any slot", key);
            continue;
        }
        (*data)[key] = *copy->table.Find(key);
        DevLog::LogError(logCategory,
                         "The saved {0} of slot {1} cannot be read, and the one of slot {2} is loaded in its place",
                         key, current, copy->slot);
    }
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
    if (newest) ChooseSlot(*newest);
}

// A slot number that names a numbered record older than another readable one is damaged: each save writes its record
// and the slot number that names it at once, so the slot number never falls behind a later save but by damage. Each
// save is numbered one above the highest number of the ring, so the later saves of a ring lie within its length above
// the loaded one; a number further above is itself damaged, and the slot number is followed.
void SecureStorage::LoadNewerThanCurrent() {
    const int number = SaveNumberOf(*data);
    if (number <= 0) return; // records written before saves were numbered cannot tell
    // Judged beside every save of the ring, as the load judges the save it loads: one that lacks a record which a save
    // between it and the loaded one holds is damaged as well.
    std::vector<std::optional<Table>> records;
    for (int steps = 1; steps <= backupSlots; ++steps) records.push_back(DeserializeData(GetSlotAfterCurrent(steps)));
    std::vector<const Table*> ring{&*data};
    for (const std::optional<Table>& record : records) {
        if (record) ring.push_back(&*record);
    }
    for (int steps = 1; steps <= backupSlots; ++steps) {
        const int slot = GetSlotAfterCurrent(steps);
        const std::optional<Table>& record = records[steps - 1];
        if (!record || SaveNumberOf(*record) <= number || SaveNumberOf(*record) - number > backupSlots) continue;
        // One that does not read whole gives way to the whole save before it, which this may be: as a load that chose
        // it leaves the slot number. A name that an enumeration lacks counts as damage here too where the save before
        // it knows every name, as it does when the save is loaded.
        if (!ReadsWhole(*record, ring, ReadsWhole(*data, {&*record}, true))) continue;
        const int current = GetCurrentSlot();
        unreadable.insert(preferenceKey + slotKeySuffix);
        for (int other = 0; other <= backupSlots; ++other) unreadable.insert(GetSlotKey(other));
        LoadNewestSlot();
        DevLog::LogError(logCategory,
                         "The slot number names slot {0}, whose save is older than the one of slot {1}, and is read as "
                         "damaged: the newest save, of slot {2}, is loaded",
                         current, slot, GetCurrentSlot());
        return;
    }
}

std::optional<std::string> SecureStorage::KnownTypeAt(std::string_view key) const {
    const auto type = keyTypes.find(key);
    return type != keyTypes.end() ? std::optional(type->second) : StoredRecordTypes::TypeAt(key);
}

// Each stored key's type: the one that the game keeps there, or else that of the newest record of a known type stored
// under it, as damage may leave none. So a record of another type, or no record, under a key that the game knows is
// damage, also where no slot holds that key's record whole.
SecureStorage::Types SecureStorage::RecordTypes(const std::vector<const Table*>& newestFirst) const {
    Types types;
    for (const Table* table : newestFirst) {
        for (const auto& [key, entry] : *table) {
            if (types.contains(key)) continue;
            std::optional<std::string> type = KnownTypeAt(key);
            if (!type) type = StoredRecordTypes::TypeOf(entry);
            if (type) types.emplace(key, std::move(*type));
        }
    }
    return types;
}

// A table read whole that lacks the key lacks nothing there.
bool SecureStorage::ReadsWhole(const Table& table, const std::string& key, const std::string& type,
                               bool namesToo) const {
    const std::string* entry = table.Find(key);
    if (!entry) return !table.isPartial;
    return StoredRecordTypes::ReadsWhole(*entry, type, namesToo) && (!entryCheck || entryCheck(key, *entry));
}

// The keys of those types whose record in the table does not read whole; with `namesToo`, or holds a name that an
// enumeration lacks.
std::vector<std::string> SecureStorage::DamagedIn(const Table& table, const Types& types, bool namesToo) const {
    std::vector<std::string> keys;
    for (const auto& [key, type] : types) {
        if (!ReadsWhole(table, key, type, namesToo)) keys.push_back(key);
    }
    return keys;
}

// Each save holds every record of the save before it, but those that the game removed: a record of those types that
// the table lacks was lost to damage where an older save holds it that was written since the table's last removal.
std::vector<std::string> SecureStorage::LostFrom(const Table& table, const std::vector<const Table*>& others,
                                                 const Types& types) {
    const int number = SaveNumberOf(table);
    const int removal = NumberAt(table, removalSaveKey);
    std::vector<std::string> lost;
    for (const auto& [key, type] : types) {
        if (table.Contains(key)) continue;
        if (std::ranges::any_of(others, [&](const Table* other) {
                const int otherNumber = SaveNumberOf(*other);
                return otherNumber >= removal && otherNumber < number && other->Contains(key);
            })) {
            lost.push_back(key);
        }
    }
    return lost;
}

// Whether the table and each of its records, typed by it and the tables beside it, read whole, and it lacks none that
// the tables beside it hold and it must hold.
bool SecureStorage::ReadsWhole(const Table& table, const std::vector<const Table*>& beside, bool namesToo) const {
    if (table.isPartial) return false;
    std::vector<const Table*> newestFirst{&table};
    newestFirst.insert(newestFirst.end(), beside.begin(), beside.end());
    const Types types = RecordTypes(newestFirst);
    return DamagedIn(table, types, namesToo).empty() && LostFrom(table, beside, types).empty();
}

void SecureStorage::ChooseSlot(int slot) {
    preferences.SetInt(preferenceKey + slotKeySuffix, slot);
    isSlotChosen = true;
}

// What could not be read is written over within a few saves; a copy of the preferences keeps it as it is stored, under
// the keys that hold it. Until it is made, nothing is saved. Answers whether it is kept.
bool SecureStorage::KeepUnreadableRecords(const PreferenceStore::Keys& keys) {
    try {
        if (const std::optional<std::filesystem::path> copy = preferences.CopyAside(keys)) {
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

void SecureStorage::KeepUnreadable(std::string_view key) {
    const std::string entry = GetString(key);
    PreferenceStore::Keys keys;
    for (int slot = 0; slot <= backupSlots; ++slot) {
        const std::optional<Table> record = DeserializeData(slot);
        const std::string* stored = record ? record->Find(std::string(key)) : nullptr;
        if (stored && *stored == entry) keys.insert(GetSlotKey(slot));
    }
    if (keys.empty()) return; // not from the stored preferences
    unreadable.insert(keys.begin(), keys.end());
    KeepUnreadableRecords(keys);
}

std::optional<std::string> SecureStorage::SaveFailure() const {
    if (unkeptRecords)
        return Format("the saved game cannot be read, and no copy of it could be kept: {0}", *unkeptRecords);
    return preferences.WriteFailure();
}

int SecureStorage::SaveNumberOf(const Table& record) {
    return NumberAt(record, saveNumberKey);
}

int SecureStorage::NumberAt(const Table& record, std::string_view key) {
    const std::string* number = record.Find(std::string(key));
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
