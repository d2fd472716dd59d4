/*
 * Turns the entries of the data file into templates from which projectiles are built.
 * RegisterProjectiles stores a builder for each entry, and BuildProjectile later fills a node with
 * the Projectile component, a `Visuals` child and, beneath that, the body and an optional trail.
 */
#include "battle/projectiles/projectile_view.h"

#include "battle/projectiles/projectile.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/particles/particle_system.h"
#include "engine/records/data_file.h"
#include "engine/render/sprite_renderer.h"

namespace {

constexpr float trailLife = 0.25f; // seconds
constexpr int aboveTheUnits = 900;

struct ProjectileLook {
    ProjectileId id = ProjectileId::None;
    Sprite sprite;
    float scale = 1;
    float spin = 0; // degrees a second, anticlockwise
    std::optional<Color> trail;

    RECORD(ProjectileLook, id, sprite, scale, spin, trail);
};

// The particles are left in world space and come with the distance covered, so a projectile that
// has stopped sheds no more of them.
void AddTrail(Node& parent, const Color& color) {
    AddParticles(parent, {.name = "Trail",
                          .sprites = {"worlds/shared/twinkle"},
                          .space = ParticleSpace::World,
                          .looping = true,
                          .rateOverDistance = 2,
                          .shape = {.radius = 0.12f},
                          .lifetime = trailLife,
                          .size = {0.3f, 0.5f},
                          .color = color,
                          .sizeOverLife = AnimationCurve::Linear(0, 1, 1, 0)});
}

void BuildProjectile(Node& node, const ProjectileLook& look) {
    auto& group = node.Add<SortingGroup>();
    group.sortingLayer = SortingLayers::gameplay;
    group.sortingOrder = aboveTheUnits;

    auto& projectile = node.Add<Projectile>();
    projectile.id = look.id;
    projectile.visuals = node.AddChild("Visuals");
    if (look.trail) {
        AddTrail(*projectile.visuals, *look.trail);
        // The projectile lingers for the lifetime of a trail particle, so that the last ones can
        // fade. Without a trail it keeps the default of 0.
        projectile.aliveTimeAfterLanding = trailLife;
    }

    Node& body = projectile.visuals->AddChild("Body");
    body.SetLocalScale(look.scale);
    body.Add<SpriteRenderer>(look.sprite);
    // The clip lasts one second, so its end angle equals the degrees per second: 720 makes two
    // turns a lap.
    if (look.spin != 0) body.Add<Animator>(AnimationClip().Rotate("", {{0, 0}, {1, look.spin, Ease::Linear}}).Loop());
    // Landing hides the body alone; the trail is its sibling and stays visible.
    projectile.disableOnLanding = body;
}

} // namespace

void RegisterProjectiles() {
    for (const ProjectileLook& look : LoadDataFile<std::vector<ProjectileLook>>("battle/projectiles.json")) {
        // The look is captured by copy, because the loaded list is gone once the loop ends.
        Assets::Register(ProjectileTemplateId(look.id), [look](Node& node) { BuildProjectile(node, look); });
    }
}
