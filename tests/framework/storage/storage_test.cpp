#include <cstdlib>
#include <functional>
#include <random>

#include <fmt/format.h>

#include "engine/format/strings.h"
#include "engine/records/json.h"
#include "engine/records/xml.h"
#include "framework/core/core.h"
#include "framework/storage/stored_record_types.h"
#include "framework/storage/zip_utility.h"
#include "platform/files.h"
#include "platform/scripted/temporary_folder.h"
#include "support/engine_test.h"

using namespace testing;
using namespace SerializationUtility;
using namespace std::string_literals;

namespace {

const SaveDataWrapper unencodable{"zero\0byte"s};

// Two records of a game that must agree: what the purse paid for, the upgrades hold.
struct Purse {
    int coins = 0;
    SerializableDictionary<std::string, int> levels;
    RECORD(Purse, coins, levels);
};

struct Upgrades {
    int bought = 0;
    RECORD(Upgrades, bought);
};

[[maybe_unused]] const bool arePurseAndUpgradesStored =
    StoredRecordTypes::Register<Purse>() && StoredRecordTypes::Register<Upgrades>();

class StorageTest : public EngineTest {
protected:
    // With the settings that the game ships.
    static SecureStorage& Storage() { return App().Local<Core>().save.secure; }

    SecureStorage& Relaunch(int backupSlots = 1) {
        app.reset();
        platform.Relaunch();
        app.emplace(platform);
        Storage().backupSlots = backupSlots;
        Storage().Initialize();
        return Storage();
    }

    // No preferences at all, as on the first start.
    SecureStorage& StartOver() {
        app.reset();
        platform.Preferences().DeleteAll();
        platform.Preferences().Flush();
        return Relaunch();
    }

    static bool SaveGold(int gold) {
        Storage().SetInt("gold", gold);
        return Storage().Save();
    }

    // Sets the save number inside the record of that preference, or takes it out, as a decoder of its own could.
    void Renumber(const std::string& key, const std::optional<std::string>& number) {
        AESEncryption keystore;
        keystore.LoadData(Storage().key1, Storage().key2);
        using Table = SerializableDictionary<std::string, std::string>;
        Table table =
            DeserializeFromBase64<Table>(platform.Preferences().GetString(key), {}, true, keystore.Encryption());
        ASSERT_TRUE(table.Contains("gold")) << key;
        ASSERT_TRUE(number || table.Remove("_SaveNumber")) << key;
        if (number) table["_SaveNumber"] = *number;
        platform.Preferences().SetString(key, SerializeToBase64(table, true, keystore.Encryption()));
        platform.Preferences().Flush();
    }

    // Changes the XML of the table in that preference, as a decoder of its own could.
    void EditTable(const std::string& key, const std::function<void(std::string& xml)>& edit) {
        AESEncryption keystore;
        keystore.LoadData(Storage().key1, Storage().key2);
        const std::string record = FromStringBase64(platform.Preferences().GetString(key)).value();
        std::string xml = ZipUtility::UnzipBytes(AESEncryption::Decrypt(record, keystore.Encryption()));
        edit(xml);
        const std::string zipped = ZipUtility::ZipBytes(xml, GetMD5asBase64(xml));
        platform.Preferences().SetString(key, ToStringBase64(AESEncryption::Encrypt(zipped, keystore.Encryption())));
        platform.Preferences().Flush();
    }

    // Changes the XML of one record of that preference's table.
    void EditRecord(const std::string& key, const std::string& record,
                    const std::function<void(std::string& xml)>& edit) {
        EditTable(key, [&](std::string& table) {
            const std::string opening = "<string>" + record + "</string>";
            const std::size_t start = table.find("<string>", table.find(opening) + opening.size()) + 8;
            const std::size_t end = table.find("</string>", start);
            std::string xml = FromStringBase64(table.substr(start, end - start)).value();
            edit(xml);
            table.replace(start, end - start, xml.starts_with("<") ? ToStringBase64(xml) : xml);
        });
    }

    void Damage(const std::string& key) {
        std::string record = platform.Preferences().GetString(key);
        record.at(40) = record[40] == 'A' ? 'B' : 'A';
        platform.Preferences().SetString(key, record);
        platform.Preferences().Flush();
    }
};

TEST_F(StorageTest, SavesAlternateBetweenTwoSlots) {
    EXPECT_FALSE(Relaunch().Save());
    for (const char* slot : {"_secured__1", "_secured_", "_secured__1"}) {
        EXPECT_TRUE(SaveGold(1));
        EXPECT_EQ(Relaunch().PreferenceKey(), slot);
    }
    EXPECT_EQ(platform.Preferences().GetInt("_secured__LastSlot"), 1);
}

TEST_F(StorageTest, TypedEntriesSurviveAndTheDestructorSaves) {
    platform.identity.locale = "de_DE";
    Relaunch().SetFloat("volume", 0.5f);
    Storage().SetBool("muted", false);
    Storage().IncrementCounter("starts", 1);
    Relaunch();
    EXPECT_EQ(Storage().GetString("volume"), "0.5");
    EXPECT_EQ(Storage().GetFloat("volume"), 0.5f);
    EXPECT_EQ(Storage().GetInt("volume", 9), 9);
    EXPECT_FALSE(Storage().GetBool("muted", true));
    EXPECT_EQ(Storage().GetInt("starts"), 2);
    EXPECT_FALSE(Storage().GetBool("starts", false));
}

TEST_F(StorageTest, DeletingSavesAtOnce) {
    Relaunch().SetInt("gems", 1);
    SaveGold(1);
    Storage().saveOnQuit = false;
    Storage().DeleteKey("gold");
    EXPECT_FALSE(Relaunch().HasKey("gold"));
    EXPECT_TRUE(Storage().HasKey("gems"));
    Storage().saveOnQuit = false;
    Storage().DeleteAll();
    EXPECT_FALSE(Relaunch().HasKey("gems"));
}

TEST_F(StorageTest, ADamagedSlotFallsBackToTheNewestReadableOne) {
    Relaunch(2);
    for (const int gold : {1, 2, 3}) SaveGold(gold);
    Damage("_secured_");
    EXPECT_EQ(Relaunch(2).GetInt("gold"), 2);
    EXPECT_EQ(Storage().PreferenceKey(), "_secured__2");
    EXPECT_THAT(TakeLoggedErrors(),
                ElementsAre(EndsWith("slot 0 cannot be read, and the older one of slot 2 is loaded")));
    Damage("_secured__2");
    EXPECT_EQ(Relaunch(2).GetInt("gold"), 1);
    EXPECT_THAT(TakeLoggedErrors(),
                ElementsAre(EndsWith("slot 2 cannot be read, and the older one of slot 1 is loaded"),
                            EndsWith("The older record of slot 0 cannot be read whole")));
    Damage("_secured__1");
    EXPECT_FALSE(Relaunch(2).HasKey("gold"));
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre(EndsWith("nor can any other: the game starts anew"),
                                                EndsWith("The older record of slot 0 cannot be read whole"),
                                                EndsWith("The older record of slot 2 cannot be read whole")));
}

TEST_F(StorageTest, ASlotNumberOutsideTheRingFallsBackToAReadableSlot) {
    for (const int number : {2, -1, 1000}) {
        Relaunch().DeleteAll();
        TakeLoggedErrors(); // of the damage that the case before left
        for (const int gold : {1, 2}) SaveGold(gold);
        platform.Preferences().SetInt("_secured__LastSlot", number);
        platform.Preferences().Flush();
        EXPECT_THAT(Relaunch().GetInt("gold"), AnyOf(1, 2)) << number;
        EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr(fmt::format("The slot number {} is outside", number))));
        // The next save keeps the record just read, so a damaged one after it still falls back to it.
        const int read = Storage().GetInt("gold");
        SaveGold(3);
        Damage(Storage().PreferenceKey());
        EXPECT_EQ(Relaunch().GetInt("gold"), read) << number;
        EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("cannot be read, and the older one"))) << number;
    }
}

// The ring alone cannot tell which record is newer, so a damaged slot number is followed by the save that came last.
TEST_F(StorageTest, ADamagedSlotNumberLoadsTheNewestRecord) {
    // None is a slot number that is missing beside the records.
    const std::optional<PreferenceStore::Value> numbers[] = {2, 3, -1, -2, 2147483647, "abc", 1.5f, std::nullopt};
    for (const int saves : {2, 3}) { // the newest record is in slot 0, then in slot 1
        for (const std::optional<PreferenceStore::Value>& number : numbers) {
            const std::string what = fmt::format(
                "{} saves, slot number {}", saves,
                number ? std::visit([](const auto& held) { return fmt::format("{}", held); }, *number) : "missing");
            StartOver();
            for (int gold = 1; gold <= saves; ++gold) SaveGold(gold);
            ASSERT_EQ(Storage().PreferenceKey(), saves == 2 ? "_secured_" : "_secured__1");
            PreferenceStore::Table stored = platform.Preferences().Flushed();
            if (number) {
                stored["_secured__LastSlot"] = *number;
            } else {
                stored.erase("_secured__LastSlot");
            }
            platform.Preferences().SetAll(std::move(stored));
            platform.Preferences().Flush();
            EXPECT_EQ(Relaunch().GetInt("gold"), saves) << what;
            EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("read as damaged"))) << what;
            // The next save goes to the other slot, and keeps the newest record as the one before it.
            SaveGold(saves + 1);
            EXPECT_EQ(Relaunch().GetInt("gold"), saves + 1) << what;
            Damage(Storage().PreferenceKey());
            EXPECT_EQ(Relaunch().GetInt("gold"), saves) << what;
            EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("the older one of slot"))) << what;
        }
    }
}

// Records written before saves were numbered still load, and count as older than a numbered one.
TEST_F(StorageTest, RecordsWithoutASaveNumberLoadAndCountAsOlder) {
    const auto unnumber = [&](const std::string& key) { Renumber(key, std::nullopt); };
    for (const int saves : {2, 3}) {
        StartOver();
        for (int gold = 1; gold <= saves; ++gold) SaveGold(gold);
        const std::string newest = Storage().PreferenceKey();
        const std::string older = newest == "_secured_" ? "_secured__1" : "_secured_";
        unnumber(older);
        platform.Preferences().Flush();
        EXPECT_EQ(Relaunch().GetInt("gold"), saves) << "an intact slot number is followed";
        unnumber(newest);
        platform.Preferences().Flush();
        EXPECT_EQ(Relaunch().GetInt("gold"), saves) << "as are records without a number";
        EXPECT_THAT(TakeLoggedErrors(), IsEmpty());

        // After the first save of this version, its numbered record is the newest whatever the slot number says.
        SaveGold(saves + 1);
        for (const int number : {-1, 2}) {
            platform.Preferences().SetInt("_secured__LastSlot", number);
            platform.Preferences().Flush();
            EXPECT_EQ(Relaunch().GetInt("gold"), saves + 1) << saves << " saves, slot number " << number;
            EXPECT_THAT(TakeLoggedErrors(), SizeIs(1));
        }
        // Of two records without a number, one loads.
        unnumber(Storage().PreferenceKey());
        platform.Preferences().SetInt("_secured__LastSlot", 7);
        platform.Preferences().Flush();
        EXPECT_THAT(Relaunch().GetInt("gold"), AnyOf(saves, saves + 1)) << saves;
        EXPECT_THAT(TakeLoggedErrors(), SizeIs(1));
    }
}

// A record whose save number was damaged still loads, and the next save is still the newest of the ring, also in a
// ring where that save does not replace every record numbered above the damaged one.
TEST_F(StorageTest, ADamagedSaveNumberLeavesTheNextSaveTheNewest) {
    for (const char* number : {"abc", "", "-5", "-2147483648", "99999999999", "1.5"}) {
        StartOver();
        Relaunch(2);
        for (const int gold : {1, 2, 3}) SaveGold(gold); // into slots 1, 2 and 0
        Renumber("_secured_", number);
        EXPECT_EQ(Relaunch(2).GetInt("gold"), 3) << number;
        SaveGold(4); // into slot 1, beside slot 2's older record
        platform.Preferences().SetInt("_secured__LastSlot", -1);
        platform.Preferences().Flush();
        EXPECT_EQ(Relaunch(2).GetInt("gold"), 4) << number;
        EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("read as damaged"))) << number;
    }
}

// The preference of that slot, counted round a ring of `backupSlots` + 1.
std::string GetSlotKey(int slot, int backupSlots) {
    const int ring = backupSlots + 1;
    slot = (slot % ring + ring) % ring;
    return slot == 0 ? "_secured_" : fmt::format("_secured__{}", slot);
}

// A save number so high that counting on from it would run out, in the loaded record or in an older one, leaves every
// later save newer than the ones before, from the first save after it on, in a ring of two slots or of three: with the
// slot number damaged the newest loads, and with the newest unreadable too, the one before it.
TEST_F(StorageTest, SavesAfterAHighSaveNumberStayTheNewest) {
    for (const int backupSlots : {1, 2}) {
        for (const char* number : {"2147483646", "2147483647", "1073741824"}) {
            for (int back = 0; back <= backupSlots; ++back) { // the high number in the loaded record, or one older
                const std::string what = fmt::format("{} slots, {} {} saves back", backupSlots + 1, number, back);
                StartOver();
                Relaunch(backupSlots);
                for (int gold = 1; gold <= backupSlots + 1; ++gold) SaveGold(gold);
                const int saves = backupSlots + 1;
                Renumber(GetSlotKey(Storage().GetCurrentSlot() - back, backupSlots), number);
                for (int more = 1; more <= backupSlots + 2; ++more) {
                    Relaunch(backupSlots);
                    SaveGold(saves + more);
                    const PreferenceStore::Table stored = platform.Preferences().Flushed();
                    const std::string newest = Storage().PreferenceKey();
                    for (const bool isNewestDamaged : {false, true}) {
                        for (const int slotNumber : {-1, backupSlots + 1}) {
                            PreferenceStore::Table damaged = stored;
                            damaged["_secured__LastSlot"] = slotNumber;
                            if (isNewestDamaged) damaged[newest] = "damaged";
                            platform.Preferences().SetAll(std::move(damaged));
                            platform.Preferences().Flush();
                            EXPECT_EQ(Relaunch(backupSlots).GetInt("gold"), saves + more - isNewestDamaged)
                                << what << ", " << more << " saves later, slot number " << slotNumber
                                << (isNewestDamaged ? ", the newest damaged" : "");
                            // and the damaged newest is said to be so
                            EXPECT_THAT(TakeLoggedErrors(), SizeIs(1 + isNewestDamaged));
                        }
                    }
                    platform.Preferences().SetAll(stored);
                    platform.Preferences().Flush();
                }
            }
        }
    }
}

// Replaces the first `from` in the text.
void Replace(std::string& text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    ASSERT_NE(at, text.npos) << from;
    text.replace(at, from.size(), to);
}

struct RecordDamage {
    const char* what;
    std::function<void(std::string& xml)> edit;
};

// Ways to spoil one record, or one value in it, that reading it as leniently as possible would hide.
const RecordDamage recordDamages[] = {
    {"not Base64", [](std::string& xml) { xml = "not Base64!!"; }},
    {"a number", [](std::string& xml) { Replace(xml, "<coins>20<", "<coins>abc<"); }},
    {"a dictionary's value", [](std::string& xml) { Replace(xml, "<int>4<", "<int>abc<"); }},
    {"a dictionary's item",
     [](std::string& xml) { Replace(xml, "<value>", "<valu>"), Replace(xml, "</value>", "</valu>"); }},
    {"the record's name",
     [](std::string& xml) { Replace(xml, "<Purse>", "<Purze>"), Replace(xml, "</Purse>", "</Purze>"); }},
    {"no XML", [](std::string& xml) { xml = ToStringBase64("<Purse><coins>20"); }},
};

class StorageOfRecordsTest : public StorageTest {
protected:
    // The older save in slot 1, the newest in slot 0.
    void SaveTwice() {
        StartOver();
        Storage().SetObject("purse", Purse{10, {{"knight", 3}, {"rogue", 2}}});
        Storage().SetObject("upgrades", Upgrades{1});
        SaveGold(1);
        Storage().SetObject("purse", Purse{20, {{"knight", 4}, {"rogue", 2}}});
        Storage().SetObject("upgrades", Upgrades{2});
        SaveGold(2);
        ASSERT_EQ(Storage().PreferenceKey(), "_secured_");
    }

    static int Coins() { return Storage().GetObject<Purse>("purse").coins; }
    static int KnightLevel() { return Storage().GetObject<Purse>("purse").levels.At("knight"); }
    static int Bought() { return Storage().GetObject<Upgrades>("upgrades").bought; }
};

// The records must agree with one another, so one that cannot be read costs the whole newest save, never more.
TEST_F(StorageOfRecordsTest, ARecordThatCannotBeReadWholeLoadsTheWholeOlderSave) {
    for (const RecordDamage& damage : recordDamages) {
        SaveTwice();
        EditRecord("_secured_", "purse", damage.edit);
        Relaunch();
        EXPECT_EQ(Coins(), 10) << damage.what;
        EXPECT_EQ(KnightLevel(), 3) << damage.what;
        EXPECT_EQ(Bought(), 1) << damage.what << ", from the same save";
        EXPECT_EQ(Storage().GetInt("gold"), 1) << damage.what;
        EXPECT_THAT(TakeLoggedErrors(),
                    ElementsAre(EndsWith("The saved purse of slot 0 cannot be read, and the whole older save of "
                                         "slot 1 is loaded")))
            << damage.what;
        // The next save writes the older save forward, over the damaged one, and leaves the older one in its slot.
        SaveGold(3);
        EXPECT_EQ(Storage().PreferenceKey(), "_secured_") << damage.what;
        Damage("_secured_");
        Relaunch();
        EXPECT_EQ(Coins(), 10) << damage.what;
        EXPECT_EQ(Bought(), 1) << damage.what;
        TakeLoggedErrors();
    }
}

// Only where no save reads whole, each record comes from the newest slot that reads it; a record that no slot can
// read is left to its reader, and the preferences are copied aside first.
TEST_F(StorageOfRecordsTest, WithNoWholeSaveEachRecordComesFromTheNewestThatReadsIt) {
    SaveTwice();
    EditRecord("_secured_", "purse", recordDamages[1].edit);
    EditRecord("_secured__1", "upgrades", [](std::string& xml) { Replace(xml, "<bought>1<", "<bought>x<"); });
    Relaunch();
    EXPECT_EQ(Coins(), 10);
    EXPECT_EQ(Bought(), 2);
    EXPECT_THAT(TakeLoggedErrors(),
                ElementsAre(EndsWith("The saved purse of slot 0 cannot be read, and the one of slot 1 is loaded in "
                                     "its place")));

    SaveTwice();
    EditRecord("_secured_", "purse", recordDamages[2].edit);
    EditRecord("_secured__1", "purse", [](std::string& xml) { Replace(xml, "<int>3<", "<int>x<"); });
    Relaunch();
    EXPECT_EQ(Coins(), 20);
    EXPECT_EQ(Bought(), 2);
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre(EndsWith("The saved purse cannot be read whole in any slot"),
                                                HasSubstr("[SDIC] Read Exception levels[0]: expected a whole number")));
}

// Whatever a load cannot read, in any slot, stays stored as it was, in the preferences or in a copy of them, through
// the saves and the kills that follow, in rings of two and three slots; one copy is kept of it. The progress is that of
// the newest save that reads whole, or, where none does, each record's from the newest slot that reads it.
TEST_F(StorageOfRecordsTest, NothingThatCannotBeReadIsSavedOverWithoutACopy) {
    struct Case {
        const char* what;
        std::function<void(const std::string& newest, const std::string& older)> damage;
        // How many saves back from the newest the purse and the upgrades that load are, in rings of two and three.
        int purseBack[2];
        int upgradesBack[2];
    };
    const auto cut = [](std::string& xml) { xml = ToStringBase64("<Purse><coins>20"); };
    const Case cases[] = {
        {"the newest's purse cut", [&](auto& newest, auto&) { EditRecord(newest, "purse", cut); }, {1, 1}, {1, 1}},
        {"the older's purse cut", [&](auto&, auto& older) { EditRecord(older, "purse", cut); }, {0, 0}, {0, 0}},
        // In a ring of three, the save before those two reads whole.
        {"the newest's purse and the older's upgrades cut",
         [&](auto& newest, auto& older) {
             EditRecord(newest, "purse", cut);
             EditRecord(older, "upgrades", [](std::string& xml) { xml = "not Base64!!"; });
         },
         {1, 2},
         {0, 2}},
        {"a record that only the newest holds with a bad value",
         [&](auto& newest, auto&) {
             EditRecord(newest, "arena", [](std::string& xml) { Replace(xml, "<bought>7<", "<bought>x<"); });
         },
         {1, 1},
         {1, 1}},
        {"the newest slot not a record", [&](auto& newest, auto&) { Damage(newest); }, {1, 1}, {1, 1}},
        {"the newest slot missing",
         [&](auto& newest, auto&) {
             platform.Preferences().DeleteKey(newest);
             platform.Preferences().Flush();
         },
         {1, 1},
         {1, 1}},
        {"the slot number naming the older slot",
         [&](auto&, auto& older) {
             platform.Preferences().SetInt("_secured__LastSlot", older == "_secured_" ? 0 : older.back() - '0');
             platform.Preferences().Flush();
         },
         {0, 0},
         {0, 0}},
    };
    for (const int backupSlots : {1, 2}) {
        for (const Case& damage : cases) {
            const std::string what = fmt::format("{}, {} slots", damage.what, backupSlots + 1);
            StartOver();
            Relaunch(backupSlots);
            for (int save = 1; save <= backupSlots + 1; ++save) {
                Storage().SetObject("purse", Purse{10 * save, {{"knight", save}}});
                Storage().SetObject("upgrades", Upgrades{save});
                if (save == backupSlots + 1) Storage().SetObject("arena", Upgrades{7});
                SaveGold(save);
            }
            const std::string newest = Storage().PreferenceKey();
            const std::string older = GetSlotKey(Storage().GetCurrentSlot() - 1, backupSlots);
            damage.damage(newest, older);
            // What the damage left of each slot.
            const PreferenceStore::Table damaged = platform.Preferences().Flushed();
            const std::size_t copies = platform.PreferenceCopies().size();

            for (int starts = 0; starts < 2; ++starts) { // killed before the first save
                Relaunch(backupSlots);
                EXPECT_EQ(Coins(), 10 * (backupSlots + 1 - damage.purseBack[backupSlots - 1])) << what;
                EXPECT_EQ(Bought(), backupSlots + 1 - damage.upgradesBack[backupSlots - 1]) << what;
                const std::vector<std::string> errors = TakeLoggedErrors();
                if (starts == 0) {
                    EXPECT_THAT(errors, Not(IsEmpty())) << what;
                }
            }
            for (int saves = 1; saves <= backupSlots + 1; ++saves) {
                SaveGold(10 + saves);
                Relaunch(backupSlots);
                TakeLoggedErrors();
                for (const auto& [key, text] : damaged) {
                    const auto isKept = [&](const PreferenceStore::Table& table) {
                        const auto held = table.find(key);
                        return held != table.end() && held->second == text;
                    };
                    EXPECT_TRUE(isKept(platform.Preferences().Flushed()) ||
                                std::ranges::any_of(platform.PreferenceCopies(), isKept))
                        << what << ": " << key << " after " << saves << " saves";
                }
            }
            EXPECT_EQ(platform.PreferenceCopies().size(), copies + 1) << what;
        }
    }
}

// Each save holds every record of the save before it, but those that the game removed since: a record that the newest
// save lacks, as where damage spoils its key, costs the whole newest save. A record that the game removed, a cleared
// save's new game and a save put in from elsewhere lack records rightly, also beside older saves that hold them.
TEST_F(StorageOfRecordsTest, ARecordMissingFromTheNewestSaveLoadsTheWholeOlderSave) {
    StartOver();
    Relaunch(2);
    Storage().SetObject("purse", Purse{5, {}});
    SaveGold(1);
    const std::string withoutUpgrades = platform.Preferences().GetString(Storage().PreferenceKey());
    const auto saveThrice = [this] {
        StartOver();
        Relaunch(2);
        for (int save = 1; save <= 3; ++save) {
            Storage().SetObject("purse", Purse{10 * save, {}});
            Storage().SetObject("upgrades", Upgrades{save});
            SaveGold(save);
        }
    };

    saveThrice();
    EditTable(Storage().PreferenceKey(),
              [](std::string& xml) { Replace(xml, "<string>upgrades</string>", "<string>99999</string>"); });
    std::size_t copies = platform.PreferenceCopies().size();
    Relaunch(2);
    EXPECT_EQ(Coins(), 20);
    EXPECT_EQ(Bought(), 2);
    EXPECT_THAT(TakeLoggedErrors(), Contains(HasSubstr("The saved upgrades of slot 0 is missing, which an older save "
                                                       "holds")));
    // Killed before the first save: the slot number that names the older save is not taken for damage.
    Relaunch(2);
    EXPECT_EQ(Coins(), 20);
    EXPECT_EQ(Bought(), 2);
    TakeLoggedErrors();
    EXPECT_EQ(platform.PreferenceCopies().size(), copies + 1);

    const std::pair<const char*, std::function<void()>> removals[] = {
        {"a record removed", [] { Storage().DeleteKey("upgrades"); }},
        {"the save cleared",
         [] {
             Storage().ClearSave();
             Storage().SetObject("purse", Purse{5, {}});
         }},
        {"a save put in from elsewhere",
         [&] {
             Storage().PutCurrentRecord(withoutUpgrades);
             platform.Preferences().Flush();
             Relaunch(2);
         }},
        {"the save cleared, and the game killed before it saved, beside saves written before they were numbered",
         [&] {
             for (const char* key : {"_secured_", "_secured__1", "_secured__2"}) Renumber(key, std::nullopt);
             Relaunch(2).ClearSave();
             platform.Preferences().Flush();
             Relaunch(2);
         }},
    };
    for (const auto& [what, remove] : removals) {
        saveThrice();
        remove();
        copies = platform.PreferenceCopies().size();
        for (int saves = 0; saves < 2; ++saves) {
            SaveGold(10 + saves);
            Relaunch(2);
            EXPECT_FALSE(Storage().HasKey("upgrades")) << what << " and " << saves + 1 << " saves";
            EXPECT_EQ(Storage().GetInt("gold"), 10 + saves) << what;
            EXPECT_THAT(TakeLoggedErrors(), IsEmpty()) << what;
        }
        EXPECT_EQ(platform.PreferenceCopies().size(), copies) << what;
    }
}

// In a ring of three, a save that lacks a record which the save before it holds is no whole save to fall back on, nor
// is the newest one whole beside the save that loads in its place: each start loads the same save, and one copy keeps
// the damaged ones.
TEST_F(StorageOfRecordsTest, ARecordMissingFromTwoSavesLoadsTheSameWholeSaveAtEachStart) {
    const auto renameUpgrades = [this](const std::string& key) {
        EditTable(key, [](std::string& xml) { Replace(xml, "<string>upgrades</string>", "<string>99999</string>"); });
    };
    struct Case {
        const char* what;
        int firstWithUpgrades;
        std::function<void()> damage;
        int bought;
    };
    const Case cases[] = {
        {"the upgrades missing from the newest two saves", 1,
         [&] {
             renameUpgrades("_secured_");
             renameUpgrades("_secured__2");
         },
         1},
        {"the upgrades, first saved in the second save, missing from the newest, and the second's purse spoilt", 2,
         [&] {
             renameUpgrades("_secured_");
             EditRecord("_secured__2", "purse", recordDamages[1].edit);
         },
         0},
    };
    for (const Case& test : cases) {
        StartOver();
        Relaunch(2);
        for (int save = 1; save <= 3; ++save) {
            Storage().SetObject("purse", Purse{10 * save, {}});
            if (save >= test.firstWithUpgrades) Storage().SetObject("upgrades", Upgrades{save});
            SaveGold(save);
        }
        ASSERT_EQ(Storage().PreferenceKey(), "_secured_");
        test.damage();
        const std::size_t copies = platform.PreferenceCopies().size();
        for (int start = 0; start < 3; ++start) { // killed before the first save
            Relaunch(2);
            EXPECT_EQ(Coins(), 10) << test.what << ", start " << start;
            EXPECT_EQ(Bought(), test.bought) << test.what << ", start " << start;
            const std::vector<std::string> errors = TakeLoggedErrors();
            if (start > 0) {
                EXPECT_THAT(errors, Not(Contains(HasSubstr("The slot number names")))) << test.what;
            }
        }
        EXPECT_EQ(platform.PreferenceCopies().size(), copies + 1) << test.what;
    }
}

// A cleared save leaves the older records in the ring, and the new game's saves are still the newest.
TEST_F(StorageTest, ANewGameAfterAClearedSaveCountsOnFromTheOlderRecords) {
    Relaunch(2);
    for (const int gold : {1, 2, 3, 4}) SaveGold(gold);
    Storage().ClearSave(); // of slot 1; slot 0 holds 3, and slot 2 holds 2
    Storage().Load();
    SaveGold(5); // into slot 2
    for (const int number : {-1, 3}) {
        platform.Preferences().SetInt("_secured__LastSlot", number);
        platform.Preferences().Flush();
        EXPECT_EQ(Relaunch(2).GetInt("gold"), 5) << number;
        EXPECT_THAT(TakeLoggedErrors(), SizeIs(1));
    }
}

// A preferences file damaged in its text can hold a number or an empty text where the record should be, or a text
// or a fraction in place of the slot number.
TEST_F(StorageTest, WhatNoSaveWritesInASlotIsReadAsDamaged) {
    struct Case {
        const char* key;
        PreferenceStore::Value value;
        Matcher<int> gold;
        const char* error;
    };
    // Which slot a damaged slot number meant is not known, and the newest record is loaded.
    const Case cases[] = {
        {"_secured_", 12, 1, "The record of slot 0 cannot be read, and the older one of slot 1 is loaded"},
        {"_secured_", -0.0f, 1, "The record of slot 0 cannot be read, and the older one of slot 1 is loaded"},
        {"_secured_", "", 1, "The record of slot 0 cannot be read, and the older one of slot 1 is loaded"},
        {"_secured__LastSlot", "0", 2, "The slot number is not a whole number, and is read as damaged"},
        {"_secured__LastSlot", 0.0f, 2, "The slot number is not a whole number, and is read as damaged"},
    };
    for (const Case& damage : cases) {
        app.reset();
        platform.Preferences().DeleteAll();
        platform.Preferences().Flush();
        Relaunch();
        for (const int gold : {1, 2}) SaveGold(gold); // slot 1 holds 1, and the current slot 0 holds 2
        PreferenceStore::Table stored = platform.Preferences().Flushed();
        stored[damage.key] = damage.value;
        platform.Preferences().SetAll(std::move(stored));
        platform.Preferences().Flush();
        EXPECT_THAT(Relaunch().GetInt("gold"), damage.gold) << damage.key;
        EXPECT_THAT(TakeLoggedErrors(), ElementsAre(EndsWith(damage.error))) << damage.key;
        EXPECT_EQ(platform.Preferences().GetInt("_secured__LastSlot", -1), Storage().GetCurrentSlot()) << damage.key;
    }
}

// With a preferences file that can be read but none of whose records can, the game starts anew, and its first saves
// write over the records: a copy of the file keeps them first.
TEST(SecureStorageInAFile, RecordsThatCannotBeReadAreKeptBeforeANewGameWritesOverThem) {
    struct Case {
        const char* what;
        std::function<void(PreferenceStore&)> damage;
    };
    const auto flip = [](PreferenceStore& preferences, const std::string& key) {
        std::string record = preferences.GetString(key);
        record.at(40) = record[40] == 'A' ? 'B' : 'A';
        preferences.SetString(key, record);
    };
    const Case cases[] = {
        {"both records", [&](PreferenceStore& stored) { flip(stored, "_secured_"), flip(stored, "_secured__1"); }},
        {"both records and the slot number",
         [&](PreferenceStore& stored) {
             flip(stored, "_secured_"), flip(stored, "_secured__1");
             stored.SetString("_secured__LastSlot", "abc");
         }},
        {"the only record",
         [&](PreferenceStore& stored) { stored.DeleteKey("_secured__1"), flip(stored, "_secured_"); }},
    };
    for (const Case& damage : cases) {
        const TemporaryFolder folder;
        const std::filesystem::path file = folder.Path() / "preferences.json";
        const auto start = [&](const std::function<void(SecureStorage&, PreferenceStore&)>& play) {
            ScriptedPlatform platform(folder.Path());
            Application app(platform);
            SecureStorage& storage = app.Local<Core>().save.secure;
            storage.Initialize();
            play(storage, platform.Preferences());
        };
        const auto saveGold = [](SecureStorage& storage, PreferenceStore&) {
            storage.SetInt("gold", storage.GetInt("gold") + 1);
            storage.Save();
        };
        start(saveGold);
        start(saveGold);
        start([&](SecureStorage&, PreferenceStore& stored) {
            damage.damage(stored);
            stored.Flush();
        });
        const std::optional<std::string> damaged = Files::Read(file);
        EXPECT_THAT(TakeLoggedErrors(), IsEmpty()) << damage.what;

        // Starts that end before the first save find the same records, and keep them once.
        for (int starts = 0; starts < 2; ++starts) start([](SecureStorage&, PreferenceStore&) {});
        for (int saves = 0; saves < 3; ++saves) start(saveGold);
        const std::string copy = file.string() + ".unreadable-1";
        EXPECT_THAT(TakeLoggedErrors(), Contains(EndsWith("were kept in a copy of the preferences, " + copy)))
            << damage.what;
        EXPECT_EQ(Files::Read(copy), damaged) << damage.what;
        EXPECT_FALSE(std::filesystem::exists(file.string() + ".unreadable-2")) << damage.what;
        start([&](SecureStorage& storage, PreferenceStore&) { EXPECT_EQ(storage.GetInt("gold"), 3) << damage.what; });
    }
}

// An entry of the preferences file of a type that no preference has costs that entry alone: as the slot number, it
// is missing, and the newest record loads; as the current record, it is damaged, and the older one loads. The file as
// it stood is copied aside once.
TEST(SecureStorageInAFile, AnEntryOfAnotherTypeCostsOnlyThatEntry) {
    struct Case {
        const char* key;
        int gold;
        const char* error;
    };
    const Case cases[] = {
        {"_secured__LastSlot", 2, "The slot number is missing beside stored records, and is read as damaged"},
        {"lowFPS", 2, nullptr},
        {"_secured_", 1, "The record of slot 0 cannot be read, and the older one of slot 1 is loaded"},
    };
    for (const Case& damage : cases) {
        for (const char* json : {"null", "true", "false", "[]", "{}", "4294967296"}) {
            const std::string what = fmt::format("{} holding {}", damage.key, json);
            const TemporaryFolder folder;
            const std::filesystem::path file = folder.Path() / "preferences.json";
            const auto start = [&](const std::function<void(SecureStorage&)>& play) {
                ScriptedPlatform platform(folder.Path());
                Application app(platform);
                SecureStorage& storage = app.Local<Core>().save.secure;
                storage.Initialize();
                play(storage);
            };
            const auto saveGold = [](SecureStorage& storage) {
                storage.SetInt("gold", storage.GetInt("gold") + 1);
                storage.Save();
            };
            start(saveGold);
            start(saveGold); // slot 1 holds 1, and the current slot 0 holds 2
            std::string text = Files::Read(file).value();
            const std::string entry = fmt::format("\"{}\": ", damage.key);
            const std::size_t at = text.find(entry);
            if (at == text.npos) {
                text.insert(1, fmt::format("\n  {}{},", entry, json));
            } else {
                const std::size_t value = at + entry.size();
                text.replace(value, text.find_first_of(",\n", value) - value, json);
            }
            Files::Replace(file, text);

            start([&](SecureStorage& storage) { EXPECT_EQ(storage.GetInt("gold"), damage.gold) << what; });
            const std::string leftOut =
                fmt::format("The preference \"{}\" holds {}, which no preference can, and is left out", damage.key,
                            json == "[]"s   ? "an array"
                            : json == "{}"s ? "an object"
                                            : json);
            // The file as it stood, the entry in it, is kept before a save writes it without the entry.
            const std::string copy = file.string() + ".unreadable-1";
            const Matcher<std::string> kept = EndsWith("were kept in a copy of the preferences, " + copy);
            if (damage.error) {
                EXPECT_THAT(TakeLoggedErrors(), ElementsAre(EndsWith(leftOut), EndsWith(damage.error), kept)) << what;
            } else {
                EXPECT_THAT(TakeLoggedErrors(), ElementsAre(EndsWith(leftOut), kept)) << what;
            }
            EXPECT_EQ(Files::Read(copy), text) << what;
            // The next save keeps the record just read as the one before it.
            start(saveGold); // which reads the same file, and writes it without the entry
            TakeLoggedErrors();
            start([&](SecureStorage& storage) { EXPECT_EQ(storage.GetInt("gold"), damage.gold + 1) << what; });
            EXPECT_THAT(TakeLoggedErrors(), IsEmpty()) << what;
            EXPECT_FALSE(std::filesystem::exists(file.string() + ".unreadable-2")) << what;
        }
    }
}

// A record that no slot can read whole is left to its reader, once the preferences are copied aside.
TEST(SecureStorageInAFile, ARecordThatNoSlotReadsWholeIsKeptInACopy) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "preferences.json";
    {
        ScriptedPlatform platform(folder.Path());
        Application app(platform);
        SecureStorage& storage = app.Local<Core>().save.secure;
        storage.Initialize();
        for (const int coins : {10, 20}) {
            storage.SetObject("purse", Purse{coins, {}});
            storage.SetString("spoilt", ToStringBase64("<Purse><coins>x</coins></Purse>"));
            storage.Save();
        }
    }
    const std::optional<std::string> damaged = Files::Read(file);
    ScriptedPlatform platform(folder.Path());
    Application app(platform);
    app.Local<Core>().save.secure.Initialize();
    EXPECT_THAT(TakeLoggedErrors(),
                ElementsAre(EndsWith("The saved spoilt cannot be read whole in any slot"),
                            EndsWith("were kept in a copy of the preferences, " + file.string() + ".unreadable-1")));
    EXPECT_EQ(Files::Read(file.string() + ".unreadable-1"), damaged);
    EXPECT_EQ(app.Local<Core>().save.secure.GetObject<Purse>("purse").coins, 20);
}

TEST(SecureStorageInAFile, AFailureReportedForAnEarlierWriteLeavesTheSaveThatReportsItCurrent) {
    const TemporaryFolder folder;
    const TemporaryFolder killed;
    const std::filesystem::path inTheWay = folder.Path() / "preferences.json.tmp";
    {
        ScriptedPlatform platform(folder.Path());
        Application app(platform);
        SecureStorage& storage = app.Local<Core>().save.secure;
        storage.Initialize();
        std::filesystem::create_directories(inTheWay / "full"); // as a full disk, no write lands
        storage.SetInt("gold", 1);
        storage.Save();
        platform.Writer().WaitForAll();
        std::filesystem::remove_all(inTheWay); // room again
        storage.SetInt("gold", 2);
        storage.Save();
        EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("cannot")));
        platform.Preferences().Flush(); // going to the background
        platform.Writer().WaitForAll();
        // Killed there: the file is what the next start finds.
        std::filesystem::copy_file(folder.Path() / "preferences.json", killed.Path() / "preferences.json");
    }
    ScriptedPlatform platform(killed.Path());
    Application app(platform);
    SecureStorage& storage = app.Local<Core>().save.secure;
    storage.Initialize();
    EXPECT_EQ(storage.GetInt("gold"), 2);
}

TEST_F(StorageTest, AClearedSaveDoesNotFallBack) {
    Relaunch();
    for (const int gold : {1, 2}) SaveGold(gold);
    Storage().ClearSave();
    Storage().Load();
    EXPECT_FALSE(Storage().HasKey("gold"));
    // Also once it is on the disk, where it is no missing record.
    platform.Preferences().Flush();
    EXPECT_FALSE(Relaunch().HasKey("gold"));
    EXPECT_THAT(TakeLoggedErrors(), IsEmpty());
    SaveGold(3);
    EXPECT_EQ(Relaunch().GetInt("gold"), 3);
}

// Saves that fail, plain flushes that then write the record a failed save left behind without the slot number that
// names it, kills and quits, at random: each start loads the last save that reached the disk.
TEST_F(StorageTest, ATwoSlotRingAlwaysLoadsTheLastSaveThatReachedTheDisk) {
    for (unsigned seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        StartOver();
        std::mt19937 random(seed);
        int gold = 0;
        int onDisk = -1;            // the gold of the last record that reached the disk
        std::optional<int> unsaved; // of a record that a failed save left in the preferences
        for (int step = 0; step < 40; ++step) {
            switch (random() % 6) {
                case 0:
                case 1:
                    platform.FailPreferenceFlushes(random() % 3 == 0);
                    if (SaveGold(++gold)) {
                        onDisk = gold;
                        unsaved.reset();
                    } else {
                        unsaved = gold;
                    }
                    platform.FailPreferenceFlushes(false);
                    break;
                case 2:
                    platform.Preferences().Flush(); // going to the background
                    onDisk = unsaved.value_or(onDisk);
                    unsaved.reset();
                    break;
                case 3:
                    platform.Kill([&] { app.reset(); });
                    app.emplace(platform);
                    Storage().Initialize();
                    unsaved.reset();
                    ASSERT_EQ(Storage().GetInt("gold", -1), onDisk) << "after a kill at step " << step;
                    break;
                case 4:
                    Relaunch(); // quitting saves what the failed save left
                    onDisk = unsaved.value_or(onDisk);
                    unsaved.reset();
                    ASSERT_EQ(Storage().GetInt("gold", -1), onDisk) << "after a quit at step " << step;
                    break;
                default:
                    Storage().SetInt("other", step);
            }
        }
        TakeLoggedErrors();
    }
}

TEST_F(StorageTest, AFailedWriteAnswersFalseAndIsTriedAgain) {
    Relaunch();
    platform.FailPreferenceFlushes(true);
    EXPECT_FALSE(SaveGold(5));
    EXPECT_THAT(TakeLoggedErrors(), SizeIs(1));
    EXPECT_EQ(Storage().PreferenceKey(), "_secured_");
    platform.FailPreferenceFlushes(false);
    EXPECT_TRUE(Storage().Save());
    EXPECT_EQ(Relaunch().GetInt("gold"), 5);
}

TEST_F(StorageTest, AFailedEncodingDestroysNothing) {
    const auto file = platform.DataFolder() / "slot.dat";
    SerializeToFile(SaveDataWrapper{"good"}, file, true);
    EXPECT_FALSE(SerializeToFile(unencodable, file, true));
    EXPECT_EQ(DeserializeFromFile<SaveDataWrapper>(file, true).value().data, "good");

    Relaunch().SetObject("entry", SaveDataWrapper{"good"});
    Storage().SetObject("entry", unencodable);
    Storage().Save();
    EXPECT_THAT(TakeLoggedErrors(), AllOf(SizeIs(2), Each(HasSubstr("[Serialization] Error on Serialization: "))));

    Storage().SetString("entry", *unencodable.data);
    EXPECT_FALSE(Storage().Save());
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre(_, EndsWith("Save skipped due to previous error")));
    Storage().ResetChangeFlag();
    EXPECT_EQ(Relaunch().GetObject<SaveDataWrapper>("entry").data, "good");
}

TEST_F(StorageTest, MissingKeysThrowAndMalformedOnesMeanNoEncryption) {
    Storage().key1 = " ";
    EXPECT_THROW(Storage().Initialize(), std::runtime_error);
    EXPECT_FALSE(Storage().IsInitialized());

    Storage().key1 = ToStringBase64("no bar in here");
    Storage().Initialize();
    SaveGold(1);
    EXPECT_THAT(FromStringBase64(platform.Preferences().GetString("_secured__1")), Optional(StartsWith("\x1f\x8b")));
}

TEST_F(StorageTest, StandardToolsCanReadASave) {
    Relaunch().SetObject("Offer", SaveDataWrapper{"text", 2});
    Storage().Save();
    Files::Replace(platform.DataFolder() / "record", platform.Preferences().GetString("_secured__1"));

    const std::string unmasked = AESEncryption::XorKeyBytes(FromStringBase64(Storage().key1).value(), Storage().key2);
    const auto keyAndIv = Strings::Split(unmasked, '|');
    const std::string script = fmt::format(R"(cd '{}' && hex() {{ echo "$1" | base64 -d | od -An -tx1 | tr -d ' \n'; }}
        base64 -d record | openssl enc -d -aes-256-cbc -K $(hex {}) -iv $(hex {}) > table.gz &&
        gunzip -k table.gz && openssl md5 -binary table | base64 > digest)",
                                           platform.DataFolder().string(), keyAndIv.at(0), keyAndIv.at(1));
    ASSERT_EQ(std::system(script.c_str()), 0);

    const auto read = [this](const char* name) { return Files::Read(platform.DataFolder() / name).value(); };
    std::string table = read("table");
    std::erase_if(table, [](char c) { return c == '\t' || c == '\n'; });
    const std::string entry = "<SaveDataWrapper>\n\t<data>text</data>\n\t<version>2</version>\n</SaveDataWrapper>\n";
    EXPECT_THAT(table, HasSubstr("<item><key><string>Offer</string></key><value><string>" + ToStringBase64(entry) +
                                 "</string></value></item>"));
    EXPECT_EQ(read("table.gz").substr(10, 24), read("digest").substr(0, 24)) << "the header's comment";
}

// Keeps a text, and refuses one that is not a number.
class NumberHandler : public ISaveGameHandler {
public:
    int SaveVersion() const override { return 1; }
    void OnNewGameData() override { number = 0; }
    std::optional<std::string> GetSaveGameData() override { return std::to_string(number); }
    void LoadGameData(int, const std::string& loadedData) override { number = std::stoi(loadedData); }

    int number = -1;
};

TEST_F(StorageTest, AnUnreadableHandlerEntryCostsOnlyItsOwnState) {
    Relaunch().SetObject("broken", SaveDataWrapper{"not a number", 1});
    Storage().SetObject("sound", SaveDataWrapper{"7", 1});
    Storage().Save();
    SaveGameManager& save = App().Local<Core>().save;

    NumberHandler broken;
    NumberHandler sound;
    save.RegisterSaveGameHandler("broken", broken);
    save.RegisterSaveGameHandler("sound", sound);
    save.CreateOrLoadSaveData(false); // the second hand-out, after the one at registration
    EXPECT_THAT(TakeLoggedErrors(),
                AllOf(SizeIs(2), Each(HasSubstr("The saved broken could not be read, and starts anew: stoi"))));
    EXPECT_EQ(broken.number, 0);
    EXPECT_EQ(sound.number, 7);

    sound.number = 8;
    EXPECT_TRUE(save.SaveGame());
    EXPECT_EQ(Relaunch().GetObject<SaveDataWrapper>("sound").data, "8");
}

// What a handler keeps is known by its key: another kind of record there, or no record, in the newest save only, is
// damage like a text that the handler cannot read, and the whole older save loads.
TEST_F(StorageTest, AHandlersEntryThatHoldsNoneOfItsRecordsLoadsTheWholeOlderSave) {
    for (const std::string damage : {ToStringBase64(ToXml(Upgrades{3})), "not Base64!!"s}) {
        SCOPED_TRACE(damage);
        StartOver();
        NumberHandler pass;
        NumberHandler coins;
        const auto load = [&] {
            SaveGameManager& save = App().Local<Core>().save;
            save.RegisterSaveGameHandler("pass", pass);
            save.RegisterSaveGameHandler("coins", coins);
            save.CreateOrLoadSaveData(false);
            return std::ref(save);
        };
        SaveGameManager& save = load();
        pass.number = 4, coins.number = 10;
        ASSERT_TRUE(save.SaveGame());
        pass.number = 5, coins.number = 20;
        ASSERT_TRUE(save.SaveGame());
        Storage().SetString("pass", damage);
        ASSERT_TRUE(Storage().Save());
        const std::size_t copies = platform.PreferenceCopies().size();

        Relaunch();
        load();
        EXPECT_EQ(pass.number, 5);
        EXPECT_EQ(coins.number, 20) << "from the same save";
        EXPECT_THAT(TakeLoggedErrors(), Contains(HasSubstr("The saved pass of slot")));
        EXPECT_EQ(platform.PreferenceCopies().size(), copies + 1);
    }
}

TEST(SerializationUtility, WhatCannotBeDecodedSilentlyGivesTheDefault) {
    const Cipher right{std::string(16, 'k'), std::string(16, 'i')};
    const Cipher wrong{std::string(24, 'k'), right.iv};
    const std::string text = SerializeToBase64(7, true, &right);
    EXPECT_EQ(DeserializeFromBase64(text, -1, true, &right), 7);
    EXPECT_EQ(DeserializeFromBase64(text, -1, true, &wrong), -1);
    EXPECT_EQ(DeserializeFromBase64(text, -1, false, &right), -1);
    EXPECT_EQ(DeserializeFromBase64(text, "other type"s, true, &right), "other type");
    for (const char* bad : {"", "=", "==", "a", "a=bc", "not base64!!"}) EXPECT_EQ(DeserializeFromBase64(bad, -1), -1);

    const std::string zipped = SerializeToByteArray(7, true);
    EXPECT_EQ(DeserializeFromByteArray(zipped.substr(0, zipped.size() - 1), -1, true), -1);
}

struct Notebook : SerializableDictionary<int, int> {
    std::string note;
    RECORD(Notebook, StoredAs("info", note));
};

TEST(SerializableDictionary, KeepsItsOwnFieldsAndEveryItemButABadOne) {
    std::vector<Notebook> books(2);
    for (const int key : {3, 1, 2}) books[0][key] = 0;
    books[1][5] = 6;
    books[1].note = "kept";
    std::string xml = ToXml(books);
    xml.replace(xml.find(">1<"), 3, ">3<");

    ASSERT_TRUE(ReadXml(xml, books));
    EXPECT_THAT(books, ElementsAre(ElementsAre(Pair(3, 0), Pair(2, 0)), ElementsAre(Pair(5, 6))));
    EXPECT_EQ(books[1].note, "kept");
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("[] [SDIC] Read Exception ")));
}

TEST(SerializableAssetDictionary, IsAuthoredAsTwoListsOfEqualLength) {
    using Dictionary = SerializableAssetDictionary<int, std::string>;
    const std::string json = R"({"keys":[2,1],"values":["b","a"]})";
    EXPECT_EQ(FromJson<Dictionary>(json).At(1), "a");
    EXPECT_EQ(ToJson(FromJson<Dictionary>(json)), json);
    EXPECT_THAT([] { FromJson<Dictionary>(R"({"keys":[1,2,3],"values":["a","b"]})"); },
                ThrowsMessage<RecordError>("Key and Value entries do not match 3 keys vs 2values"));
}

} // namespace
