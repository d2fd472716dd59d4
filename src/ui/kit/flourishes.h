// Particles for the interface, in canvas units. Pass one to Kit::Particles.
#pragma once

#include "engine/particles/particle_definition.h"
#include "ui/kit/theme.h"

namespace Flourishes {

// Twinkles for ever over an area: something precious.
ParticleDefinition Twinkle(Vector2 area, Tone tone = Tone::Gold);

// These go off when they are activated or played.
ParticleDefinition SparkBurst(Tone tone = Tone::Gold);
ParticleDefinition Confetti();

} // namespace Flourishes

class Node;
class ParticleSystem;

namespace Kit {

// At an offset from the parent's centre, drawn in its place in the page and faded with it.
ParticleSystem& Particles(Node& parent, ParticleDefinition definition, Vector2 offset = {});

} // namespace Kit
