#include "services/analytics/call_filter.h"

#include "engine/records/json.h"

std::optional<std::string> CallFilter::GetSaveGameData() {
    return ToJson(set);
}

bool CallFilter::CanReadGameData(int, const std::string& data) const {
    if (!data.empty()) static_cast<void>(FromJson<decltype(set)>(data));
    return true;
}

void CallFilter::LoadGameData(int, const std::string& loadedData) {
    set = loadedData.empty() ? decltype(set)() : FromJson<decltype(set)>(loadedData);
}

void CallFilter::RegisterToSavegameHandler(const std::string&) {
    ISaveGameHandler::RegisterToSavegameHandler(KEY_NAME);
}
