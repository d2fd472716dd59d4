// Launches the game on damaged copies of what a played game leaves behind: its save, its preference file, its queued
// reminders, a developer snapshot, the remote records and the player's name, bad entries among good ones in the save,
// one entry of the preference file of another type or removed, one record of the newest slot beside a whole older one,
// one record spoilt in either slot, in both or where the older lacks it, and both records damaged on a disk with no
// room to copy them; and a clock moved both ways around a saved arena event. Each case starts the game on its input,
// plays half a second of it, picking a hero when a run is under way, and goes to the background, which saves; one case
// in four is first killed before it saves, and starts again on the same damage. A damaged name is shown on the arena's
// tab and its leaderboard, and drawn there. A crash, a hang, a game that never reaches its menu or never saves a
// readable game again, a save that has lost progress which the damage did not reach, a remote record that changes the
// player's progress, a slot's text that could not load whole and is no longer in the data folder byte for byte (in the
// file or in a copy), and a second copy of one damaged file, are failures ("lost" counts all but the first three);
// whatever the game logs is tallied. Of the progress, what a wholly unreadable file or slot held may be lost, and what
// a record held only where no other slot holds it whole, as long as the progress of the newest whole slot is kept; of a
// damaged entry, only the entry.
//
// The authored data files stay parsed from one case to the next, so a case costs little more than the game's start.
#include <charconv>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <signal.h>
#include <sys/resource.h>

#include "driver/arena.h"
#include "driver/on_screen.h"
#include "driver/player.h"
#include "engine/records/data_file.h"
#include "engine/records/xml.h"
#include "engine/render/graphics.h"
#include "engine/render/render_backend.h"
#include "framework/core/core.h"
#include "framework/storage/aes_encryption.h"
#include "framework/storage/serializable_dictionary.h"
#include "framework/storage/serialization_utility.h"
#include "framework/storage/zip_utility.h"
#include "game/currencies/currency.h"
#include "game/developer/developer_tools.h"
#include "game/developer/save_slots.h"
#include "game/player/player_controller.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "modes/arena/arena_event_level.h"
#include "modes/arena/event_game_mode.h"
#include "modes/campaign/campaign_game_mode.h"
#include "modes/campaign/campaign_level.h"
#include "platform/desktop/preferences_file.h"
#include "platform/files.h"
#include "platform/scripted/temporary_folder.h"
#include "playtest.h"
#include "screens/arena/leaderboard_page.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/pick/character_selection_page.h"
#include "ui/shell/ui_controller.h"

namespace fs = std::filesystem;

namespace {

NAMED_ENUM(InputKind, Save = 0, Preferences = 1, Notifications = 2, Snapshot = 3, Remote = 4, Username = 5, Entry = 6,
           Setting = 7, Record = 8, FullDisk = 9, Missing = 10, Slots = 11, Clock = 12);

constexpr int kindCount = 13;
constexpr std::string_view preferencesFile = "preferences.json";
constexpr std::string_view notificationsFile = "notifications.bin";
constexpr std::string_view snapshotFile = "Mutated_Skirmvale.dat";
constexpr std::string_view slotKeySuffix = "_LastSlot";
constexpr int roundsWon = 2; // by the first game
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

    using Table = SerializableDictionary<std::string, std::string>;

    // The table in its order, without the items that the game leaves out; none for one that it cannot read.
    std::optional<Table> ReadInOrder(std::string_view stored) const {
        return SerializationUtility::DeserializeFromBase64<std::optional<Table>>(stored, std::nullopt, compressed,
                                                                                 keystore.Encryption());
    }

    std::optional<std::map<std::string, std::string>> Read(std::string_view stored) const {
        const std::optional<Table> table = ReadInOrder(stored);
        if (!table) return std::nullopt;
        return std::map<std::string, std::string>(table->begin(), table->end());
    }

    std::string Write(const Table& table) const {
        return SerializationUtility::SerializeToBase64(table, compressed, keystore.Encryption());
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

// A measure of what the player has earned, read from the save's records. One that must be kept exactly may not change;
// any other may grow, as a pick or the hours away may add to it, but never fall. One counted from items of a list or a
// dictionary holds their text, as damage anywhere in an item leaves the whole item out.
struct Figure {
    std::int64_t amount = 0;
    bool exact = false;
    std::string items;

    bool operator==(const Figure&) const = default;
};

// By what each measures, such as "the round" or "C_Knight's level". A figure whose record, entry or value cannot be
// read is missing.
using Figures = std::map<std::string, Figure>;

std::optional<std::int64_t> NumberIn(std::string_view text) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return number;
}

void Count(Figures& figures, const std::string& name, std::optional<std::int64_t> amount, bool exact = false,
           std::string items = {}) {
    if (amount) figures[name] = {*amount, exact, std::move(items)};
}

std::string TextOf(const pugi::xml_node& node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

std::optional<std::int64_t> NumberOf(const pugi::xml_node& element) {
    return element ? NumberIn(element.child_value()) : std::nullopt;
}

// The heroes of a run count the stars they stand for, a merge of three being worth as much as the three: a pick adds to
// them and a merge keeps them, so only a lost hero lowers them. A unit that cannot be read counts nothing. The arena's
// heroes are figures of their own, or a run that a damaged record starts anew would count in their place.
void CountHeroes(Figures& figures, const pugi::xml_node& level, std::string_view where = "the field and bench") {
    std::map<std::string, std::int64_t> worth;
    std::map<std::string, std::string> units;
    for (const char* place : {"activeUnits", "benchedUnits"}) {
        for (const pugi::xml_node unit : level.child(place).children("UnitState")) {
            units[unit.child_value("card")] += TextOf(unit);
            const std::optional<std::int64_t> stars = NumberOf(unit.child("starLevel"));
            if (!stars || *stars < 1 || *stars > 3) continue;
            worth[unit.child_value("card")] += *stars == 1 ? 1 : *stars == 2 ? 3 : 9;
        }
    }
    for (const auto& [card, amount] : worth)
        Count(figures, fmt::format("{} on {}", card, where), amount, false, units[card]);
}

// Each card of the collection by itself, so that one damaged entry spares the others. A card that is there twice
// cannot be told apart, and counts nothing.
void CountCards(Figures& figures, const pugi::xml_node& collection) {
    std::map<std::string, int> seen;
    for (const pugi::xml_node item : collection.children("item")) ++seen[item.child("key").child_value("CardID")];
    for (const pugi::xml_node item : collection.children("item")) {
        const std::string card = item.child("key").child_value("CardID");
        const pugi::xml_node data = item.child("value").child("CardCollectionData");
        if (seen[card] != 1 || card != data.attribute("cardID").value()) continue;
        Count(figures, card + "'s level", NumberIn(data.attribute("level").value()), false, TextOf(item));
        Count(figures, card + "'s copies", NumberIn(data.attribute("total").value()), false, TextOf(item));
    }
}

void CountRecord(Figures& figures, const pugi::xml_node& record) {
    const std::string_view type = record.name();
    if (type == "CampaignGameModeState") {
        Count(figures, "the unlocked world", NumberOf(record.child("unlockedWorldIndex")));
        Count(figures, "the unlocked stage", NumberOf(record.child("unlockedStageIndex")));
        Count(figures, "the completed world", NumberOf(record.child("completedWorld")));
        Count(figures, "the run's world", NumberOf(record.child("currentWorldIndex")), true);
        Count(figures, "the run's stage", NumberOf(record.child("currentStageIndex")), true);
    } else if (type == "CampaignLevelState") {
        Count(figures, "the round", NumberOf(record.child("battleRound")));
        Count(figures, "the highest battle", NumberOf(record.child("highestBattle")));
        CountHeroes(figures, record);
    } else if (type == "ArenaEventLevelState") {
        Count(figures, "the arena rating", NumberOf(record.child("currentRating")));
        CountHeroes(figures, record, "the arena's field and bench");
    } else if (type == "GameModeControllerState") {
        const pugi::xml_node state = record.child("runState");
        if (state) Count(figures, "a run under way", std::string_view(state.child_value()) != "Menu");
    } else if (type == "DictionaryOfCardIDCardCollectionData") {
        CountCards(figures, record);
    } else if (type == "CurrencyState") {
        Count(figures, "the coins", NumberOf(record.child("mediumCurrency").child("currentValue")));
        Count(figures, "the gems", NumberOf(record.child("hardCurrency").child("currentValue")));
    } else if (type == "BattlePassState") {
        Count(figures, "the pass's unlocked milestones", NumberOf(record.child("unlockedMilestones")));
        Count(figures, "the pass's completed milestones", NumberOf(record.child("milestonesCompleted")));
        std::optional<std::int64_t> experience = 0;
        std::int64_t claimed = 0;
        for (const pugi::xml_node milestone : record.child("milestones").children("BattlePassMilestone")) {
            const std::optional<std::int64_t> some = NumberOf(milestone.child("currentExperience"));
            experience = some && experience ? std::optional(*experience + std::clamp<std::int64_t>(*some, 0, INT_MAX))
                                            : std::nullopt;
            for (const char* reward : {"freeReward", "premiumReward"}) {
                claimed += std::string_view(milestone.child(reward).child_value("isClaimed")) == "true";
            }
        }
        Count(figures, "the pass's experience", experience);
        Count(figures, "the pass's claimed rewards", claimed);
    } else if (type == "LootboxesState") {
        const auto boxes = record.child("Lootboxes").children();
        Count(figures, "the chests waiting", std::distance(boxes.begin(), boxes.end()));
    }
}

// What a save's table holds of the player's progress, record by record: a record that is not well-formed counts
// nothing.
Figures FiguresOf(const std::map<std::string, std::string>& table) {
    Figures figures;
    for (const auto& [key, value] : table) {
        const std::optional<std::string> text = SerializationUtility::FromStringBase64(value);
        if (!text || !text->starts_with('<')) continue;
        pugi::xml_document record;
        if (!record.load_buffer(text->data(), text->size(), pugi::parse_default, pugi::encoding_utf8)) continue;
        CountRecord(figures, record.document_element());
    }
    return figures;
}

// The run's record without its next roll. The rig's record sets the chance that a roll offers three alike, which is
// drawn again at every roll, a saved one included, and a hit replaces the hand: that roll is the record's to change.
std::map<std::string, std::string> WithoutTheNextRoll(std::map<std::string, std::string> progress) {
    const auto run = progress.find("GameMode_Campaign");
    if (run == progress.end()) return progress;
    const std::optional<std::string> text = SerializationUtility::FromStringBase64(run->second);
    pugi::xml_document record;
    if (!text || !record.load_buffer(text->data(), text->size(), pugi::parse_default, pugi::encoding_utf8)) {
        return progress;
    }
    for (const char* roll : {"selectPawnOptions", "rerollOption"}) {
        while (const pugi::xml_node option = record.document_element().child(roll)) {
            record.document_element().remove_child(option);
        }
    }
    std::ostringstream written;
    record.save(written);
    run->second = written.str();
    return progress;
}

// What `after` lost of the figures in `kept`, such as "the round (2, now 0)", each on a line of its own.
std::string Losses(const Figures& kept, const Figures& after) {
    std::string losses;
    for (const auto& [name, figure] : kept) {
        const auto found = after.find(name);
        if (found == after.end() && !figure.exact && figure.amount <= 0) continue; // nothing there to lose
        if (found == after.end()) {
            losses += fmt::format("\n  {} ({}, now none)", name, figure.amount);
        } else if (figure.exact ? found->second.amount != figure.amount : found->second.amount < figure.amount) {
            losses += fmt::format("\n  {} ({}, now {})", name, figure.amount, found->second.amount);
        }
    }
    return losses;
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

// Lets no file that this process writes grow past a size while it lives: a disk with room for some files and not for
// a larger one. A write past it fails, as on a full disk, rather than ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::size_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before);
        rlimit limit = before;
        limit.rlim_cur = std::min<rlim_t>(bytes, before.rlim_max);
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) throw std::system_error(errno, std::generic_category(), "setrlimit");
        previousHandler = signal(SIGXFSZ, SIG_IGN);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before);
        signal(SIGXFSZ, previousHandler);
    }

private:
    rlimit before{};
    sighandler_t previousHandler = SIG_DFL;
};

// What a played game left behind, to be damaged a copy at a time: a first run under way, a named player in the menu
// with the arena open to them, and a player who has finished the campaign.
struct Corpus {
    TemporaryFolder folder;
    TemporaryFolder named;
    std::optional<SaveCodec> codec;
    std::string preferenceKey;
    std::map<std::string, std::string> remoteDefaults; // by key
    std::map<std::string, std::string> progress;       // the progress records of the first save, by key
    std::vector<std::string> slotKeys;                 // of the first game's save, the current one first
    std::vector<std::string> namedSlotKeys;            // of the named player's
    Figures figures;                                   // of the first game, and of the named player
    Figures namedFigures;
    TemporaryFolder late; // a player who has finished the campaign, and earned more since the last save
    std::vector<std::string> lateSlotKeys;
    std::vector<Figures> lateSlotFigures; // of each slot of the late player's save, in the order of `lateSlotKeys`
    std::set<std::string> recordKeys;     // of the entries of the saves that hold a record's XML
    TemporaryFolder arena;                // the named player on points of their own, the event saved under way
    std::int64_t eventStart = 0;          // of the arena's saved event, in ticks of the clock
    std::int64_t eventEnd = 0;
    double playerPoints = 0;
    std::int64_t savedAt = 0; // the clock of the save
    // The moments at which a clock put right is looked at: three in the event and one after its end, in ticks, and the
    // least and most of the rivals' points that a steady clock gives there.
    std::vector<std::int64_t> lookedAt;
    std::vector<std::pair<double, double>> steadySpread;
};

class MutateCommand : public Command {
public:
    void DescribeOptions(CLI::App& commandLine) override {
        commandLine.add_option("--count", count, "How many damaged inputs")
            ->check(CLI::PositiveNumber)
            ->capture_default_str();
        commandLine.add_option("--first", first, "The number of the first case, to repeat one")
            ->check(CLI::NonNegativeNumber)
            ->capture_default_str();
        commandLine
            .add_option(
                "--kind", kindNames,
                "Only these kinds, separated by commas and taken in turn: save, preferences, notifications, "
                "snapshot, remote, username, entry (one bad entry among good ones), setting (one entry of the "
                "preference file of another type), record (one record of the newest slot unreadable), fulldisk "
                "(both records damaged, and no room to copy them), missing (one top-level entry of the preference "
                "file removed), slots (one record spoilt in the newest slot, the older, both, both in different "
                "records, or the newest where the older lacks it) or clock (the clock moved both ways around a "
                "saved arena event)")
            ->delimiter(',');
    }

    std::string Run(Playtest& playtest) override {
        std::vector<InputKind> kinds;
        for (const std::string& name : kindNames) {
            const std::optional<InputKind> kind = ParseEnum<InputKind>(name, true);
            if (!kind) throw CLI::ValidationError("--kind", "no such kind: " + name);
            kinds.push_back(*kind);
        }
        if (kindNames.empty()) {
            for (int kind = 0; kind < kindCount; ++kind) kinds.push_back(static_cast<InputKind>(kind));
        }
        Records::KeepDataFilesLoaded(true);
        if (!MakeCorpus(playtest)) return fmt::format("inputs=0 {}", playtest.Tally());
        if (std::ranges::find(kinds, InputKind::Clock) != kinds.end() && !MakeArenaCorpus(playtest)) {
            return fmt::format("inputs=0 {}", playtest.Tally());
        }
        const std::initializer_list<const TemporaryFolder*> playedFolders = {&corpus.folder, &corpus.named,
                                                                             &corpus.late};
        for (const TemporaryFolder* played : playedFolders) {
            const PreferencesFile preferences(played->Path());
            for (const std::string& key : corpus.slotKeys) {
                const std::optional<SaveCodec::Table> table = corpus.codec->ReadInOrder(preferences.GetString(key));
                for (const auto& [name, value] : table.value_or(SaveCodec::Table())) {
                    if (IsRecord(value)) corpus.recordKeys.insert(name);
                }
            }
        }
        for (const TemporaryFolder* played : playedFolders) {
            const std::string file = Files::Read(played->Path() / preferencesFile).value_or("");
            const Unloadable unloadable = UnloadableIn(file);
            if (unloadable.wholeFile || !unloadable.slotTexts.empty()) {
                throw std::runtime_error("a save of the played games does not read whole apart from the game");
            }
        }

        const LogListener listener([this](const LogEntry& entry) {
            if (!judging && entry.IsSevere() && entry.message.find(developerWarning) == std::string::npos) Tally(entry);
        });
        const int kindsTaken = static_cast<int>(kinds.size());
        for (int i = first; i < first + count; ++i) {
            RunCase(playtest, kinds[i % kindsTaken], i, i / kindsTaken);
            // A long run shows how far it got, also when a crash ends it.
            if ((i - first + 1) % 500 == 0) {
                fmt::print("cases {} to {} done\n", first, i);
                std::fflush(stdout);
            }
        }
        PrintReported();
        std::string losses;
        for (const auto& [kind, lost] : lostByKind) losses += fmt::format(" {}={}", Lower(EnumName(kind)), lost);
        if (!losses.empty()) fmt::print("Lost, by kind:{}\n", losses);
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
    // who has finished the campaign and earned coins and gems since the save before, and a player past the arena's
    // lessons who has given a name.
    bool MakeCorpus(Playtest& playtest) {
        DriverOptions options = playtest.options;
        options.dataFolder = corpus.folder.Path();
        const bool first = playtest.Attempt("the first game", options, [this](Driver& driver) {
            driver.Launch();
            driver.WaitForGame();
            PlayIntoARun(driver);
            driver.Background(30);
            const SecureStorage& storage = Core::Current().save.secure;
            corpus.codec.emplace(storage);
            corpus.preferenceKey = storage.preferenceKey;
            for (int slot = 0; slot <= storage.backupSlots; ++slot) {
                corpus.slotKeys.push_back(slot == 0 ? storage.preferenceKey
                                                    : fmt::format("{}_{}", storage.preferenceKey, slot));
            }
            for (const auto& file : fs::directory_iterator(App().GetPlatform().AssetsFolder() / "data" / "remote")) {
                corpus.remoteDefaults[file.path().stem().string()] = Files::Read(file.path()).value_or("");
            }
            driver.Restart();
            driver.WaitForGame();
            driver.Wait(1);
            driver.Quit();
            corpus.progress = Progress(corpus.folder.Path());
            corpus.figures = FiguresOf(Table(corpus.folder.Path()));
            corpus.slotKeys = SlotKeys(corpus.folder.Path());
            if (!corpus.figures.contains("a run under way") || corpus.figures.at("a run under way").amount == 0) {
                throw std::runtime_error("the first game saved no run under way");
            }
            if (corpus.progress.empty()) throw std::runtime_error("the first game saved none of its progress");
            if (!fs::exists(corpus.folder.Path() / notificationsFile)) {
                throw std::runtime_error("the first game queued no reminders");
            }
        });
        const TemporaryFolder playing;
        fs::copy(LateGameSave(), playing.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        options.dataFolder = playing.Path();
        const bool late = first && playtest.Attempt("the late player", options, [&](Driver& driver) {
            driver.Launch();
            driver.WaitForGame();
            GameController::Current()->Player().MediumCurrency().Gain(500, "Playtest");
            GameController::Current()->Player().HardCurrency().Gain(5, "Playtest");
            driver.Background();
            // Only the save of the pause: the quit saves again, into the other slot.
            driver.Device().Writer().WaitForAll();
            fs::copy(playing.Path(), corpus.late.Path(),
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
            corpus.lateSlotKeys = SlotKeys(corpus.late.Path());
            const PreferencesFile saved(corpus.late.Path());
            for (const std::string& key : corpus.lateSlotKeys) {
                const std::optional<std::string> xml = corpus.codec->Open(saved.GetString(key));
                corpus.lateSlotFigures.push_back(xml ? FiguresOf(EntriesOf(*xml)) : Figures{});
            }
            if (corpus.lateSlotFigures.size() < 2 || !corpus.lateSlotFigures[1].contains("the coins") ||
                Losses(corpus.lateSlotFigures[0], corpus.lateSlotFigures[1]).empty()) {
                throw std::runtime_error("the late player's older slot holds no readable record of less progress");
            }
        });
        options.dataFolder = corpus.named.Path();
        return late && playtest.Attempt("the named player", options, [this](Driver& driver) {
            driver.Launch();
            EnterArena(driver);
            GameController::Current()->Player().SetUsername("Mutated");
            driver.Background(1);
            driver.Quit();
            if (!Table(corpus.named.Path()).contains("PlayerController")) {
                throw std::runtime_error("the named player saved no name");
            }
            corpus.namedFigures = FiguresOf(Table(corpus.named.Path()));
            corpus.namedSlotKeys = SlotKeys(corpus.named.Path());
        });
    }

    // The named player on 440 points of their own, seen once in the arena so that the event and its rivals are saved
    // as the game left them; then what a steady clock gives at each moment looked at, over several seeds.
    bool MakeArenaCorpus(Playtest& playtest) {
        constexpr double points = 440;
        fs::copy(corpus.named.Path(), corpus.arena.Path(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        {
            PreferencesFile preferences(corpus.arena.Path());
            const std::string key = SlotKey(preferences, corpus.preferenceKey);
            std::optional<std::string> table = corpus.codec->Open(preferences.GetString(key));
            if (!table) throw std::runtime_error("the named player's save cannot be read");
            EditRecord(*table, std::to_string(static_cast<int>(LevelStateId::Event_Slot0)), [](pugi::xml_node event) {
                for (pugi::xml_node contestant : event.child("contestants").children()) {
                    if (std::string_view(contestant.child_value("isPlayer")) == "true")
                        contestant.child("score").text() = points;
                }
            });
            preferences.SetString(key, corpus.codec->Close(*table));
            preferences.Flush();
        }
        DriverOptions options = playtest.options;
        options.dataFolder = corpus.arena.Path();
        std::int64_t saved = 0;
        const bool made = playtest.Attempt("the arena's event", options, [&](Driver& driver) {
            driver.Launch();
            OpenArena(driver);
            const EventSeen seen = SeeEvent();
            corpus.eventStart = seen.start;
            corpus.eventEnd = seen.end;
            corpus.playerPoints = seen.playerPoints;
            driver.Quit();
            saved = driver.Device().Clock().utc;
        });
        if (!made) return false;
        if (corpus.playerPoints != points || corpus.eventEnd <= saved) {
            throw std::runtime_error("the named player's event is not saved under way on the player's points");
        }
        corpus.savedAt = saved;
        const std::int64_t length = corpus.eventEnd - corpus.eventStart;
        corpus.lookedAt = {saved + (corpus.eventEnd - saved) / 4, saved + (corpus.eventEnd - saved) / 2,
                           corpus.eventEnd - length / 10, corpus.eventEnd + 3 * ticksPerHour};
        // Half the steady clocks stop once on the way, as a player opens the game now and then.
        constexpr int seeds = 8;
        for (std::size_t at = 0; at < corpus.lookedAt.size(); ++at) {
            std::pair<double, double> spread{INFINITY, -INFINITY};
            for (int seed = 0; seed < seeds; ++seed) {
                std::vector<ClockStep> path;
                if (seed % 2 == 1) path.push_back({saved + (corpus.lookedAt[at] - saved) / (2 + seed), seed % 3});
                path.push_back({corpus.lookedAt[at], 0});
                const std::optional<EventSeen> seen =
                    FollowClock(playtest, fmt::format("a steady clock, seed {}", seed), 7000 + seed, path);
                if (!seen) return false;
                spread = {std::min(spread.first, seen->rivalPoints), std::max(spread.second, seen->rivalPoints)};
            }
            corpus.steadySpread.push_back(spread);
        }
        return true;
    }

    static constexpr std::int64_t ticksPerHour = 36'000'000'000;

    // An arena event as the game shows it.
    struct EventSeen {
        std::int64_t start = 0;
        std::int64_t end = 0;
        bool over = false; // its end has passed, or it was seen over
        double playerPoints = 0;
        double rivalPoints = 0; // of all of them
    };

    static EventSeen SeeEvent() {
        const ArenaEventLevel& level = GameController::Current()->GameMode().eventGameMode->Level();
        EventSeen seen{level.StartTime().Ticks(), level.EndTime().Ticks(),
                       level.IsCompleted() || ArenaEventLevel::IsSeenOver(level.State())};
        for (const EventMode::Contestant& contestant : level.Contestants())
            (contestant.isPlayer ? seen.playerPoints : seen.rivalPoints) += contestant.score;
        return seen;
    }

    // From the menu, past an offer that the start may show.
    static void OpenArena(Driver& driver) {
        driver.WaitForGame();
        driver.Wait(0.5f);
        const UIPage_OfferScreen& offer = *GameController::Current()->uiController->uiPages->offerScreen;
        if (offer.IsVisible()) {
            driver.Tap(offer.outsideButton->GetNode());
            driver.Wait(1);
        }
        if (OnScreen::CanTap("Events")) driver.Tap("Events");
        driver.Wait(1.5f);
    }

    // A moment the clock is set to, and what the game does then: 0 starts again, 1 goes to the background and back, 2
    // stays on the arena's tab for a second.
    struct ClockStep {
        std::int64_t at;
        int then;
    };

    // The game on a copy of the arena's save, its clock set to each moment of the path in turn. Answers the event as it
    // stands at the last, or none where the game did not get there.
    std::optional<EventSeen> FollowClock(Playtest& playtest, const std::string& label, std::uint64_t seed,
                                         const std::vector<ClockStep>& path) const {
        const TemporaryFolder folder;
        fs::copy(corpus.arena.Path(), folder.Path(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        DriverOptions options = playtest.options;
        options.dataFolder = folder.Path();
        options.seed = seed;
        std::optional<EventSeen> seen;
        const bool ran = playtest.Attempt(label, options, [&](Driver& driver) {
            driver.AllowError("");
            driver.Launch();
            OpenArena(driver);
            for (const auto& [at, then] : path) {
                driver.Device().Clock().utc = at;
                if (then == 0) {
                    driver.Restart();
                    OpenArena(driver);
                } else if (then == 1) {
                    driver.Background();
                } else {
                    driver.Wait(1);
                }
            }
            seen = SeeEvent();
        });
        if (!ran) return std::nullopt;
        return seen;
    }

    // A random path of the clock around the saved event: set back within it, to before its start, past its end, or
    // forward; then put right at one of the moments looked at. It is compared with a steady clock that makes the same
    // moves forward and stays where the path goes back, whose rivals play the same sessions, on a few seeds: the
    // rivals' points may lie outside what those give by no more than the spread of the seeds of a steady clock that
    // goes there at once.
    std::optional<std::string> RunClockCase(Playtest& playtest, Mutator& mutator, std::uint64_t seed,
                                            const std::string& name, std::string& damage) const {
        const std::int64_t start = corpus.eventStart;
        const std::int64_t end = corpus.eventEnd;
        const auto hours = [](std::int64_t ticks) { return static_cast<double>(ticks) / ticksPerHour; };
        const auto someHours = [&](int most) {
            return static_cast<std::int64_t>((1 + mutator.Below(most * 10)) * (ticksPerHour / 10));
        };
        // The clock never passes the moment that it is put right at, but past the event's end: so the rivals have
        // played up to that moment, or to the end, as on a steady clock.
        const std::size_t lookedAt = mutator.Below(static_cast<int>(corpus.lookedAt.size()));
        const std::int64_t putRight = corpus.lookedAt[lookedAt];
        std::vector<ClockStep> path;
        std::int64_t now = corpus.savedAt;
        bool pastTheEnd = putRight >= end;
        static constexpr std::string_view thens[] = {"start again", "background", "wait"};
        for (int steps = 1 + mutator.Below(5); steps > 0; --steps) {
            const int way = mutator.Below(4);
            if (way == 0) {
                now =
                    start + static_cast<std::int64_t>((std::min(putRight, end) - start) * (mutator.Below(100) / 100.0));
            } else if (way == 1) {
                now = start - someHours(96);
            } else if (way == 2) {
                now = end + someHours(48);
            } else {
                now = std::max(now, std::min(now + someHours(30), putRight));
            }
            path.push_back({now, mutator.Below(3)});
            pastTheEnd = pastTheEnd || now >= end;
            damage += fmt::format("{:+.1f} h, {}; ", hours(now - start), thens[path.back().then]);
        }
        path.push_back({putRight, 0});
        damage += fmt::format("put right at {:+.1f} h from the event's start", hours(path.back().at - start));
        std::vector<ClockStep> steadyPath = path;
        for (std::size_t step = 1; step < steadyPath.size(); ++step)
            steadyPath[step].at = std::max(steadyPath[step].at, steadyPath[step - 1].at);
        const std::optional<EventSeen> seen = FollowClock(playtest, fmt::format("{} ({})", name, damage), seed, path);
        if (!seen) return std::nullopt;
        std::optional<EventSeen> steady;
        std::pair<double, double> steadyPoints{INFINITY, -INFINITY};
        constexpr int steadySeeds = 4;
        for (int other = 0; other < steadySeeds; ++other) {
            steady = FollowClock(playtest, fmt::format("{}, its steady clock", name), seed + other, steadyPath);
            if (!steady) return std::nullopt;
            steadyPoints = {std::min(steadyPoints.first, steady->rivalPoints),
                            std::max(steadyPoints.second, steady->rivalPoints)};
        }

        std::string wrong;
        if (seen->start != start || seen->end != end) {
            wrong += fmt::format(
                "\n  the event moved: it runs from {:+.1f} h to {:+.1f} h of its saved start, not {:+.1f} h",
                hours(seen->start - start), hours(seen->end - start), hours(end - start));
        }
        if (seen->over != steady->over) {
            wrong += steady->over ? "\n  the ended event is open again" : "\n  the event is over";
        }
        if (seen->playerPoints != corpus.playerPoints) {
            wrong += fmt::format("\n  the player's points ({}, now {})", corpus.playerPoints, seen->playerPoints);
        }
        const auto [least, most] = corpus.steadySpread[pastTheEnd ? corpus.lookedAt.size() - 1 : lookedAt];
        const double margin = most - least;
        if (seen->rivalPoints < steadyPoints.first - margin || seen->rivalPoints > steadyPoints.second + margin) {
            wrong += fmt::format(
                "\n  the rivals' points ({:.0f}, where the steady clock gives {:.0f} to {:.0f}, give "
                "or take {:.0f})",
                seen->rivalPoints, steadyPoints.first, steadyPoints.second, margin);
        }
        if (wrong.empty()) return std::nullopt;
        return "the clock's path changed the event:" + wrong;
    }

    std::map<std::string, std::string> Table(const fs::path& folder) const {
        const PreferencesFile preferences(folder);
        const std::optional<std::string> xml =
            corpus.codec->Open(preferences.GetString(SlotKey(preferences, corpus.preferenceKey)));
        return xml ? EntriesOf(*xml) : std::map<std::string, std::string>{};
    }

    // The keys of the save's slots, the current one of that folder's first.
    std::vector<std::string> SlotKeys(const fs::path& folder) const {
        std::vector<std::string> keys = corpus.slotKeys;
        const std::string current = SlotKey(PreferencesFile(folder), corpus.preferenceKey);
        std::erase(keys, current);
        keys.insert(keys.begin(), current);
        return keys;
    }

    // What the damaged input still holds of the save: the newest slot that the game can read, as the played game left
    // the slots, of those keys. A slot number that names a slot of the ring with nothing stored in it, as a cleared
    // save leaves it, holds nothing: the game starts anew, whatever the other slots hold. The file is read in a copy,
    // as one that cannot be read is set aside.
    std::map<std::string, std::string> StillHeld(const fs::path& folder,
                                                 const std::vector<std::string>& slotKeys) const {
        const TemporaryFolder copy;
        fs::copy_file(folder / preferencesFile, copy.Path() / preferencesFile);
        const PreferencesFile preferences(copy.Path());
        const std::string numberKey = corpus.preferenceKey + std::string(slotKeySuffix);
        const int number = preferences.GetInt(numberKey);
        const bool isWhole = !preferences.HasKey(numberKey) || number == preferences.GetInt(numberKey, 1);
        if (isWhole && number >= 0 && number < std::ssize(slotKeys) &&
            !preferences.HasKey(SlotKey(preferences, corpus.preferenceKey))) {
            return {};
        }
        for (const std::string& key : slotKeys) {
            std::optional<std::map<std::string, std::string>> table = corpus.codec->Read(preferences.GetString(key));
            if (table && !table->empty()) return std::move(*table);
        }
        return {};
    }

    // The figures of one slot of the save as it stands, or none where that slot cannot be read. The file is read in
    // a copy, as one that cannot be read is set aside.
    std::optional<Figures> SlotFigures(const fs::path& folder, const std::string& key) const {
        const TemporaryFolder copy;
        fs::copy_file(folder / preferencesFile, copy.Path() / preferencesFile);
        const PreferencesFile preferences(copy.Path());
        const std::optional<std::map<std::string, std::string>> table = corpus.codec->Read(preferences.GetString(key));
        if (!table || table->empty()) return std::nullopt;
        return FiguresOf(*table);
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

    // A hero can be picked: the roll is shown, and has stopped spinning.
    static bool CanPick() {
        const GameController& game = *GameController::Current();
        return game.GameMode().RunState() == RunState::ChoosingPawn &&
               game.uiController->uiPages->characterSelection->CanClaimCharacter();
    }

    // Rounds won with heroes picked for real, up to the roll of the next round.
    static void PlayIntoARun(Driver& driver) {
        const auto nextPick = [] {
            return CanPick() &&
                   GameController::Current()->GameMode().campaignGameMode->CampaignLevel().BattleRound() >= roundsWon;
        };
        if (!Player(driver).PlayUntil(nextPick, 20 * 60)) {
            throw Stall(fmt::format("the first game never reached round {}", roundsWon + 1));
        }
    }

    // A run that was under way goes on from its hero pick, which the saved run fills.
    static void PickAHero(Driver& driver) {
        constexpr int longestSpin = 5 * 60; // frames
        for (int frame = 0; frame < longestSpin && !CanPick(); ++frame) {
            if (GameController::Current()->GameMode().RunState() != RunState::ChoosingPawn) return;
            driver.Step();
        }
        if (CanPick() && OnScreen::CanTap("Card 1")) driver.Tap("Card 1");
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

    // One entry of the save made bad among good ones: a card, hero option or enemy by a name or number that names
    // nothing, a skin or the current slot out of range. Answers the figures that the bad entry itself makes, which the
    // game may drop, and whether it lies inside a record, and says what it did in `damage`.
    struct EntryDamage {
        std::vector<std::string> reached;
        bool insideRecord = true;
    };
    EntryDamage DamageEntry(const fs::path& folder, Mutator& mutator, std::string& damage) const {
        static const std::vector<std::string> badCards = {"C_Nobody", "c_knight", "",          "INVALID",
                                                          "42",       "-1",       "2147483647"};
        static const std::vector<std::string> badNumbers = {"-1", "2", "99", "2147483647", "-2147483648"};
        const std::string card = badCards[mutator.Below(static_cast<int>(badCards.size()))];
        const std::string number = badNumbers[mutator.Below(static_cast<int>(badNumbers.size()))];
        PreferencesFile preferences(folder);
        const std::string key = SlotKey(preferences, corpus.preferenceKey);
        const int target = mutator.Below(7);
        static constexpr std::string_view targets[] = {"a hero option",
                                                       "an enemy",
                                                       "a hero on the field",
                                                       "a hero on the bench",
                                                       "a card of the collection",
                                                       "a skin",
                                                       "the current slot"};
        damage = fmt::format("{} made \"{}\"", targets[target], target >= 5 ? number : card);
        if (target == 6) {
            preferences.SetString(corpus.preferenceKey + std::string(slotKeySuffix), number);
            if (mutator.OneIn(2))
                preferences.SetInt(corpus.preferenceKey + std::string(slotKeySuffix), *NumberIn(number));
            preferences.Flush();
            return {.insideRecord = false};
        }
        std::optional<std::string> table = corpus.codec->Open(preferences.GetString(key));
        if (!table) throw std::runtime_error("the first game's save cannot be read");
        // None of an empty list, which changes nothing.
        const auto any = [&](auto range) {
            std::vector<pugi::xml_node> nodes(range.begin(), range.end());
            return nodes.empty() ? pugi::xml_node() : nodes[mutator.Below(static_cast<int>(nodes.size()))];
        };
        std::vector<std::string> reached;
        const auto onTheField = [&](pugi::xml_node unit) {
            unit.child("card").text() = card.c_str();
            reached.push_back(card + " on the field and bench");
        };
        switch (target) {
            case 0: // the roll
                EditRecord(*table, "GameMode_Campaign", [&](pugi::xml_node state) {
                    if (mutator.OneIn(4)) return void(state.child("rerollOption").text() = card.c_str());
                    any(state.child("selectPawnOptions").children("CardID")).text() = card.c_str();
                });
                break;
            case 1: // the enemies, as drawn for the round and as set out on the field
                EditRecord(*table, "GameMode_Campaign", [&](pugi::xml_node state) {
                    any(state.child("enemies").children("EnemyData")).child("id").text() = card.c_str();
                });
                if (mutator.OneIn(2)) {
                    EditRecord(*table, "0", [&](pugi::xml_node level) {
                        any(level.child("enemyUnits").children("UnitState")).child("card").text() = card.c_str();
                    });
                }
                break;
            case 2:
                EditRecord(*table, "0", [&](pugi::xml_node level) {
                    onTheField(any(level.child("activeUnits").children("UnitState")));
                });
                break;
            case 3: // a good hero on the bench beside a bad one
                EditRecord(*table, "0", [&](pugi::xml_node level) {
                    const pugi::xml_node hero = any(level.child("activeUnits").children("UnitState"));
                    pugi::xml_node bench = level.child("benchedUnits");
                    for (const int x : {0, 1}) bench.append_copy(hero).child("xPosition").text() = x;
                    onTheField(bench.last_child());
                });
                break;
            case 4:
                EditRecord(*table, "CardCollection", [&](pugi::xml_node collection) {
                    const pugi::xml_node item = any(collection.children("item"));
                    item.child("key").child("CardID").text() = card.c_str();
                    item.child("value").child("CardCollectionData").attribute("cardID") = card.c_str();
                    reached.push_back(card + "'s level");
                    reached.push_back(card + "'s copies");
                });
                break;
            default:
                EditRecord(*table, "CardCollection", [&](pugi::xml_node collection) {
                    any(collection.children("item"))
                        .child("value")
                        .child("CardCollectionData")
                        .child("skinIndex")
                        .text() = number.c_str();
                });
        }
        preferences.SetString(key, corpus.codec->Close(*table));
        preferences.Flush();
        return {std::move(reached)};
    }

    // The slot number that names the slot of that key.
    int SlotNumberOf(const std::string& key) const {
        return key == corpus.preferenceKey ? 0 : std::stoi(key.substr(corpus.preferenceKey.size() + 1));
    }

    // One top-level entry of the preference file, or one unknown to the game, made a value of another JSON type, or
    // the slot number removed; each in turn, with the newest record in the slot where the game left it and then in the
    // other. Answers which of the late player's slots, in the order of `lateSlotKeys`, holds the newest record still
    // whole.
    std::size_t DamageSetting(const fs::path& folder, int turn, std::string& damage) const {
        static constexpr std::string_view otherValues[] = {
            "null",  "true", "false", "[]",       "{}",     "[0]", R"({"0":0})", "4294967296", "-9223372036854775808",
            "1e300", "1.5",  R"("")", R"("abc")", R"("1")", "7"};
        const fs::path file = folder / preferencesFile;
        nlohmann::json preferences = nlohmann::json::parse(Files::Read(file).value_or(""));
        std::vector<std::string> keys;
        for (const auto& [key, value] : preferences.items()) keys.push_back(key);
        keys.push_back("zz");
        const int variants = static_cast<int>(keys.size() * std::size(otherValues)) + 1;
        const int variant = turn % variants;
        const std::string numberKey = corpus.preferenceKey + std::string(slotKeySuffix);
        const std::string newestKey = PutTheNewestRecord(preferences, (turn + turn / variants) % 2 == 1);
        std::size_t whole = 0;
        if (variant == 0) {
            preferences.erase(numberKey);
            damage = "the slot number removed";
        } else {
            const std::string& key = keys[(variant - 1) % keys.size()];
            const std::string_view value = otherValues[(variant - 1) / keys.size()];
            preferences[key] = nlohmann::json::parse(value);
            damage = fmt::format("{} made {}", key, value);
            if (key == newestKey) whole = 1; // what is not a text holds no record
        }
        damage += fmt::format(", the newest record in slot {}", SlotNumberOf(newestKey));
        Files::Replace(file, preferences.dump(1, '\t'));
        return whole;
    }

    // The late player's records, the newest in the slot where the game left it or swapped with the older one, which the
    // slot number then names. Answers the key of the newest record's slot.
    std::string PutTheNewestRecord(nlohmann::json& preferences, bool swapped) const {
        const std::vector<std::string>& slotKeys = corpus.lateSlotKeys;
        if (swapped) {
            std::swap(preferences[slotKeys[0]], preferences[slotKeys[1]]);
            preferences[corpus.preferenceKey + std::string(slotKeySuffix)] = SlotNumberOf(slotKeys[1]);
        }
        return slotKeys[swapped ? 1 : 0];
    }

    // One top-level entry of the preference file removed, each in turn, with the newest record in the slot where the
    // game left it and then in the other. Answers the figures of the newest record still there.
    Figures RemoveEntry(const fs::path& folder, int turn, std::string& damage) const {
        const fs::path file = folder / preferencesFile;
        nlohmann::json preferences = nlohmann::json::parse(Files::Read(file).value_or(""));
        std::vector<std::string> keys;
        for (const auto& [key, value] : preferences.items()) keys.push_back(key);
        const std::string& removed = keys[turn % keys.size()];
        const std::string newestKey = PutTheNewestRecord(preferences, turn / keys.size() % 2 == 1);
        preferences.erase(removed);
        damage = fmt::format("{} removed, the newest record in slot {}", removed, SlotNumberOf(newestKey));
        Files::Replace(file, preferences.dump(1, '\t'));
        return corpus.lateSlotFigures[removed == newestKey ? 1 : 0];
    }

    // One record of the late player's save spoilt in one way in one place, each in turn. The ways: its stored text no
    // Base64, the text of a record of another kind, or one of its numbers no number. The places: the newest slot only,
    // the older only, both, the newest's and another record of the older, and the newest where the older lacks the
    // record, as the records of a mode are in the first save after it opens. Answers the figures of the newest state of
    // each record still whole, and adds the texts of the slots spoilt to `spoilt`.
    Figures DamagePlacedRecord(const fs::path& folder, Mutator& mutator, int turn, std::string& damage,
                               std::vector<std::pair<std::string, std::string>>& spoilt) const {
        PreferencesFile preferences(folder);
        const std::string& newestKey = corpus.lateSlotKeys[0];
        const std::string& olderKey = corpus.lateSlotKeys[1];
        std::optional<SaveCodec::Table> newest = corpus.codec->ReadInOrder(preferences.GetString(newestKey));
        std::optional<SaveCodec::Table> older = corpus.codec->ReadInOrder(preferences.GetString(olderKey));
        if (!newest || !older) throw std::runtime_error("the late player's save cannot be read");
        std::vector<std::string> records; // that the game reads, of both slots
        for (const auto& [key, value] : *newest) {
            if (corpus.recordKeys.contains(key) && older->Contains(key)) records.push_back(key);
        }
        const std::size_t count = records.size();
        const std::string& record = records[turn % count];
        const int way = static_cast<int>(turn / count % 3);
        const int place = static_cast<int>(turn / count / 3 % 5);
        static constexpr std::string_view places[] = {"in the newest slot", "in the older slot", "in both slots",
                                                      "in the newest slot, and another in the older",
                                                      "in the newest slot, which the older lacks"};
        std::string what;
        if (place != 1) what = SpoilRecord(*newest, record, way, mutator);
        if (place == 1 || place == 2) what = SpoilRecord(*older, record, way, mutator);
        if (place == 3) what += ", and the older " + SpoilRecord(*older, records[(turn + 1) % count], way, mutator);
        if (place == 4) older->Remove(record);
        damage = fmt::format("{} {}", what, places[place]);

        // The newest whole state of each record. Where no slot holds the spoilt record whole beside the rest of its
        // whole, as in both slots, the older lacking it or a mix of the two, what that whole holds may go with it.
        std::map<std::string, std::string> whole(newest->begin(), newest->end());
        if (place == 0 || place == 4) whole = std::map<std::string, std::string>(older->begin(), older->end());
        const std::string part = WholeOf(record);
        if (place >= 2) std::erase_if(whole, [&](const auto& entry) { return WholeOf(entry.first) == part; });
        if (place == 3 && part == record) whole[record] = older->At(record);
        if (place != 1) {
            preferences.SetString(newestKey, corpus.codec->Write(*newest));
            spoilt.emplace_back(newestKey, preferences.GetString(newestKey));
        }
        if (place != 0) {
            preferences.SetString(olderKey, corpus.codec->Write(*older));
            if (place != 4) spoilt.emplace_back(olderKey, preferences.GetString(olderKey));
        }
        preferences.Flush();
        return FiguresOf(whole);
    }

    // The whole that the record of that key is a part of: a run's records, with the lessons, whose new start plays on
    // the run's board; or the arena's; or the record alone.
    static std::string WholeOf(const std::string& key) {
        const std::optional<std::int64_t> level = NumberIn(key);
        constexpr std::int64_t firstEventSlot = 100000;
        if (key == "GameModeController" || key == "GameMode_Campaign" || key == "TutorialController" ||
            (level && *level < firstEventSlot)) {
            return "a run";
        }
        if (key == "GameMode_Event" || key.starts_with("Event_") || level) return "the arena";
        return key;
    }

    // Makes the record of that key unreadable in the table, in one of the ways that `DamagePlacedRecord` lists, and
    // says what it did.
    std::string SpoilRecord(SaveCodec::Table& table, const std::string& key, int way, Mutator& mutator) const {
        std::string& stored = table.At(key);
        const std::string xml = SerializationUtility::FromStringBase64(stored).value_or("");
        pugi::xml_document record;
        const bool isXml = xml.starts_with('<') && record.load_string(xml.c_str());
        if (way == 2 && isXml && !NumbersOf(record.document_element()).empty()) {
            const std::vector<std::pair<pugi::xml_node, pugi::xml_attribute>> numbers =
                NumbersOf(record.document_element());
            auto [element, attribute] = numbers[mutator.Below(static_cast<int>(numbers.size()))];
            const std::string what =
                attribute ? fmt::format("{} of {}", attribute.name(), element.name()) : std::string(element.name());
            attribute ? attribute.set_value("abc") : element.text().set("abc");
            std::ostringstream written;
            record.save(written, "\t", pugi::format_default | pugi::format_no_declaration);
            stored = SerializationUtility::ToStringBase64(written.str());
            return fmt::format("{}'s {} made \"abc\"", key, what);
        }
        if (way == 1 && isXml) {
            // The text of a record of another kind, or of none.
            std::vector<std::pair<std::string, std::string>> others; // their kinds and texts
            for (const auto& [other, text] : table) {
                const std::string otherXml = SerializationUtility::FromStringBase64(text).value_or("");
                pugi::xml_document otherRecord;
                if (corpus.recordKeys.contains(other) && otherRecord.load_string(otherXml.c_str()) &&
                    std::string_view(otherRecord.document_element().name()) != record.document_element().name()) {
                    others.emplace_back(otherRecord.document_element().name(), text);
                }
            }
            if (others.empty() || mutator.OneIn(4)) {
                stored =
                    SerializationUtility::ToStringBase64("<NoRecordOfAnyKind><level>3</level></NoRecordOfAnyKind>");
                return fmt::format("{} made a record of no kind", key);
            }
            const auto& [kind, text] = others[mutator.Below(static_cast<int>(others.size()))];
            stored = text;
            return fmt::format("{} made a record of the kind {}", key, kind);
        }
        stored = "%" + stored;
        return fmt::format("{} made no Base64", key);
    }

    // One record of the newest slot, or one number in it, made unreadable while the older slot is whole: each record
    // in turn, with its stored text no Base64, its XML cut short, or one of its numbers no number.
    void DamageNewestRecord(const fs::path& folder, Mutator& mutator, int turn, std::string& damage) const {
        static const std::vector<std::string> notNumbers = {"abc", "1.5", "99999999999999999999", "-", "0x1F"};
        PreferencesFile preferences(folder);
        const std::string& key = corpus.lateSlotKeys[0];
        std::optional<std::string> table = corpus.codec->Open(preferences.GetString(key));
        if (!table) throw std::runtime_error("the late player's save cannot be read");
        const std::vector<TextSpan> spans = StringsOf(*table);
        std::vector<std::size_t> records; // where their keys are in `spans`, of the records that the game reads
        for (std::size_t i = 0; i + 1 < spans.size(); i += 2) {
            if (!table->substr(spans[i].begin, spans[i].length).starts_with('_')) records.push_back(i);
        }
        const std::size_t at = records[turn % records.size()];
        const std::string name = table->substr(spans[at].begin, spans[at].length);
        const TextSpan value = spans[at + 1];
        const std::string stored = table->substr(value.begin, value.length);
        const std::string xml = SerializationUtility::FromStringBase64(stored).value_or("");
        pugi::xml_document record;
        const bool isXml = xml.starts_with('<') && record.load_string(xml.c_str());
        const std::size_t numbers = isXml ? NumbersOf(record.document_element()).size() : 0;
        const std::size_t way = turn / records.size() % 3;
        if (way == 2 && numbers > 0) {
            const std::size_t which = mutator.Below(static_cast<int>(numbers));
            const std::string& bad = notNumbers[mutator.Below(static_cast<int>(notNumbers.size()))];
            EditRecord(*table, name, [&](pugi::xml_node edited) {
                auto [element, attribute] = NumbersOf(edited)[which];
                if (attribute) {
                    damage = fmt::format("the newest {}'s {} of {} made \"{}\"", name, attribute.name(), element.name(),
                                         bad);
                    attribute = bad.c_str();
                } else {
                    damage = fmt::format("the newest {}'s {} made \"{}\"", name, element.name(), bad);
                    element.text() = bad.c_str();
                }
            });
        } else if (way == 1 && isXml) {
            table->replace(value.begin, value.length,
                           SerializationUtility::ToStringBase64(xml.substr(0, xml.size() / 2)));
            damage = fmt::format("the newest {} cut short", name);
        } else {
            table->replace(value.begin, value.length, "%" + stored);
            damage = fmt::format("the newest {} made no Base64", name);
        }
        preferences.SetString(key, corpus.codec->Close(*table));
        preferences.Flush();
    }

    // The whole numbers of a record, of its elements' texts and their attributes, in the order of the text. An
    // attribute's element comes with it.
    static std::vector<std::pair<pugi::xml_node, pugi::xml_attribute>> NumbersOf(pugi::xml_node element) {
        std::vector<std::pair<pugi::xml_node, pugi::xml_attribute>> numbers;
        for (const pugi::xml_attribute attribute : element.attributes()) {
            if (NumberIn(attribute.value())) numbers.emplace_back(element, attribute);
        }
        const pugi::xml_node text = element.first_child();
        if (text.type() == pugi::node_pcdata && !text.next_sibling() && NumberIn(text.value())) {
            numbers.emplace_back(element, pugi::xml_attribute());
        }
        for (const pugi::xml_node child : element.children()) {
            if (child.type() != pugi::node_element) continue;
            const std::vector<std::pair<pugi::xml_node, pugi::xml_attribute>> inner = NumbersOf(child);
            numbers.insert(numbers.end(), inner.begin(), inner.end());
        }
        return numbers;
    }

    // Both records made unreadable, each grown to several times its size by repeating its text, so that a disk with
    // room for what a new game saves beside one of them has none for a copy of the whole file. Answers the damaged
    // file's text.
    std::string DamageBothRecords(const fs::path& folder, Mutator& mutator) const {
        {
            PreferencesFile preferences(folder);
            for (const std::string& key : corpus.lateSlotKeys) {
                const std::string stored = preferences.GetString(key);
                std::string damaged = stored;
                mutator.MutateBytes(damaged);
                std::string grown = "%" + damaged; // which no Base64 holds
                while (grown.size() < 4 * stored.size() + 16384) grown += damaged;
                preferences.SetString(key, grown);
            }
            preferences.Flush();
        }
        return Files::Read(folder / preferencesFile).value_or("");
    }

    // Whether the records that the game could neither read nor copy are still on the disk as they were: in the
    // preference file, or in a copy of the whole damaged file.
    std::optional<std::string> JudgeKept(const fs::path& folder, const std::string& damaged) const {
        for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
            if (file.path().filename() != preferencesFile && file.is_regular_file() &&
                Files::Read(file.path()) == damaged) {
                return std::nullopt;
            }
        }
        const nlohmann::json before = nlohmann::json::parse(damaged);
        const nlohmann::json after =
            nlohmann::json::parse(Files::Read(folder / preferencesFile).value_or(""), nullptr, false);
        std::string lost;
        for (const std::string& key : corpus.lateSlotKeys) {
            if (!after.is_object() || !after.contains(key) || after[key] != before[key]) lost += " " + key;
        }
        if (lost.empty()) return std::nullopt;
        return "the game wrote over records that it could neither read nor copy, and kept no copy of them:" + lost;
    }

    // What the game must leave in the data folder byte for byte, in the file or in a copy, of a damaged file: the texts
    // of its slots that cannot load whole, or all of it where it is no JSON object.
    struct Unloadable {
        bool wholeFile = false;
        std::vector<std::pair<std::string, std::string>> slotTexts; // by the key that they were stored under
    };

    // Read apart from the game: a slot's text that opens to no table, or holds a record that is no Base64 or no
    // well-formed XML, cannot load whole. Text before a record's element (a byte-order mark, or bytes that damage put
    // there) is none of the record: the game's reader passes over it, as over elements beside the record's, and reads
    // every value of the record.
    Unloadable UnloadableIn(const std::string& file) const {
        const nlohmann::json preferences = nlohmann::json::parse(file, nullptr, false);
        if (!preferences.is_object()) return {.wholeFile = true};
        Unloadable unloadable;
        for (const std::string& key : corpus.slotKeys) {
            const auto slot = preferences.find(key);
            if (slot == preferences.end() || !slot->is_string() || slot->get<std::string>().empty()) continue;
            const std::string& text = slot->get_ref<const std::string&>();
            if (!ReadsWhole(text)) unloadable.slotTexts.emplace_back(key, text);
        }
        return unloadable;
    }

    bool ReadsWhole(const std::string& slotText) const {
        const std::optional<SaveCodec::Table> table = corpus.codec->ReadInOrder(slotText);
        if (!table) return false;
        return std::ranges::all_of(*table, [this](const auto& entry) {
            return !corpus.recordKeys.contains(entry.first) || IsRecord(entry.second);
        });
    }

    static bool IsRecord(const std::string& stored) {
        const std::optional<std::string> xml = SerializationUtility::FromStringBase64(stored);
        pugi::xml_document record;
        return xml && record.load_buffer(xml->data(), xml->size(), pugi::parse_default, pugi::encoding_utf8);
    }

    // Whether the game kept what it could not load, and made no more than one copy of each file.
    static std::optional<std::string> JudgeUnloadableKept(const fs::path& folder, const std::string& damaged,
                                                          const Unloadable& unloadable) {
        std::map<std::string, int> copies; // by the name of the file copied
        std::vector<std::string> others;   // the texts of the folder's files but the preference file
        for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
            if (!file.is_regular_file()) continue;
            const std::string name = file.path().filename().string();
            if (const std::size_t aside = name.find(".unreadable-"); aside != std::string::npos) {
                ++copies[name.substr(0, aside)];
            }
            if (name != preferencesFile) others.push_back(Files::Read(file.path()).value_or(""));
        }
        for (const auto& [name, made] : copies) {
            if (made > 1) return fmt::format("the game made {} copies of the damaged {}", made, name);
        }
        const std::string now = Files::Read(folder / preferencesFile).value_or("");
        if (unloadable.wholeFile) {
            if (now == damaged || std::ranges::find(others, damaged) != others.end()) return std::nullopt;
            return "the game wrote over a preference file that it could not read, and kept no copy of it";
        }
        const nlohmann::json after = nlohmann::json::parse(now, nullptr, false);
        std::string lost;
        for (const auto& [key, text] : unloadable.slotTexts) {
            const std::string escaped = nlohmann::json(text).dump();
            const std::string_view inQuotes = std::string_view(escaped).substr(1, escaped.size() - 2);
            const auto held = [&](const std::string& other) {
                return other.find(text) != std::string::npos || other.find(inQuotes) != std::string::npos;
            };
            bool kept = std::ranges::any_of(others, held);
            if (after.is_object()) {
                for (const auto& [other, value] : after.items()) kept = kept || value == text;
            }
            if (!kept) lost += fmt::format("\n  {}'s text of {} bytes", key, text.size());
        }
        if (lost.empty()) return std::nullopt;
        return "the game wrote over texts of its save that it could not load whole, and kept no copy of them:" + lost;
    }

    // Rewrites the record of that key in the save's table, through its XML.
    static void EditRecord(std::string& table, std::string_view key, const std::function<void(pugi::xml_node)>& edit) {
        const std::vector<TextSpan> spans = StringsOf(table);
        for (std::size_t i = 0; i + 1 < spans.size(); i += 2) {
            if (table.substr(spans[i].begin, spans[i].length) != key) continue;
            const std::string text =
                SerializationUtility::FromStringBase64(table.substr(spans[i + 1].begin, spans[i + 1].length))
                    .value_or("");
            pugi::xml_document record;
            if (!record.load_string(text.c_str())) break;
            edit(record.document_element());
            std::ostringstream written;
            record.save(written, "\t", pugi::format_default | pugi::format_no_declaration);
            table.replace(spans[i + 1].begin, spans[i + 1].length, SerializationUtility::ToStringBase64(written.str()));
            return;
        }
        throw std::runtime_error(fmt::format("the first game's save has no record {}", key));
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

    // A snapshot of this save, damaged in its own text or in the save it holds. Answers the save's table that it holds
    // when only a record of it is damaged; otherwise what a load of it keeps is not known.
    std::optional<std::map<std::string, std::string>> WriteSnapshot(const fs::path& folder, Mutator& mutator) const {
        const PreferencesFile preferences(folder);
        const std::string key = SlotKey(preferences, corpus.preferenceKey);
        SaveSlots::SlotData record;
        record[key] = preferences.GetString(key);
        record.note = "Version: mutated";
        std::string xml = Records::WriteXml(Records::Erase(record));
        const int choice = mutator.Below(3);
        std::optional<std::map<std::string, std::string>> held;
        if (choice == 0) {
            std::optional<std::string> table = corpus.codec->Open(record[key]);
            if (table) DamageRecord(*table, mutator);
            if (table) held = EntriesOf(*table);
            record[key] = table ? corpus.codec->Close(*table) : record[key];
            xml = Records::WriteXml(Records::Erase(record));
        } else if (choice == 1) {
            mutator.MutateXml(xml);
        }
        std::string bytes = ZipUtility::ZipBytes(xml, SerializationUtility::GetMD5asBase64(xml));
        if (choice == 2) mutator.MutateBytes(bytes);
        fs::create_directories(folder / "SaveSlots");
        Files::Replace(folder / "SaveSlots" / snapshotFile, bytes);
        return held;
    }

    // The case's number, and its turn among the cases of its kind.
    void RunCase(Playtest& playtest, InputKind kind, int index, int turn) {
        const std::uint64_t seed = playtest.options.seed * 1000003 + index;
        Mutator mutator(seed);
        if (kind == InputKind::Clock) {
            ++ranByKind[kind];
            const std::string name = fmt::format("clock input, case {}", index);
            std::string path;
            currentLabel = name;
            if (const std::optional<std::string> failure = RunClockCase(playtest, mutator, seed, name, path)) {
                ++lostProgress;
                ++lostByKind[kind];
                fmt::print("FAILED {} ({}): {}\n", name, path, *failure);
            }
            return;
        }
        TemporaryFolder folder;
        // Names are shown only in the menu; a save is damaged in a run as often as in the menu.
        const bool named = kind == InputKind::Username || (kind == InputKind::Save && index % 2 == 1);
        // A part of a save costs most where there is most to lose: a slot's worth of a long game.
        const bool late = kind == InputKind::Setting || kind == InputKind::Record || kind == InputKind::FullDisk ||
                          kind == InputKind::Missing || kind == InputKind::Slots;
        fs::copy(late    ? corpus.late.Path()
                 : named ? corpus.named.Path()
                         : corpus.folder.Path(),
                 folder.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        std::optional<std::pair<std::string, std::string>> remote;
        std::vector<std::string> reached;                           // by a bad entry
        std::optional<std::map<std::string, std::string>> snapshot; // the table a snapshot holds
        std::size_t newestWhole = 0;                                // of the late player's slots
        std::string damaged;                                        // the file, of both records damaged
        std::string damage;
        std::optional<Figures> whole;                            // of the late player's newest state still whole
        std::vector<std::pair<std::string, std::string>> spoilt; // slot texts that cannot load whole, by key
        // Of the slot before the newest, whose whole save the game may load in place of a newest one damaged inside
        // a record.
        std::optional<Figures> older;
        switch (kind) {
            case InputKind::Save:
                DamageSave(folder.Path(), mutator, false);
                break;
            case InputKind::Username:
                DamageSave(folder.Path(), mutator, true);
                break;
            case InputKind::Entry: {
                EntryDamage entry = DamageEntry(folder.Path(), mutator, damage);
                reached = std::move(entry.reached);
                if (entry.insideRecord) {
                    const std::vector<std::string>& keys = named ? corpus.namedSlotKeys : corpus.slotKeys;
                    judging = true;
                    if (keys.size() > 1) older = SlotFigures(folder.Path(), keys[1]);
                    judging = false;
                }
                break;
            }
            case InputKind::Preferences:
                DamagePreferences(folder.Path(), mutator);
                break;
            case InputKind::Notifications:
                DamageNotifications(folder.Path(), mutator);
                break;
            case InputKind::Setting:
                newestWhole = DamageSetting(folder.Path(), turn, damage);
                break;
            case InputKind::Record:
                DamageNewestRecord(folder.Path(), mutator, turn, damage);
                newestWhole = 1;
                break;
            case InputKind::FullDisk:
                damaged = DamageBothRecords(folder.Path(), mutator);
                damage = "both records damaged, no room for their copy";
                break;
            case InputKind::Missing:
                whole = RemoveEntry(folder.Path(), turn, damage);
                break;
            case InputKind::Slots:
                whole = DamagePlacedRecord(folder.Path(), mutator, turn, damage, spoilt);
                break;
            case InputKind::Snapshot:
                snapshot = WriteSnapshot(folder.Path(), mutator);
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
        // The figures that the damage left as they were must be kept, and what it reached may be dropped. A bad entry
        // among good ones leaves every other figure, even one it adds to.
        const Figures& played = named ? corpus.namedFigures : corpus.figures;
        Figures kept;
        // A snapshot's load replaces the save, and only one damaged in a record of its table says what it holds.
        const bool loads = kind == InputKind::Snapshot;
        if (whole) {
            kept = *whole;
        } else if (kind == InputKind::Setting || kind == InputKind::Record) {
            // What the newest slot still whole holds, which an unreadable part of another slot cannot take away.
            kept = corpus.lateSlotFigures[newestWhole];
        } else if (!late) {
            judging = true; // what reading the damaged save logs is no report of the game's
            const std::map<std::string, std::string> held =
                loads ? snapshot.value_or(std::map<std::string, std::string>{})
                      : StillHeld(folder.Path(), named ? corpus.namedSlotKeys : corpus.slotKeys);
            judging = false;
            for (const auto& [name, figure] : FiguresOf(held)) {
                const auto found = played.find(name);
                const bool untouched = found != played.end() && found->second == figure;
                if (kind == InputKind::Entry ? std::ranges::find(reached, name) == reached.end() : untouched)
                    kept.emplace(name, figure);
            }
        }

        // Whatever the game could not load must stay in the data folder.
        judging = true;
        Unloadable unloadable = UnloadableIn(before);
        judging = false;
        for (auto& slot : spoilt) {
            if (std::ranges::find(unloadable.slotTexts, slot) == unloadable.slotTexts.end())
                unloadable.slotTexts.push_back(std::move(slot));
        }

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
        const std::string name = fmt::format("{} input, case {}", Lower(EnumName(kind)), index);
        const std::string label = damage.empty() ? name : fmt::format("{} ({})", name, damage);
        currentLabel = label;
        currentFolder = folder.Path().string();
        std::optional<FileSizeLimit> noRoom;
        if (kind == InputKind::FullDisk) noRoom.emplace(damaged.size() - 1);
        const bool ran = playtest.Attempt(label, options, [&](Driver& driver) {
            driver.AllowError(""); // what the game reports is tallied; only crashes, hangs and stalls fail
            if (remote) driver.Device().RemoteConfig().served[remote->first] = remote->second;
            // A start in four ends before the game saves anything, and the game starts again on the same damage.
            Play(driver, kind, index % 4 == 3);
        });
        noRoom.reset();
        std::optional<std::string> failure;
        if (ran) {
            failure = kind == InputKind::FullDisk ? JudgeKept(folder.Path(), damaged)
                                                  : Judge(folder.Path(), before, kept, remote);
            if (failure && older && !Judge(folder.Path(), before, *older, remote)) failure.reset();
            if (!failure) failure = JudgeUnloadableKept(folder.Path(), before, unloadable);
        }
        if (failure) {
            ++lostProgress;
            ++lostByKind[kind];
            fmt::print("FAILED {}: {}\n", label, *failure);
        }
        if (failure || !ran) Keep(folder.Path(), name);
    }

    // Whatever it was given, the game must have saved a readable game since, which keeps every figure of the progress
    // that the damage did not reach; and a remote record must have left the player's progress as it was.
    std::optional<std::string> Judge(const fs::path& folder, const std::string& before, const Figures& kept,
                                     const std::optional<std::pair<std::string, std::string>>& remote) const {
        if (Files::Read(folder / preferencesFile).value_or("") == before) return "the game never saved";
        const std::map<std::string, std::string> progress = Progress(folder);
        if (progress.empty()) return "the game left no readable save";
        if (const std::string losses = Losses(kept, FiguresOf(Table(folder))); !losses.empty()) {
            return "the game lost progress that the damage had not reached:" + losses;
        }
        const bool drawsTheRoll = remote && remote->first == "rig_settings";
        if (remote && (drawsTheRoll ? WithoutTheNextRoll(progress) != WithoutTheNextRoll(corpus.progress)
                                    : progress != corpus.progress)) {
            return fmt::format("the remote record {} changed the player's progress", remote->first);
        }
        return std::nullopt;
    }

    // The input is read as the game starts, used for half a second and saved again as the game goes to the background.
    static void Play(Driver& driver, InputKind kind, bool killedFirst) {
        driver.Launch();
        driver.WaitForGame();
        if (killedFirst) {
            driver.Kill();
            driver.WaitForGame();
        }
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
        // Each case has a data folder of its own, whose name would make every report of a path a new one.
        std::string message = entry.message;
        for (std::size_t at = 0;
             !currentFolder.empty() && (at = message.find(currentFolder, at)) != std::string::npos;) {
            message.replace(at, currentFolder.size(), "DATA");
        }
        std::string gist = fmt::format("{}: {}", LogTypeName(entry.type), message.substr(0, 120));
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
    std::vector<std::string> kindNames;
    Corpus corpus;
    std::map<InputKind, int> ranByKind;
    std::map<InputKind, int> lostByKind;
    std::map<std::string, int> reported;
    std::map<std::string, std::string> firstSeen;
    std::string currentLabel;
    std::string currentFolder; // of the case that runs
    bool judging = false;
    int lostProgress = 0;
};

const Registered<CommandEntry> mutateCommand(
    {"mutate",
     "Starts the game on damaged saves, preferences, reminders, snapshots, "
     "remote records, names and entries, some on a full disk, and compares the "
     "progress kept",
     MakeCommand<MutateCommand>});

} // namespace
