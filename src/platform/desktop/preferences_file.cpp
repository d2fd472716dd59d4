#include "platform/desktop/preferences_file.h"

#include <cfloat>
#include <climits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/desktop/json_file.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr const char* fileName = "preferences.json";

std::optional<PreferenceStore::Value> ToValue(const json& member) {
    if (member.is_string()) return member.get<std::string>();
    if (!member.is_number()) return std::nullopt;

    const double number = member.get<double>();
    if (member.is_number_integer() && number >= INT_MIN && number <= INT_MAX) return static_cast<int>(number);
    if (member.is_number_float() && std::abs(number) <= FLT_MAX) return static_cast<float>(number);
    return std::nullopt;
}

// An entry of a type that no preference has is left out alone, so that one bad entry costs no other.
std::optional<PreferencesFile::Contents> Parse(const std::string& text) {
    const json object = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!object.is_object()) return std::nullopt;

    PreferencesFile::Contents read;
    for (const auto& [key, member] : object.items()) {
        if (std::optional<PreferenceStore::Value> value = ToValue(member)) {
            read.table.emplace(key, std::move(*value));
            continue;
        }
        read.leftOut.insert(key);
        // A list or an object is named by its type alone, as it can nest deeper than a dump can go.
        const std::string held = member.is_structured() ? fmt::format("an {}", member.type_name()) : member.dump();
        read.problems.push_back(
            fmt::format("The preference \"{:.60}\" holds {}, which no preference can, and is left out", key, held));
    }
    return read;
}

// JSON has no infinity or NaN, and the null written for them would make the whole file unreadable.
json ToMember(float number) {
    return std::isnan(number) ? 0.0f : std::clamp(number, -FLT_MAX, FLT_MAX);
}

json ToMember(const auto& value) {
    return value;
}

PreferencesFile::Contents Load(const fs::path& file, FileWriter& writer) {
    writer.Wait(file);
    const Files::Reading stored = Files::ReadWhole(file);
    if (stored.IsMissing()) return {};
    if (!stored.content) throw SaveUnreadable(stored.error, "cannot read the save " + file.string());
    if (auto read = Parse(*stored.content)) return std::move(*read);
    PreferencesFile::Contents read;
    read.problems.push_back(
        fmt::format("The preferences could not be read, and were set aside as {}", Files::SetAside(file).string()));
    return read;
}

} // namespace

PreferencesFile::PreferencesFile(const fs::path& dataFolder, FileWriter& writer)
    : PreferenceStore(Load(dataFolder / fileName, writer)), writer(writer), file(dataFolder / fileName) {}

PreferencesFile::PreferencesFile(const fs::path& dataFolder)
    : PreferencesFile(dataFolder, std::make_unique<FileWriter>()) {}

PreferencesFile::PreferencesFile(const fs::path& dataFolder, std::unique_ptr<FileWriter> own)
    : PreferenceStore(Load(dataFolder / fileName, *own)),
      ownWriter(std::move(own)),
      writer(*ownWriter),
      file(dataFolder / fileName) {}

std::optional<fs::path> PreferencesFile::CopyAside() const {
    // A write handed over before this call is on the disk first, so the copy is of the file as the game left it.
    writer.Wait(file);
    if (!fs::exists(file)) return std::nullopt;
    return Files::CopyAside(
        file, [this](const fs::path& copy, std::string_view content) { writer.ReplaceNow(copy, content); });
}

void PreferencesFile::Store(const Table& table) {
    json object = json::object();
    for (const auto& [key, value] : table) {
        object[key] = std::visit([](const auto& held) { return ToMember(held); }, value);
    }
    writer.Replace(file, JsonFile::Text(object));
}

std::optional<std::string> PreferencesFile::TakeFailure() {
    return writer.TakeFailure(file);
}
