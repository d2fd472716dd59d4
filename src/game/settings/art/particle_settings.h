// How many particles fly to a counter for a reward of some amount.
#pragma once

#include "economy/rewards/reward_type.h"
#include "framework/math/curves.h"
#include "game/settings/art_settings.h"

struct ArtSettings::ParticleSettings {
    ScaledCurve currencyMedium{1, 10000, 250};
    ScaledCurve currencyHard{1, 10000, 250};
    ScaledCurve battlePassExperience{1, 10000, 250};

    RECORD(ParticleSettings, currencyMedium, currencyHard, battlePassExperience);

    static ParticleSettings Authored();

    // 0 for a reward that has no counter.
    int GetParticleAmount(RewardType type, int amount) const;
};
