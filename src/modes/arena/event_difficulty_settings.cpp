/*
 * Turns progress through a rank's band into an enemy's level and stars. Levels follow the card's
 * rarity, while stars are drawn at random from chances that change with progress.
 */
#include "modes/arena/event_difficulty_settings.h"

#include <algorithm>
#include <stdexcept>

#include "engine/format/format.h"

Percentage EventDifficultySettings::StarChance::GetPercentage(float progress) const {
    const MinMaxFloat percents{static_cast<float>(minimum.Percent()), static_cast<float>(maximum.Percent())};
    return Percentage(Math::RoundToInt(percents.Lerp(std::clamp(progress, 0.0f, 1.0f))));
}

int EventDifficultySettings::GetEnemyLevel(CardID id, float rankProgress) const {
    switch (Card::GetRarity(id)) {
        case Card::Rarity::Common:
            return commonLevel.Lerp(rankProgress);
        case Card::Rarity::Rare:
            return rareLevel.Lerp(rankProgress);
        case Card::Rarity::Epic:
            return epicLevel.Lerp(rankProgress);
        case Card::Rarity::Legendary:
            return legendaryLevel.Lerp(rankProgress);
        default:
            throw std::out_of_range(Format("{0} has no rarity", id));
    }
}

// Three stars take their chance first, two stars share what is left, and one star has the rest.
int EventDifficultySettings::GetEnemyStars(float rankProgress) const {
    const float three = threeStars.GetPercentage(rankProgress).chance;
    // With chances of 30 percent for three stars and 80 for two, two stars are cut to 70 and
    // nothing is left for one.
    const float belowThree = std::max(1 - three, 0.0f);
    const float two = std::min(twoStars.GetPercentage(rankProgress).chance, belowThree);
    const float one = belowThree - two;

    const float draw = Random::Value();
    if (draw <= one) return 1;
    if (draw <= one + two) return 2;
    // The shares add up to 1 apart from rounding; a draw just above the sum gives one star.
    return draw <= one + two + three ? 3 : 1;
}
