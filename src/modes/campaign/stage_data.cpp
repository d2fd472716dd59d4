/*
 * Holds the stage rules for lowering the final power, copying a stage and reading its grunt
 * counts.
 */
#include "modes/campaign/stage_data.h"

float DynamicDifficultyData::LoweredFinalPower(int adjustment) const {
    const auto lowest = static_cast<float>(finalPower.min);
    auto power = static_cast<float>(finalPower.max);
    for (int step = 0; step < adjustment; ++step) {
        // Each step shrinks the result of the one before: 500 at 5% becomes 475, then 451.25.
        power *= DynamicVariation();
        if (power <= lowest) return lowest;
    }
    return power;
}

void StageData::CopyFrom(const StageData& other) {
    *this = other;
    // Drops entries beyond the grunt rounds; a negative number of grunt battles empties the list.
    if (std::ssize(gruntsPerBattle) > gruntBattles) gruntsPerBattle.resize(std::max(gruntBattles, 0));
    difficultyData.dynamicVariation = Percentage(other.difficultyData.dynamicVariation.Percent());
}

int StageData::GruntsIn(int round) const {
    return round >= 0 && round < std::ssize(gruntsPerBattle) ? gruntsPerBattle[round] : 0;
}
