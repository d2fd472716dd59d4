/*
 * Converts the handlers' entries to and from two JSON layouts. Writing first collects a wrapper
 * from each handler, while reading runs through one guarded helper that turns an exception into a
 * log entry and an empty result. The layout of nested texts is read in two steps, so that one bad
 * text costs only its own entry.
 */
#include "framework/storage/json_storage.h"

#include "engine/records/json.h"
#include "framework/logging/dev_log.h"

namespace JSONStorage {

namespace {

constexpr std::string_view logCategory = "SaveGame";

template <class Value>
std::optional<Value> ReadSafely(std::string_view json) {
    std::optional<Value> value;
    if (!SafeJSONExecute([&] { ReadJson(json, value); })) return std::nullopt;
    return value;
}

SaveEntries Collect(const Handlers& handlers) {
    SaveEntries entries;
    // Asks each handler for its current state. The pointers are dereferenced unchecked, so none
    // may be null.
    for (const auto& [key, handler] : handlers) entries.Add(key, SaveDataWrapper::Of(*handler));
    return entries;
}

} // namespace

std::string SerializeStringDictionary(const Handlers& handlers) {
    Texts texts;
    // Each wrapper is encoded by itself and then once more as a string, so its quotes are escaped
    // in the outer JSON.
    for (const auto& [key, wrapper] : Collect(handlers)) texts.Add(key, ToJson(wrapper));
    return ToJson(texts);
}

std::optional<Texts> DeserializeStringDictionary(std::string_view json) {
    return ReadSafely<Texts>(json);
}

SaveEntries ConvertToWrapperDictionary(const Texts& texts) {
    SaveEntries entries;
    for (const auto& [key, text] : texts) {
        if (auto wrapper = ReadSafely<SaveDataWrapper>(text)) entries.Add(key, std::move(*wrapper));
    }
    return entries;
}

std::string SerializeWrapperDictionary(const Handlers& handlers) {
    return ToJson(Collect(handlers));
}

std::optional<SaveEntries> DeserializeWrapperDictionary(std::string_view json) {
    return ReadSafely<SaveEntries>(json);
}

// Whatever is thrown that is neither a JsonSyntaxError nor a std::exception passes through to the
// caller.
bool SafeJSONExecute(const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const JsonSyntaxError& error) {
        DevLog::LogError(logCategory, "JSON reader exception:\n{0}", error.what());
    } catch (const std::exception& error) {
        DevLog::LogError(logCategory, "Exception:\n{0}", error.what());
    }
    return false;
}

} // namespace JSONStorage
