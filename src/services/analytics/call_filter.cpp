#include "services/analytics/call_filter.h"

#include "engine/format/format.h"
#include "engine/format/utf8.h"
#include "engine/records/json.h"

std::optional<std::string> CallFilter::GetSaveGameData() {
    return ToJson(set);
}

void CallFilter::LoadGameData(int, const std::string& loadedData) {
    set = loadedData.empty() ? decltype(set)() : FromJson<decltype(set)>(loadedData);
}

void CallFilter::RegisterToSavegameHandler(const std::string&) {
    ISaveGameHandler::RegisterToSavegameHandler(KEY_NAME);
}

namespace AppsFlyerPlatform {

std::uint64_t HashHelper::GetHashValue(std::string_view text) {
    std::uint64_t value = 3074457345618258791u;
    for (const char16_t unit : Utf8::ToUtf16(text)) value = (value + unit) * 3074457345618258799u;
    return value;
}

HashHelper::HashHelper(std::string_view text)
    : length(static_cast<int>(Utf8::ToUtf16(text).size())), hash(text.empty() ? 0 : GetHashValue(text)) {}

std::string HashHelper::ToString() const {
    return Format("Length:{0}, Hash:{1}", length, hash);
}

} // namespace AppsFlyerPlatform
