#include "framework/values/hash_helper.h"

#include "engine/format/format.h"
#include "engine/format/utf8.h"
#include "framework/storage/base_save_controller.h"

std::uint64_t HashHelper::GetHashValue(std::string_view text) {
    std::uint64_t value = startValue;
    for (const char16_t unit : Utf8::ToUtf16(text)) value = (value + unit) * 3074457345618258799u;
    return value;
}

HashHelper::HashHelper(std::string_view text)
    : length(static_cast<int>(Utf8::ToUtf16(text).size())), hash(GetHashValue(text)) {}

std::string HashHelper::ToString() const {
    return Format("Length:{0}, Hash:{1}", length, hash);
}

HashFilter::HashFilter(BaseSaveController& save, std::string saveKey)
    : save(save), saveKey(std::move(saveKey)), hashes(save.GetObject<std::set<std::uint64_t>>(this->saveKey)) {}

void HashFilter::Add(std::uint64_t hash) {
    hashes.insert(hash);
    save.SetObject(saveKey, hashes);
}
