#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/canvas_group.h"
#include "ui/kit/kit.h"
#include "ui/shell/screen_effects.h"
#include "ui/shell/ui_particles.h"

namespace {

constexpr float borderWidth = 260;

AnimationClip Flash() {
    return AnimationClip().Alpha(
        "Edges", {{0, 0}, {0.12f, 1, Ease::Out}, {0.45f, 0.35f}, {0.6f, 1, Ease::Out}, {1.4f, 0, Ease::In}});
}

// In canvas units, as lengths are in those of the emitter's node. Coins, gems and the rest burst from where they were
// won, hang for a moment and are drawn to their counter.
ParticleDefinition FlyTo(Sprite sprite) {
    ParticleDefinition definition;
    definition.name = "Particles";
    definition.sprites = {std::string(sprite.Name())};
    definition.space = ParticleSpace::World;
    definition.playOnAwake = false;
    definition.maxParticles = 60;
    definition.lifetime = {2.2f, 2.8f};
    definition.duration = 2.8f; // the attractor's measure of a particle's age
    definition.speed = {250, 600};
    definition.drag = 4;
    definition.size = {56, 76};
    definition.spin = {-90, 90};
    definition.shape.radius = 30;
    definition.alphaOverLife = AnimationCurve::Polyline({{0, 0}, {0.05f, 1}, {1, 1}});
    return definition;
}

UI_TargetedParticles& AddEmitter(Node& parent, const std::string& name, Sprite sprite) {
    Node& node = AddRect(parent, name, Place::Center({1, 1}));
    auto& emitter = node.Add<UI_TargetedParticles>();
    emitter.particles = Kit::Particles(node, FlyTo(std::move(sprite)));
    auto& seeker = node.Add<ParticleAttractorMove>();
    seeker.particleSystem = emitter.particles;
    seeker.targetDistance = 0.25f;
    seeker.useCurve = true;
    // Slow while they scatter, then quick.
    seeker.movementCurve = AnimationCurve::Polyline({{0, 0}, {0.2f, 0}, {0.45f, 1}, {1, 1.6f}});
    emitter.seeker = seeker;
    emitter.fallbackSpeed = 14;
    return emitter;
}

} // namespace

// Gold light along the top and bottom of the screen, invisible until it flashes.
UI_ScreenBorderEffect& BuildScreenBorderEffect(Node& node) {
    auto& effect = node.Add<UI_ScreenBorderEffect>();
    node.Add<CanvasGroup>().takesPointer = false;
    Node& edges = AddRect(node, "Edges", Place::Fill());
    edges.Add<CanvasGroup>().alpha = 0; // at rest
    const Color glow = Theme::Light(Tone::Gold);
    Kit::Shape(edges, "Top", Place::Top(borderWidth), Shapes::fade, glow);
    Image& bottom =
        Kit::Shape(edges, "Bottom", Place::Bottom(borderWidth).WithPivot(Anchor::center), Shapes::fade, glow);
    bottom.GetNode().SetLocalEulerAngles({0, 0, 180});
    effect.animator = node.Add<Animator>(UiMotion::OnTrigger("3OfAKind", Flash()));
    return effect;
}

UI_Particles& BuildParticles(Node& node) {
    auto& particles = node.Add<UI_Particles>();
    node.Add<CanvasGroup>().takesPointer = false;
    particles.mediumCurrency = AddEmitter(node, "MediumCurrency", Icons::coin);
    particles.hardCurrency = AddEmitter(node, "HardCurrency", Icons::gem);
    particles.battlePassExperience = AddEmitter(node, "BattlePassExperience", Icons::pass);
    particles.eventEnergy = AddEmitter(node, "EventEnergy", Icons::energy);
    return particles;
}
