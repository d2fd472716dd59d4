/*
 * Describes the interface's particle effects as data and puts them into a page. The definitions do
 * nothing by themselves: Kit::Particles adds a socket node under the parent and creates the system
 * inside it.
 */
#include "ui/kit/flourishes.h"

#include "engine/particles/particle_system.h"
#include "engine/ui/embedded_renderers.h"
#include "ui/kit/basics.h"

namespace {

Gradient WhiteTo(Tone tone) {
    return Gradient::Through({{0, Theme::white}, {1, Theme::Light(tone)}});
}

// Full size for the first 70% of a particle's life, then a straight run down to nothing. One that
// lives 2 s starts to shrink at 1.4 s and is half its size at 1.7 s.
AnimationCurve ShrinkAtTheEnd() {
    return AnimationCurve::Polyline({{0, 1}, {0.7f, 1}, {1, 0}});
}

} // namespace

// The rate grows with the area but never drops below 3: 500 by 400 gives 8, while 300 by 200 would
// give 2.4 and is raised to 3.
ParticleDefinition Flourishes::Twinkle(Vector2 area, Tone tone) {
    return {.name = "Twinkle",
            .sprites = {Shapes::sparkle.name},
            .looping = true,
            .prewarm = true,
            .rate = std::max(3.0f, area.x * area.y / 25000),
            .shape = {.kind = ParticleShape::Kind::Box, .scale = {area, 1}},
            .lifetime = {0.7f, 1.3f},
            .speed = {0, 20},
            .size = {30, 70},
            .randomColor = WhiteTo(tone),
            .sizeOverLife = AnimationCurve::Polyline({{0, 0}, {0.35f, 1}, {1, 0}})};
}

ParticleDefinition Flourishes::SparkBurst(Tone tone) {
    return {.name = "Sparks",
            .sprites = {Shapes::sparkle.name},
            .bursts = {{18}},
            .shape = {.radius = 40},
            .lifetime = {0.4f, 0.7f},
            .speed = {500, 1300},
            .size = {36, 84},
            .spin = {-200, 200},
            .randomColor = WhiteTo(tone),
            .drag = 5,
            .sizeOverLife = ShrinkAtTheEnd()};
}

// Drag soon brakes the fast launch, after which gravity and sway shape the fall.
ParticleDefinition Flourishes::Confetti() {
    return {.name = "Confetti",
            .sprites = {"ui/shapes/confetti"},
            .bursts = {{80}},
            .shape = {.radius = 60, .spread = 110},
            .lifetime = {1.8f, 2.8f},
            .speed = {700, 2600},
            .size = {24, 40},
            .rotation = {0, 360},
            .spin = {-420, 420},
            .randomColor = Gradient::Through({{0, Theme::Light(Tone::Red)},
                                              {0.25f, Theme::Light(Tone::Gold)},
                                              {0.5f, Theme::Light(Tone::Green)},
                                              {0.75f, Theme::Light(Tone::Blue)},
                                              {1, Theme::Light(Tone::Violet)}}),
            .gravity = 1300,
            .drag = 2.6f,
            .sway = 24,
            .sizeOverLife = ShrinkAtTheEnd()};
}

ParticleSystem& Kit::Particles(Node& parent, ParticleDefinition definition, Vector2 offset) {
    // The socket has no size of its own and is left out of the parent's layout, so a row or column
    // neither moves it nor makes room for it.
    Node& socket = AddRect<EmbeddedRenderers>(parent, "Particles", Place::Center({}, offset)).GetNode();
    return AddParticles(Unmanaged(socket), std::move(definition));
}
