// A 64-bit hash of a text, and a saved set of such hashes.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

class BaseSaveController;

// The one hash of a text in the game. Both length and hash go by the text's UTF-16 units. The hashes are saved (the
// special events already sent), so the function must never change; the empty text hashes to the start value.
struct HashHelper {
    static constexpr std::uint64_t startValue = 3074457345618258791u;

    static std::uint64_t GetHashValue(std::string_view text);

    explicit HashHelper(std::string_view text);

    std::string ToString() const;
    bool operator==(const HashHelper&) const = default;

    int length = 0;
    std::uint64_t hash = startValue;
};

class HashFilter {
public:
    // The store must outlive the filter.
    HashFilter(BaseSaveController& save, std::string saveKey);

    bool Contains(std::uint64_t hash) const { return hashes.contains(hash); }

    // Writes the whole set to the store.
    void Add(std::uint64_t hash);

private:
    BaseSaveController& save;
    std::string saveKey;
    std::set<std::uint64_t> hashes;
};
