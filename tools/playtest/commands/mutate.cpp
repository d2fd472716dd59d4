// Launches the game on damaged copies of what a played game leaves behind: its save, its preference file, its queued
// reminders, a developer snapshot, the remote records and the player's name. Each case starts the game on its input,
// plays half a second of it, picking a hero when a run is under way, and goes to the background, which saves. A damaged
// name is shown on the arena's tab and its leaderboard, and drawn there. A crash, a hang, a game that never reaches its
// menu or never saves a readable game again, and a remote record that changes the player's progress, are failures
// ("lost" counts the last two); whatever the game logs is tallied.
//
// The authored data files stay parsed from one case to the next, so a case costs little more than the game's start.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>

#include <CLI/CLI.hpp>

#include "driver/arena.h"
#include "driver/on_screen.h"
#include "engine/records/data_file.h"
#include "engine/records/xml.h"
#include "engine/render/graphics.h"
#include "engine/render/render_backend.h"
#include "framework/core/core.h"
#include "framework/storage/aes_encryption.h"
#include "framework/storage/serialization_utility.h"
#include "framework/storage/zip_utility.h"
#include "game/developer/developer_tools.h"
#include "game/developer/save_slots.h"
#include "game/player/player_controller.h"
#include "game/root/game_controller.h"
#include "platform/desktop/preferences_file.h"
#include "platform/files.h"
#include "platform/scripted/temporary_folder.h"
#include "playtest.h"
#include "screens/arena/leaderboard_page.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/shell/ui_controller.h"

namespace fs = std::filesystem;

namespace {

NAMED_ENUM(InputKind, Save = 0, Preferences = 1, Notifications = 2, Snapshot = 3, Remote = 4, Username = 5);

constexpr int kindCount = 6;
constexpr std::string_view preferencesFile = "preferences.json";
constexpr std::string_view notificationsFile = "notifications.bin";
constexpr std::string_view snapshotFile = "Mutated_Skirmvale.dat";
constexpr std::string_view slotKeySuffix = "_LastSlot";
constexpr std::string_view developerWarning = "For production you should enable encryption";

// The records that hold what a player has earned, which no remote record may take away.
constexpr std::string_view progressKeys[] = {"CurrencyManager",    "CardCollection",    "CardDeck",
                                             "GameModeController", "GameMode_Campaign", "PlayerController",
                                             "BattlePass",         "Lootboxes"};

std::string EscapeXml(std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        switch (letter) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            default:
                escaped += letter;
        }
    }
    return escaped;
}

// The save's table, as its XML text, and the way back to what the preference holds.
class SaveCodec {
public:
    explicit SaveCodec(const SecureStorage& storage) : compressed(storage.compressed) {
        if (storage.encrypted) keystore.LoadData(storage.key1, storage.key2);
    }

    std::optional<std::string> Open(std::string_view stored) const {
        try {
            const std::optional<std::string> bytes = SerializationUtility::FromStringBase64(stored);
            if (!bytes) return std::nullopt;
            const std::string plain = AESEncryption::Decrypt(*bytes, keystore.Encryption());
            return compressed ? ZipUtility::UnzipBytes(plain) : plain;
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

    std::string Close(const std::string& xml) const {
        const std::string packed =
            compressed ? ZipUtility::ZipBytes(xml, SerializationUtility::GetMD5asBase64(xml)) : xml;
        return SerializationUtility::ToStringBase64(AESEncryption::Encrypt(packed, keystore.Encryption()));
    }

private:
    AESEncryption keystore;
    bool compressed;
};

// The texts of a table's XML, in order: key, value, key, value. Each is where it stands in the text.
struct TextSpan {
    std::size_t begin;
    std::size_t length;
};

std::vector<TextSpan> StringsOf(const std::string& xml) {
    std::vector<TextSpan> spans;
    constexpr std::string_view open = "<string>";
    for (std::size_t at = xml.find(open); at != std::string::npos; at = xml.find(open, at)) {
        at += open.size();
        const std::size_t end = xml.find('<', at);
        if (end == std::string::npos) break;
        spans.push_back({at, end - at});
    }
    return spans;
}

std::map<std::string, std::string> EntriesOf(const std::string& xml) {
    std::map<std::string, std::string> entries;
    const std::vector<TextSpan> spans = StringsOf(xml);
    for (std::size_t i = 0; i + 1 < spans.size(); i += 2) {
        entries[xml.substr(spans[i].begin, spans[i].length)] = xml.substr(spans[i + 1].begin, spans[i + 1].length);
    }
    return entries;
}

std::string SlotKey(const PreferenceStore& preferences, const std::string& preferenceKey) {
    const int slot = std::max(preferences.GetInt(preferenceKey + std::string(slotKeySuffix)), 0);
    return slot == 0 ? preferenceKey : fmt::format("{}_{}", preferenceKey, slot);
}

class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : random(seed) {}

    int Below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }
    bool OneIn(int count) { return Below(count) == 0; }

    // Values that readers get wrong: limits, wrong types, broken UTF-8, markup, format patterns and sheer size.
    std::string NastyText() {
        static const std::vector<std::string> texts = {
            "",
            "-1",
            "0",
            "2147483647",
            "2147483648",
            "-2147483649",
            "9223372036854775807",
            "18446744073709551616",
            "99999999999999999999999999999",
            "1e39",
            "-1e39",
            "1e309",
            "NaN",
            "Infinity",
            "-0",
            "0x7f",
            " 12 ",
            "1.5",
            "true",
            "null",
            "9999-12-31T23:59:59.9999999",
            "0001-01-01T00:00:00",
            "10675199.02:48:05.4775807",
            "-10675199.02:48:05.4775808",
            "#zzzzzz",
            "C_Knight",
            "INVALID",
            "\xff\xfe\xfd",
            "\xc3",
            "\xed\xa0\x80",
            "\xf4\x90\x80\x80",
            "a\x01\x1b[31mb",
            "<color=#F22EBA>x</color>",
            "<b><i><size=999999>big",
            "<sprite=99999>",
            "</color></b>",
            "<",
            "{0}{1}{99}",
            "{0:N999999}",
            "%s%n%x",
            "\u202e\u200b\ufeff",
            std::string(100000, 'W'),
            std::string(5000, '<'),
        };
        return texts[Below(static_cast<int>(texts.size()))];
    }

    void MutateBytes(std::string& bytes) {
        const std::size_t size = bytes.size();
        const auto at = [&] { return size == 0 ? 0 : static_cast<std::size_t>(Below(static_cast<int>(size))); };
        switch (Below(7)) {
            case 0:
                for (int flips = 1 + Below(8); flips > 0 && size > 0; --flips) bytes[at()] ^= char(1 << Below(8));
                break;
            case 1:
                bytes.resize(at());
                break;
            case 2: {
                std::string inserted(1 + Below(16), '\0');
                for (char& letter : inserted) letter = static_cast<char>(Below(256));
                bytes.insert(at(), inserted);
                break;
            }
            case 3: {
                const std::size_t from = at();
                bytes.erase(from, 1 + Below(64));
                break;
            }
            case 4: {
                const std::size_t from = at();
                const std::string piece = bytes.substr(from, 1 + Below(256));
                for (int copies = 1 + Below(50); copies > 0; --copies) bytes.insert(from, piece);
                break;
            }
            case 5:
                bytes.insert(at(), NastyText());
                break;
            default:
                if (size > 0) bytes[at()] = "\0\xff\x80\x7f<>&\"{}[]:,"[Below(14)];
        }
    }

    // Aims at the values and the nesting of an XML text, or at its bytes.
    void MutateXml(std::string& xml) {
        std::vector<TextSpan> texts;
        std::vector<std::size_t> elements;
        for (std::size_t at = 0; (at = xml.find('<', at)) != std::string::npos; ++at) {
            if (at + 1 < xml.size() && xml[at + 1] != '/') elements.push_back(at);
            const std::size_t close = xml.find('>', at);
            if (close == std::string::npos) break;
            const std::size_t next = xml.find('<', close);
            if (next != std::string::npos && next > close + 1) texts.push_back({close + 1, next - close - 1});
        }
        const int choice = Below(6);
        if (choice <= 1 && !texts.empty()) {
            const TextSpan text = texts[Below(static_cast<int>(texts.size()))];
            xml.replace(text.begin, text.length, EscapeXml(NastyText()));
        } else if (choice == 2 && !elements.empty()) {
            // An element many times over: a list that grows, or a field that is there twice. A large element is
            // copied less often: a save of gigabytes is no damage that a device meets, and would only exhaust memory.
            const std::size_t begin = elements[Below(static_cast<int>(elements.size()))];
            const std::size_t end = ElementEnd(xml, begin);
            const std::string element = xml.substr(begin, end - begin);
            constexpr std::size_t mostAdded = 1 << 20;
            const int copies = std::min(OneIn(4) ? 10000 : 1 + Below(20),
                                        static_cast<int>(std::max<std::size_t>(mostAdded / (element.size() + 1), 1)));
            std::string repeated;
            for (int i = 0; i < copies; ++i) repeated += element;
            xml.insert(end, repeated);
        } else if (choice == 3 && !elements.empty()) {
            const std::size_t begin = elements[Below(static_cast<int>(elements.size()))];
            xml.erase(begin, ElementEnd(xml, begin) - begin);
        } else if (choice == 4 && !elements.empty()) {
            const std::size_t begin = elements[Below(static_cast<int>(elements.size()))];
            const int depth = OneIn(3) ? 100000 : 1 + Below(200);
            std::string opening;
            std::string closing;
            for (int i = 0; i < depth; ++i) {
                opening += "<item>";
                closing += "</item>";
            }
            xml.insert(begin, opening + closing);
            if (OneIn(2)) xml.insert(begin, opening); // and never closed
        } else {
            MutateBytes(xml);
        }
    }

    // Aims at the values and the nesting of a JSON text, or at its bytes.
    void MutateJson(std::string& json) {
        std::vector<std::size_t> values;
        for (std::size_t at = 0; at < json.size(); ++at) {
            if (json[at] == ':' || json[at] == '[' || json[at] == ',') values.push_back(at + 1);
        }
        if (values.empty() || OneIn(4)) return MutateBytes(json);
        const std::size_t begin = values[Below(static_cast<int>(values.size()))];
        std::size_t end = begin;
        int depth = 0;
        for (bool inText = false; end < json.size(); ++end) {
            const char letter = json[end];
            if (inText) {
                if (letter == '\\')
                    ++end;
                else if (letter == '"')
                    inText = false;
                continue;
            }
            if (letter == '"')
                inText = true;
            else if (letter == '[' || letter == '{')
                ++depth;
            else if ((letter == ']' || letter == '}') && depth-- == 0)
                break;
            else if (letter == ',' && depth == 0)
                break;
        }
        json.replace(begin, end - begin, NastyJson());
    }

    std::string NastyJson() {
        switch (Below(6)) {
            case 0:
                return NastyText();
            case 1: {
                std::string text = NastyText();
                std::string quoted = "\"";
                for (const char letter : text) quoted += letter == '"' || letter == '\\' ? '_' : letter;
                return quoted + "\"";
            }
            case 2: {
                const int depth = OneIn(3) ? 100000 : 1 + Below(100);
                return std::string(depth, '[') + std::string(depth, ']');
            }
            case 3:
                return "{}";
            case 4:
                return "[]";
            default: {
                std::string many = "[";
                for (int i = 0; i < 10000; ++i) many += i ? ",1" : "1";
                return many + "]";
            }
        }
    }

private:
    // Just past the end of the element that opens at `begin`, or the end of the text when it has none.
    static std::size_t ElementEnd(const std::string& xml, std::size_t begin) {
        const std::size_t nameEnd = xml.find_first_of(" />", begin + 1);
        if (nameEnd == std::string::npos) return xml.size();
        const std::size_t tagEnd = xml.find('>', nameEnd);
        if (tagEnd == std::string::npos) return xml.size();
        if (xml[tagEnd - 1] == '/') return tagEnd + 1;
        const std::string closing = "</" + xml.substr(begin + 1, nameEnd - begin - 1) + ">";
        const std::size_t found = xml.find(closing, tagEnd);
        return found == std::string::npos ? xml.size() : found + closing.size();
    }

    std::mt19937_64 random;
};

// Takes the draw calls in place of a graphics device, so that everything up to what a device is handed runs: the
// layout and shaping of texts, their glyphs and meshes, and the batches.
class DevicelessBackend : public RenderBackend {
public:
    void Draw(const RenderPass&, const Batcher&) override {}
    Bitmap Read(const Texture&) override { return {}; }
    void EndFrame() override {}
    void ReleaseTextures() override {}
    std::size_t TextureBytes() const override { return 0; }
};

// What a played game left behind, to be damaged a copy at a time: a first run under way, and a named player in the
// menu with the arena open to them.
struct Corpus {
    TemporaryFolder folder;
    TemporaryFolder named;
    std::optional<SaveCodec> codec;
    std::string preferenceKey;
    std::map<std::string, std::string> remoteDefaults; // by key
    std::map<std::string, std::string> progress;       // the progress records of the first save, by key
};

class MutateCommand : public Command {
public:
    void DescribeOptions(CLI::App& commandLine) override {
        commandLine.add_option("--count", count, "How many damaged inputs")
            ->check(CLI::PositiveNumber)
            ->capture_default_str();
        commandLine.add_option("--first", first, "The number of the first case, to repeat one")->capture_default_str();
        commandLine.add_option("--kind", onlyKind,
                               "Only this kind: save, preferences, notifications, snapshot, remote or username");
    }

    std::string Run(Playtest& playtest) override {
        if (!onlyKind.empty() && !ParseEnum<InputKind>(onlyKind, true)) {
            throw CLI::ValidationError("--kind", "no such kind: " + onlyKind);
        }
        Records::KeepDataFilesLoaded(true);
        if (!MakeCorpus(playtest)) return fmt::format("inputs=0 {}", playtest.Tally());

        const LogListener listener([this](const LogEntry& entry) {
            if (entry.IsSevere() && entry.message.find(developerWarning) == std::string::npos) Tally(entry);
        });
        for (int i = first; i < first + count; ++i) {
            const auto kind =
                onlyKind.empty() ? static_cast<InputKind>(i % kindCount) : *ParseEnum<InputKind>(onlyKind, true);
            RunCase(playtest, kind, i);
            // A long run shows how far it got, also when a crash ends it.
            if ((i - first + 1) % 500 == 0) {
                fmt::print("cases {} to {} done\n", first, i);
                std::fflush(stdout);
            }
        }
        PrintReported();
        std::string figures = fmt::format("inputs={}", count);
        for (const auto& [kind, ran] : ranByKind) figures += fmt::format(" {}={}", Lower(EnumName(kind)), ran);
        return fmt::format("{} lost={} {}", figures, lostProgress, playtest.Tally());
    }

private:
    static std::string Lower(std::string_view name) {
        std::string lower(name);
        for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        return lower;
    }

    // A little play on a fresh install: a hero picked, a pause that queues the reminders, and a restart. Then a player
    // past the arena's lessons who has given a name.
    bool MakeCorpus(Playtest& playtest) {
        DriverOptions options = playtest.options;
        options.dataFolder = corpus.folder.Path();
        const bool first = playtest.Attempt("the first game", options, [this](Driver& driver) {
            driver.Launch();
            driver.WaitForGame();
            PickAHero(driver);
            driver.Wait(5);
            driver.Background(30);
            const SecureStorage& storage = Core::Current().save.secure;
            corpus.codec.emplace(storage);
            corpus.preferenceKey = storage.preferenceKey;
            for (const auto& file : fs::directory_iterator(App().GetPlatform().AssetsFolder() / "data" / "remote")) {
                corpus.remoteDefaults[file.path().stem().string()] = Files::Read(file.path()).value_or("");
            }
            driver.Restart();
            driver.WaitForGame();
            driver.Wait(1);
            driver.Quit();
            corpus.progress = Progress(corpus.folder.Path());
            if (corpus.progress.empty()) throw std::runtime_error("the first game saved none of its progress");
            if (!fs::exists(corpus.folder.Path() / notificationsFile)) {
                throw std::runtime_error("the first game queued no reminders");
            }
        });
        options.dataFolder = corpus.named.Path();
        return first && playtest.Attempt("the named player", options, [this](Driver& driver) {
            driver.Launch();
            EnterArena(driver);
            GameController::Current()->Player().SetUsername("Mutated");
            driver.Background(1);
            driver.Quit();
            if (!Table(corpus.named.Path()).contains("PlayerController")) {
                throw std::runtime_error("the named player saved no name");
            }
        });
    }

    std::map<std::string, std::string> Table(const fs::path& folder) const {
        const PreferencesFile preferences(folder);
        const std::optional<std::string> xml =
            corpus.codec->Open(preferences.GetString(SlotKey(preferences, corpus.preferenceKey)));
        return xml ? EntriesOf(*xml) : std::map<std::string, std::string>{};
    }

    std::map<std::string, std::string> Progress(const fs::path& folder) const {
        std::map<std::string, std::string> progress;
        const std::map<std::string, std::string> table = Table(folder);
        for (const std::string_view key : progressKeys) {
            const auto found = table.find(std::string(key));
            if (found != table.end()) progress.emplace(found->first, found->second);
        }
        return progress;
    }

    // A run that was under way goes on from its hero pick, which the saved run fills.
    static void PickAHero(Driver& driver) {
        if (OnScreen::CanTap("Card 1")) driver.Tap("Card 1");
    }

    // Rewrites the save's table: one record, the table's text or the stored bytes.
    void DamageSave(const fs::path& folder, Mutator& mutator, bool usernameOnly) const {
        PreferencesFile preferences(folder);
        const std::string key = SlotKey(preferences, corpus.preferenceKey);
        std::string stored = preferences.GetString(key);
        if (!usernameOnly && mutator.OneIn(8)) {
            mutator.MutateBytes(stored);
        } else if (std::optional<std::string> xml = corpus.codec->Open(stored)) {
            if (usernameOnly) {
                RenamePlayer(*xml, mutator);
            } else if (mutator.OneIn(6)) {
                mutator.MutateXml(*xml);
            } else {
                DamageRecord(*xml, mutator);
            }
            stored = corpus.codec->Close(*xml);
        }
        preferences.SetString(key, stored);
        preferences.Flush();
    }

    static void DamageRecord(std::string& table, Mutator& mutator) {
        const std::vector<TextSpan> spans = StringsOf(table);
        if (spans.size() < 2) return;
        const TextSpan value = spans[1 + 2 * mutator.Below(static_cast<int>(spans.size() / 2))];
        std::optional<std::string> record =
            SerializationUtility::FromStringBase64(table.substr(value.begin, value.length));
        std::string replacement;
        if (record && record->starts_with('<')) {
            for (int times = 1 + mutator.Below(3); times > 0; --times) mutator.MutateXml(*record);
            replacement = SerializationUtility::ToStringBase64(*record);
        } else {
            replacement = EscapeXml(mutator.NastyText());
        }
        table.replace(value.begin, value.length, replacement);
    }

    static void RenamePlayer(std::string& table, Mutator& mutator) {
        const std::vector<TextSpan> spans = StringsOf(table);
        for (std::size_t i = 0; i + 1 < spans.size(); i += 2) {
            if (table.substr(spans[i].begin, spans[i].length) != "PlayerController") continue;
            std::string record =
                SerializationUtility::FromStringBase64(table.substr(spans[i + 1].begin, spans[i + 1].length))
                    .value_or("");
            std::string name = mutator.NastyText();
            if (mutator.OneIn(2)) name = "<color=#F22EBA>" + name + "</color>" + mutator.NastyText();
            const std::size_t field = record.find("<username");
            if (field == std::string::npos) return;
            const std::size_t end = record.find('>', field);
            const std::size_t close = record[end - 1] == '/' ? end + 1 : record.find("</username>", end) + 11;
            record.replace(field, close - field, "<username>" + EscapeXml(name) + "</username>");
            table.replace(spans[i + 1].begin, spans[i + 1].length, SerializationUtility::ToStringBase64(record));
            return;
        }
    }

    static void DamagePreferences(const fs::path& folder, Mutator& mutator) {
        const fs::path file = folder / preferencesFile;
        std::string text = Files::Read(file).value_or("");
        mutator.OneIn(2) ? mutator.MutateJson(text) : mutator.MutateBytes(text);
        Files::Replace(file, text);
    }

    static void DamageNotifications(const fs::path& folder, Mutator& mutator) {
        const fs::path file = folder / notificationsFile;
        std::string bytes = Files::Read(file).value_or("");
        for (int times = 1 + mutator.Below(3); times > 0; --times) mutator.MutateBytes(bytes);
        Files::Replace(file, bytes);
    }

    // A snapshot of this save, damaged in its own text or in the save it holds.
    void WriteSnapshot(const fs::path& folder, Mutator& mutator) const {
        const PreferencesFile preferences(folder);
        const std::string key = SlotKey(preferences, corpus.preferenceKey);
        SaveSlots::SlotData record;
        record[key] = preferences.GetString(key);
        record.note = "Version: mutated";
        std::string xml = Records::WriteXml(Records::Erase(record));
        const int choice = mutator.Below(3);
        if (choice == 0) {
            std::optional<std::string> table = corpus.codec->Open(record[key]);
            if (table) DamageRecord(*table, mutator);
            record[key] = table ? corpus.codec->Close(*table) : record[key];
            xml = Records::WriteXml(Records::Erase(record));
        } else if (choice == 1) {
            mutator.MutateXml(xml);
        }
        std::string bytes = ZipUtility::ZipBytes(xml, SerializationUtility::GetMD5asBase64(xml));
        if (choice == 2) mutator.MutateBytes(bytes);
        fs::create_directories(folder / "SaveSlots");
        Files::Replace(folder / "SaveSlots" / snapshotFile, bytes);
    }

    void RunCase(Playtest& playtest, InputKind kind, int index) {
        const std::uint64_t seed = playtest.options.seed * 1000003 + index;
        Mutator mutator(seed);
        TemporaryFolder folder;
        // Names are shown only in the menu; a save is damaged in a run as often as in the menu.
        const bool named = kind == InputKind::Username || (kind == InputKind::Save && index % 2 == 1);
        fs::copy(named ? corpus.named.Path() : corpus.folder.Path(), folder.Path(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        std::optional<std::pair<std::string, std::string>> remote;
        switch (kind) {
            case InputKind::Save:
                DamageSave(folder.Path(), mutator, false);
                break;
            case InputKind::Username:
                DamageSave(folder.Path(), mutator, true);
                break;
            case InputKind::Preferences:
                DamagePreferences(folder.Path(), mutator);
                break;
            case InputKind::Notifications:
                DamageNotifications(folder.Path(), mutator);
                break;
            case InputKind::Snapshot:
                WriteSnapshot(folder.Path(), mutator);
                break;
            case InputKind::Remote: {
                auto entry = corpus.remoteDefaults.begin();
                std::advance(entry, mutator.Below(static_cast<int>(corpus.remoteDefaults.size())));
                std::string text = entry->second;
                for (int times = 1 + mutator.Below(3); times > 0; --times) mutator.MutateJson(text);
                remote.emplace(entry->first, std::move(text));
                break;
            }
            default:
                break;
        }
        ++ranByKind[kind];
        const std::string before = Files::Read(folder.Path() / preferencesFile).value_or("");

        DriverOptions options = playtest.options;
        options.dataFolder = folder.Path();
        options.seed = seed;
        // A real device draws one name in sixteen; it costs far more than the rest of a case.
        options.graphics = options.graphics || (kind == InputKind::Username && index / kindCount % 16 == 0);
        if (kind == InputKind::Snapshot) {
            options.start = [] {
                EnableDeveloperTools();
                StartGame();
            };
        }
        const std::string label = fmt::format("{} input, case {}", Lower(EnumName(kind)), index);
        currentLabel = label;
        const bool played = playtest.Attempt(label, options, [&](Driver& driver) {
            driver.AllowError(""); // what the game reports is tallied; only crashes, hangs and stalls fail
            if (remote) driver.Device().RemoteConfig().served[remote->first] = remote->second;
            Play(driver, kind);
        });
        const std::optional<std::string> failure = played ? Judge(folder.Path(), before, remote) : std::nullopt;
        if (failure) {
            ++lostProgress;
            fmt::print("FAILED {}: {}\n", label, *failure);
        }
        if (failure || !played) Keep(folder.Path(), label);
    }

    // Whatever it was given, the game must have saved a readable game since, and a remote record must have left the
    // player's progress as it was.
    std::optional<std::string> Judge(const fs::path& folder, const std::string& before,
                                     const std::optional<std::pair<std::string, std::string>>& remote) const {
        if (Files::Read(folder / preferencesFile).value_or("") == before) return "the game never saved";
        const std::map<std::string, std::string> progress = Progress(folder);
        if (progress.empty()) return "the game left no readable save";
        if (remote && progress != corpus.progress) {
            return fmt::format("the remote record {} changed the player's progress", remote->first);
        }
        return std::nullopt;
    }

    // The input is read as the game starts, used for half a second and saved again as the game goes to the background.
    static void Play(Driver& driver, InputKind kind) {
        driver.Launch();
        driver.WaitForGame();
        if (kind == InputKind::Snapshot) {
            const Ref<SaveSlots> slots = GameController::Current()->saveSlots;
            slots->RefreshSlotsList();
            if (slots->SlotCount() > 0 && slots->LoadSlotData(0, true)) {
                driver.Restart();
                driver.WaitForGame();
            }
        }
        if (kind == InputKind::Username) ShowTheName(driver);
        if (kind != InputKind::Remote) PickAHero(driver);
        driver.Wait(0.5f);
        driver.Background(12);
    }

    // The arena's tab shows the name in the player's row, and its leaderboard in the ranking, or in the name entry
    // when there is none. Each is drawn once.
    static void ShowTheName(Driver& driver) {
        if (!driver.Options().graphics) {
            App().Local<Graphics>().Attach(std::make_unique<DevicelessBackend>(), Graphics::ScreenDrawing::OnCapture);
        }
        if (OnScreen::CanTap("Events")) driver.Tap("Events");
        driver.Wait(0.5f);
        App().Local<Graphics>().Capture();
        const UIPage_Leaderboard& leaderboard = *GameController::Current()->uiController->uiPages->leaderboard;
        GameController::Current()->uiController->uiPages->OpenLeaderboard(false);
        // It waits for the menu, which a damaged save may not come back to.
        for (int frame = 0; frame < 120 && !leaderboard.IsVisible(); ++frame) driver.Step();
        driver.Wait(0.3f);
        App().Local<Graphics>().Capture();
    }

    // The damaged folder of a failure, for repeating it by hand.
    static void Keep(const fs::path& folder, const std::string& label) {
        const fs::path kept = fs::temp_directory_path() / "skirmvale-mutated" / label;
        fs::create_directories(kept);
        fs::copy(folder, kept, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        fmt::print("Its data folder is kept in {}\n", kept.string());
    }

    void Tally(const LogEntry& entry) {
        std::string gist = fmt::format("{}: {}", LogTypeName(entry.type), entry.message.substr(0, 120));
        for (char& letter : gist) {
            if (std::isdigit(static_cast<unsigned char>(letter))) letter = '#';
        }
        if (++reported[gist] == 1) firstSeen[gist] = currentLabel;
    }

    void PrintReported() const {
        std::vector<std::pair<std::string, int>> ranking(reported.begin(), reported.end());
        std::ranges::stable_sort(ranking, std::greater(), &std::pair<std::string, int>::second);
        fmt::print("What the game reported about the damaged inputs:\n");
        for (const auto& [gist, times] : ranking) fmt::print("{:7} {} (first: {})\n", times, gist, firstSeen.at(gist));
    }

    int count = 60;
    int first = 0;
    std::string onlyKind;
    Corpus corpus;
    std::map<InputKind, int> ranByKind;
    std::map<std::string, int> reported;
    std::map<std::string, std::string> firstSeen;
    std::string currentLabel;
    int lostProgress = 0;
};

const Registered<CommandEntry> mutateCommand({"mutate",
                                              "Starts the game on damaged saves, preferences, reminders, snapshots, "
                                              "remote records and names",
                                              MakeCommand<MutateCommand>});

} // namespace
