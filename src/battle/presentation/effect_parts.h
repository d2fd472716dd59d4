// The emitters from which the battle's effects are put together. Sprites are named within art/battle/effects.svg, and
// lengths are in world units, of which a square has two.
#pragma once

#include <string>

#include "engine/particles/particle_definition.h"

class Node;
class ParticleSystem;

namespace EffectParts {

// A ring that grows to this width and fades.
ParticleDefinition Wave(Color color, float width, float delay = 0);

// Flies apart once.
ParticleDefinition Scatter(const std::string& sprite, Color color, int count, float speed, float size);

// Keeps rising from a disc.
ParticleDefinition Rising(const std::string& sprite, Color color, float rate, float radius, float size);

// One picture that stays, and breathes.
ParticleDefinition Steady(const std::string& sprite, Color color, float size);

// Sorts the node on its own, over all units or under them.
void SortOverUnits(Node& node);
void SortUnderUnits(Node& node);

// The parts as one system, on a new child.
ParticleSystem& Add(Node& parent, std::vector<ParticleDefinition> parts);

} // namespace EffectParts
