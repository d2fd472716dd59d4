// Random picks and shuffles. Unless given a generator, they draw from the game's one source.
#pragma once

#include <algorithm>
#include <iterator>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <vector>

#include "engine/math/random.h"

namespace RandomExtensions {

// Throws std::out_of_range when there is nothing to pick.
template <std::ranges::forward_range List>
std::ranges::range_value_t<List> GetRandom(List&& list, int& index, RandomSource& generator = Random::Source()) {
    const auto count = static_cast<int>(std::ranges::distance(list));
    if (count == 0) throw std::out_of_range("Cannot pick from an empty list");
    index = generator.Range(0, count);
    return *std::ranges::next(std::ranges::begin(list), index);
}

template <std::ranges::forward_range List>
std::ranges::range_value_t<List> GetRandom(List&& list, RandomSource& generator = Random::Source()) {
    int index = 0;
    return GetRandom(list, index, generator);
}

// Answers none or 0 when there is nothing to pick.
template <std::ranges::forward_range Items>
std::ranges::range_value_t<Items> GetRandomOrDefault(Items&& items) {
    if (std::ranges::empty(items)) return {};
    return GetRandom(items);
}

// The same in one pass, with a draw for every element after the first.
template <std::ranges::input_range Items>
std::ranges::range_value_t<Items> GetRandom2(Items&& items) {
    std::ranges::range_value_t<Items> chosen{};
    int position = 0;
    for (auto&& item : items) {
        if (position == 0 || Random::Range(0, position + 1) == position) chosen = item;
        ++position;
    }
    return chosen;
}

// Not uniform, and meant to stay so: three elements only ever rotate.
template <std::ranges::random_access_range List>
void Shuffle(List& list, int start, int end) {
    if (start < 0 || end > std::ssize(list)) throw std::out_of_range("Cannot shuffle beyond the list");
    for (int i = end - 1; i > start; --i) {
        int j = Random::Range(start, end);
        while (end > 2 && j == i) j = Random::Range(start, end);
        std::iter_swap(std::begin(list) + i, std::begin(list) + j);
    }
}

template <std::ranges::random_access_range List>
void Shuffle(List& list) {
    Shuffle(list, 0, static_cast<int>(std::ssize(list)));
}

} // namespace RandomExtensions

// Picks indices in proportion to their weights, from a stream of its own.
class WeightedRandom {
public:
    explicit WeightedRandom(std::vector<int> weights, std::optional<RandomSource> generator = {});

    void SetNewWeights(std::vector<int> newWeights);

    // None means a new stream, seeded from the game's.
    void SetNewRandom(std::optional<RandomSource> generator);

    // -1 when all weights are 0.
    int Next();

private:
    RandomSource random;
    std::vector<int> weights;
    int totalValue = 0;
};
