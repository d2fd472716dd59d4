/*
 * Deals templates by moving a cursor through a vector, and reorders the vector once the cursor has
 * reached its end. Whatever changes the order also puts the cursor back to 0.
 */
#include "framework/spawning/chunk_deck.h"

#include "engine/math/random.h"
#include "framework/extensions/random_extensions.h"
#include "framework/logging/dev_log.h"

void ChunkDeck::Shuffle(const std::vector<std::string>& namesInUse) {
    const auto isFresh = [&](const ChunkTemplate& chunk) { return std::ranges::count(namesInUse, chunk.name) == 0; };
    const int count = static_cast<int>(templates.size());
    // The partition returns the group in use, which lies at the back. With 5 templates and 2 of
    // them in use, `fresh` is 3, and each group is then shuffled on its own so that they do not
    // mix.
    const int fresh = count - static_cast<int>(std::ranges::stable_partition(templates, isFresh).size());
    RandomExtensions::Shuffle(templates, fresh, count);
    RandomExtensions::Shuffle(templates, 0, fresh);
    next = 0;
}

ChunkTemplate ChunkDeck::Draw() {
    // An empty deck must not get into Reshuffle, which reads back(); it goes on to at(), which
    // throws std::out_of_range.
    if (next == templates.size() && next > 0) Reshuffle();
    return templates.at(next++);
}

void ChunkDeck::Replace(std::vector<ChunkTemplate> replacement) {
    if (replacement.empty()) {
        DevLog::LogError("", "A deck of chunks cannot be replaced by an empty one");
        return;
    }
    if (replacement.size() == 1) DevLog::LogWarning("", "The new deck repeats its only chunk");

    const std::vector<ChunkTemplate> old = std::exchange(templates, std::move(replacement));
    const auto repeats = [&old](const ChunkTemplate& chunk) { return !old.empty() && chunk.name == old.back().name; };
    next = 0;
    // Without this exit the loop below would never end when every new template bears the name to
    // be avoided.
    if (std::ranges::all_of(templates, repeats)) return;
    do {
        RandomExtensions::Shuffle(templates);
    } while (repeats(templates.front()));
}

void ChunkDeck::Reshuffle() {
    const std::string last = templates.back().name;
    const int count = static_cast<int>(templates.size());
    RandomExtensions::Shuffle(templates);
    // The range starts at 1 so that the front never swaps with itself. A deck of one has nothing
    // to swap with and repeats.
    if (count > 1 && templates.front().name == last) std::swap(templates.front(), templates[Random::Range(1, count)]);
    next = 0;
}
