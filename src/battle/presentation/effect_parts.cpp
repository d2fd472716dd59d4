/*
 * Builds particle definitions as plain values from a few parameters and puts them into the scene.
 * A caller gathers the definitions in a vector and hands them to Add, which nests them as children
 * of one definition that is otherwise left at its defaults. Nothing is remembered between calls.
 * Draw order is a separate step, done by putting a sorting group on a node.
 */
#include "battle/presentation/effect_parts.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/node.h"

namespace EffectParts {

namespace {

std::string Art(const std::string& sprite) {
    return "battle/effects/" + sprite;
}

// Over and under differ only in the layer; the order within it is 950 for both.
void Sort(Node& node, int layer) {
    constexpr int overTheLayer = 950;
    auto& group = node.Add<SortingGroup>();
    group.sortingLayer = layer;
    group.sortingOrder = overTheLayer;
}

} // namespace

ParticleDefinition Wave(Color color, float width, float delay) {
    // A ring of width 2 starts at 0.2, measures 1.6 after 0.2 s and reaches 2 at 0.5 s, just as
    // its alpha gets to 0.
    return {.sprites = {Art("ring")},
            .bursts = {{1, delay}},
            .lifetime = 0.5f,
            .size = width,
            .color = color,
            .sizeOverLife = AnimationCurve::Polyline({{0, 0.1f}, {0.4f, 0.8f}, {1, 1}}),
            .alphaOverLife = AnimationCurve::Polyline({{0.4f, 1}, {1, 0}})};
}

ParticleDefinition Scatter(const std::string& sprite, Color color, int count, float speed, float size) {
    return {.sprites = {Art(sprite)},
            .bursts = {{count}},
            .shape = {.radius = 0.3f},
            .lifetime = {0.55f, 0.85f},
            .speed = {speed / 2, speed},
            .size = {size * 0.7f, size},
            .rotation = {-20, 20},
            .color = color,
            .gravity = -1.5f,
            .drag = 4,
            .sizeOverLife = AnimationCurve::Polyline({{0.6f, 1}, {1, 0}})};
}

ParticleDefinition Rising(const std::string& sprite, Color color, float rate, float radius, float size) {
    // With lifetimes of 0.5 to 0.8 s, a rate of 10 keeps about six or seven particles alive.
    return {.sprites = {Art(sprite)},
            .looping = true,
            .rate = rate,
            .shape = {.radius = radius},
            .lifetime = {0.5f, 0.8f},
            .size = {size * 0.6f, size},
            .color = color,
            .gravity = -4,
            .sizeOverLife = AnimationCurve::Polyline({{0, 0.3f}, {0.25f, 1}, {1, 0}})};
}

// A burst every 0.5 s with a lifetime of 1 s keeps two pictures alive at once. When the older is
// 0.75 s old and the younger 0.25 s, both stand at about 0.83 alpha, so the light never drops out
// between them. Prewarming skips the first fade from nothing.
ParticleDefinition Steady(const std::string& sprite, Color color, float size) {
    // Each picture fades in as the one before fades out.
    return {.sprites = {Art(sprite)},
            .looping = true,
            .prewarm = true,
            .duration = 0.5f,
            .bursts = {{1}},
            .lifetime = 1,
            .size = size,
            .color = color,
            .sizeOverLife = AnimationCurve::Linear(0, 0.97f, 1, 1.03f),
            .alphaOverLife = AnimationCurve::Polyline({{0, 0}, {0.3f, 1}, {0.7f, 1}, {1, 0}})};
}

void SortOverUnits(Node& node) {
    Sort(node, SortingLayers::gameplay);
}

void SortUnderUnits(Node& node) {
    Sort(node, SortingLayers::squares);
}

ParticleSystem& Add(Node& parent, std::vector<ParticleDefinition> parts) {
    return AddParticles(parent, {.children = std::move(parts)});
}

} // namespace EffectParts
