/*
 * Writes burst and colour settings straight into the system's definition, where a gradient takes
 * precedence over the plain colour.
 */
#include "framework/particles/particle_brain.h"

void ParticleBrain::SetupForBursting() {
    system->settings.space = ParticleSpace::World;
    system->settings.playOnAwake = false;
    system->Stop();
}

Gradient ParticleBrain::StartGradient() const {
    const ParticleDefinition& settings = system->settings;
    return settings.randomColor == Gradient() ? Gradient::Through({{0, settings.color}}) : settings.randomColor;
}

void ParticleBrain::SetStartGradient(Gradient gradient) {
    system->settings.color = Color::White();
    system->settings.randomColor = std::move(gradient);
}

void ParticleBrain::SetStartColor(Color color) {
    system->settings.color = color;
    // Without this, StartGradient would go on returning the earlier gradient and ignore the new
    // colour.
    system->settings.randomColor = {};
}
