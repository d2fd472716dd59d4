#include "services/analytics/call_filter.h"

#include "engine/records/json.h"

std::optional<std::string> CallFilter::GetSaveGameData() {
    return ToJson(set);
}

std::set<std::uint64_t> CallFilter::ReadGameData(int, const std::string& data) const {
    return data.empty() ? decltype(set)() : FromJson<decltype(set)>(data);
}

void CallFilter::LoadGameData(int version, const std::string& loadedData) {
    set = ReadGameData(version, loadedData);
}

void CallFilter::RegisterToSavegameHandler(const std::string&) {
    ISaveGameHandler::RegisterToSavegameHandler(KEY_NAME);
}
