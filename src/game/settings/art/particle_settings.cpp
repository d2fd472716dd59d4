/*
 * Loads one curve per reward counter and turns a reward's amount into a particle count by
 * evaluating the matching curve.
 */
#include "game/settings/art/particle_settings.h"

#include <cmath>

#include "engine/records/data_file.h"

ArtSettings::ParticleSettings ArtSettings::ParticleSettings::Authored() {
    return LoadDataFile<ParticleSettings>("art/reward_particles.json");
}

int ArtSettings::ParticleSettings::GetParticleAmount(RewardType type, int amount) const {
    const auto count = [amount](const ScaledCurve& curve) {
        // Rounds up, so any result above zero still shows a particle: 0.2 gives 1, and 3.1 gives
        // 4.
        return static_cast<int>(std::ceil(curve.Evaluate(static_cast<float>(amount))));
    };
    switch (type) {
        case RewardType::Currency_Medium:
            return count(currencyMedium);
        case RewardType::Currency_Hard:
            return count(currencyHard);
        case RewardType::BattlePassExperience:
            return count(battlePassExperience);
        default:
            return 0;
    }
}
