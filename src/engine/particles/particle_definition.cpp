/*
 * Turns stored numbers into ranges and checks a definition's times, throwing std::invalid_argument
 * for what it rejects.
 */
#include "engine/particles/particle_definition.h"

#include <stdexcept>

// A single number becomes both ends: [3] gives 3 to 3.
void ParticleRange::FromStored(std::vector<float> stored) {
    if (stored.empty() || stored.size() > 2) throw std::invalid_argument("a range has one or two numbers");
    *this = {stored.front(), stored.back()};
}

void ParticleDefinition::AfterRead() {
    if (duration <= 0) throw std::invalid_argument("the duration must be above 0");
    // Tests the smaller end, since a range may be reversed.
    if (std::min(lifetime.min, lifetime.max) <= 0) throw std::invalid_argument("the lifetime must be above 0");
    for (const ParticleBurst& burst : bursts) {
        if (burst.time < 0 || burst.time >= duration) throw std::invalid_argument("a burst lies outside the duration");
    }
}
