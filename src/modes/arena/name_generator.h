// Names for simulated players. It remembers the last thousand that it gave out, for one run of the application.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace NameGenerator {

enum class NameType { Any = 0, DefaultPlayer = 1, RandomTag = 2 };

inline constexpr std::size_t CACHE_SIZE = 1000;

const std::vector<std::string>& NameOptions();

// Avoids remembered names, but takes the hundredth draw whatever it is.
std::string GetRandomPlayerName(NameType fixedNameType = NameType::Any, bool preventDuplicate = true);

void AddToNameCache(std::string name);
bool Contains(std::string_view name); // ignoring case
void FlushNameCache();

} // namespace NameGenerator
