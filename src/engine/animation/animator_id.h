// Names a parameter or a state of an animator, by a hash of the name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct AnimatorId {
    int hash = 0; // 0 is the empty name

    constexpr AnimatorId() = default;
    constexpr explicit AnimatorId(int hash) : hash(hash) {}
    constexpr AnimatorId(const char* name) : AnimatorId(std::string_view(name)) {}
    AnimatorId(const std::string& name) : AnimatorId(std::string_view(name)) {}

    // FNV-1a.
    constexpr AnimatorId(std::string_view name) {
        std::uint32_t bits = 2166136261;
        for (const char letter : name) bits = (bits ^ static_cast<unsigned char>(letter)) * 16777619;
        hash = name.empty() ? 0 : static_cast<int>(bits);
    }

    constexpr bool operator==(const AnimatorId&) const = default;
};
