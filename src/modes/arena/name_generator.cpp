/*
 * Draws display names and keeps a record of those given out. A request draws a name, either a tag
 * from the data file or "Player" with a number, and draws again while the name is in the cache,
 * then stores the result unless the caller declined. The tags and the cache both live in the
 * application's local storage, so each application has its own.
 */
#include "modes/arena/name_generator.h"

#include <algorithm>
#include <deque>

#include "engine/core/application.h"
#include "engine/format/strings.h"
#include "engine/math/random.h"
#include "engine/records/data_file.h"
#include "framework/logging/dev_log.h"

namespace NameGenerator {
namespace {

struct GamerTags {
    std::vector<std::string> tags;

    RECORD(GamerTags, tags);
};

struct Names {
    GamerTags options = LoadDataFile<GamerTags>("modes/gamer_tags.json");
    std::deque<std::string> nameCache;
};

std::string DrawTag() {
    constexpr std::size_t longestName = 15;
    const auto& tags = NameOptions();
    const std::string& tag = tags.at(Random::Range(0, static_cast<int>(tags.size())));
    if (tag.size() > longestName) DevLog::LogWarning("", "Name too long: {0}", tag);
    return tag;
}

std::string DrawName(NameType type) {
    // Any is settled anew for each draw, so a retry may switch from a tag to a numbered player.
    if (type == NameType::Any) type = Random::Range(0, 2) == 0 ? NameType::DefaultPlayer : NameType::RandomTag;
    return type == NameType::RandomTag ? DrawTag() : "Player" + std::to_string(Random::Range(100100, 999900));
}

} // namespace

const std::vector<std::string>& NameOptions() {
    return App().Local<Names>().options.tags;
}

std::string GetRandomPlayerName(NameType fixedNameType, bool preventDuplicate) {
    constexpr int maxAttempts = 100;
    // A value cast from outside the enum ends here, and the error text is not remembered.
    if (fixedNameType < NameType::Any || fixedNameType > NameType::RandomTag) return "Name Error";

    std::string name = DrawName(fixedNameType);
    for (int attempts = 1; attempts < maxAttempts && Contains(name); ++attempts) name = DrawName(fixedNameType);
    if (preventDuplicate) AddToNameCache(name);
    return name;
}

void AddToNameCache(std::string name) {
    auto& cache = App().Local<Names>().nameCache;
    // Testing for equality is enough, because this function alone adds names, one at a time. The
    // oldest name leaves first and may then be given out again.
    if (cache.size() == CACHE_SIZE) cache.pop_front();
    cache.push_back(std::move(name));
}

bool Contains(std::string_view name) {
    return std::ranges::any_of(App().Local<Names>().nameCache,
                               [&](const std::string& known) { return Strings::EqualsIgnoringCase(known, name); });
}

void FlushNameCache() {
    App().Local<Names>().nameCache.clear();
}

} // namespace NameGenerator
