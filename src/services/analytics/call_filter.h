// Remembers the special events that have been sent, by their hashes, so that none is sent twice on one install.
#pragma once

#include <cstdint>
#include <set>

#include "engine/core/object.h"
#include "framework/storage/save_game_handler.h"
#include "framework/values/hash_helper.h"

class CallFilter : public SaveGameHandler<std::set<std::uint64_t>>, public Object {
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
    std::set<std::uint64_t> ReadGameData(int version, const std::string& data) const override;

    std::set<std::uint64_t> set;
};

namespace AppsFlyerPlatform {

// The adapter hashes its events with the game's one hash.
using HashHelper = ::HashHelper;

} // namespace AppsFlyerPlatform
