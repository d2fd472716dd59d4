/*
 * Draws a number below the sum of the weights and walks the list until the weights have used it
 * up.
 */
#include "framework/extensions/random_extensions.h"

#include <limits>
#include <numeric>

WeightedRandom::WeightedRandom(std::vector<int> weights, std::optional<RandomSource> generator) {
    SetNewWeights(std::move(weights));
    SetNewRandom(generator);
}

void WeightedRandom::SetNewWeights(std::vector<int> newWeights) {
    weights = std::move(newWeights);
    totalValue = std::accumulate(weights.begin(), weights.end(), 0);
}

void WeightedRandom::SetNewRandom(std::optional<RandomSource> generator) {
    random = generator ? *generator : RandomSource(Random::Range(0, std::numeric_limits<int>::max()));
}

int WeightedRandom::Next() {
    // With weights 2, 0 and 3 the draw is 0 to 4. A draw of 2 leaves 0, 0 and then -3, so it picks
    // index 2; a weight of 0 is passed over.
    int left = random.Range(0, totalValue);
    for (int index = 0; index < std::ssize(weights); ++index) {
        left -= weights[index];
        if (left < 0) return index;
    }
    return -1;
}
