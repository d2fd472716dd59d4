// Remembers the special events that have been sent, by their hashes, so that none is sent twice on one install.
#pragma once

#include <cstdint>
#include <set>

#include "engine/core/object.h"
#include "framework/storage/save_game_handler.h"

class CallFilter : public ISaveGameHandler, public Object {
public:
    static constexpr const char* KEY_NAME = "callFilter";

    bool Contains(std::uint64_t hash) const { return set.contains(hash); }
    void Add(std::uint64_t hash) { set.insert(hash); }

    int SaveVersion() const override { return 1; }
    void OnNewGameData() override {}
    std::optional<std::string> GetSaveGameData() override;
    void LoadGameData(int version, const std::string& loadedData) override;
    // Always under KEY_NAME.
    void RegisterToSavegameHandler(const std::string& key) override;

private:
    std::set<std::uint64_t> set;
};

namespace AppsFlyerPlatform {

// The hashes are saved, so the function must never change.
struct HashHelper {
    static std::uint64_t GetHashValue(std::string_view text);

    // Both fields stay 0 for the empty text.
    explicit HashHelper(std::string_view text);

    std::string ToString() const;
    bool operator==(const HashHelper&) const = default;

    int length = 0; // in UTF-16 units
    std::uint64_t hash = 0;
};

} // namespace AppsFlyerPlatform
