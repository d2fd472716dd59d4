// How strong a rival's team is. Each range runs from the start of a rank's band to its end.
#pragma once

#include "framework/values/min_max.h"
#include "framework/values/percentage.h"
#include "game/cards/card_id.h"

struct EventDifficultySettings {
    struct StarChance {
        Percentage minimum{0};
        Percentage maximum{0};

        RECORD(StarChance, minimum, maximum);

        Percentage GetPercentage(float progress) const;
    };

    MinMaxInt enemiesToPlace;
    StarChance twoStars;
    StarChance threeStars;
    MinMaxInt commonLevel;
    MinMaxInt rareLevel;
    MinMaxInt epicLevel;
    MinMaxInt legendaryLevel;

    RECORD(EventDifficultySettings, enemiesToPlace, twoStars, threeStars, commonLevel, rareLevel, epicLevel,
           legendaryLevel);

    // Below 1 for a rarity that is not to appear.
    int GetEnemyLevel(CardID id, float rankProgress) const;

    // Draws by chance.
    int GetEnemyStars(float rankProgress) const;
};
