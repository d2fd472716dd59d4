/*
 * Fills the asset registry with looks that are built in code instead of loaded. Each look is a
 * callable that takes a node and hangs child nodes, sprites, particles and animators on it.
 * RegisterTraitLooks stores them under fixed names, so a name here and the one that a setting
 * refers to must agree. The looks that a script has to steer, bloodlust and the thrown shield,
 * also add a component and hand it the parts that it switches or moves.
 */
#include "battle/traits/trait_looks.h"

#include <fmt/format.h>

#include "battle/presentation/character.h"
#include "battle/presentation/effect_parts.h"
#include "battle/traits/attacks/bloodlust_trait.h"
#include "battle/traits/legendary/super_shield_projectile.h"
#include "engine/animation/animation_clip.h"
#include "engine/assets/assets.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace {

constexpr int overTheFigure = 100;

// Brackets about a square, and the trait's icon on the corner that the marker has to itself.
Template MarkerLook(const char* icon, Color color, Vector2 corner) {
    // Captures by value, since the callable outlives this call. Of `icon` only the pointer is
    // copied, so the text behind it has to last as long, as a string literal does.
    return [=](Node& node) {
        Node& brackets = node.AddChild("Brackets");
        EffectParts::SortUnderUnits(brackets);
        brackets.Add<SpriteRenderer>(Sprite("battle/effects/brackets")).color = color;

        Node& badge = node.AddChild("Badge");
        EffectParts::SortOverUnits(badge);
        badge.SetLocalPosition({corner, 0});
        badge.SetLocalScale(0.65f);
        badge.Add<SpriteRenderer>(Sprite(icon));
        // Only the brackets pulse, and the badge keeps still. The scale goes from 1 to 0.88 and
        // back to 1, so the loop closes without a jump. The path must match the child's name
        // above.
        node.Add<Animator>(AnimationClip().Scale("Brackets", {{0, 1}, {0.5f, 0.88f}, {1, 1}}).Loop());
    };
}

// Takes the definition by value, so the order is overwritten on a copy. Returns the node for
// callers that have to switch the aura later.
Node& AddAura(Node& parent, ParticleDefinition part) {
    part.sortingOrder = overTheFigure;
    return AddParticles(parent, std::move(part)).GetNode();
}

void BuildBloodlustLook(Node& node) {
    constexpr Color red = Color::Hex(0xf0444f);
    auto& look = node.Add<BloodlustEffectParticle>();
    AddAura(node, EffectParts::Rising("flame", red, 8, 0.8f, 0.45f));
    // The flame above is not kept, but these two are, so that the component can reach the glow and
    // the bolts on their own.
    look.power2 = AddAura(node, EffectParts::Steady("glow", red.WithAlpha(0.4f), 3.2f));
    look.power3 = AddAura(node, EffectParts::Rising("bolt", red, 6, 1, 0.5f));
}

void BuildStunLook(Node& node) {
    ParticleDefinition stars = EffectParts::Scatter("star", Color::Hex(0xffd95a), 5, 3.5f, 0.6f);
    stars.spin = 240;
    AddAura(node, std::move(stars));
}

void BuildThrownShield(Node& node, int stars) {
    EffectParts::SortOverUnits(node);
    Node& flier = node.AddChild("Flier");
    flier.SetLocalPosition({0, 0.6f, 0});

    auto& shield = node.Add<SuperShieldProjectile>();
    ParticleDefinition trail = EffectParts::Rising("star", Color::Hex(0xbff2ff), 40, 0.5f, 0.45f);
    // In world space the stars stay where they were emitted while the flier moves on, which is
    // what draws a trail.
    trail.space = ParticleSpace::World;
    // The trail hangs on the flier beside the disc, so it neither spins nor scales with the disc,
    // and disabling the disc leaves it be.
    shield.trail = AddParticles(flier, std::move(trail));
    shield.aliveAfterPickUpTime = 0.3f;

    Node& disc = flier.AddChild("Disc");
    disc.SetLocalScale(1.5f);
    disc.Add<SpriteRenderer>(Sprite(fmt::format("heroes/borealis/offhand_{}", stars))).sortingOrder = 1;
    // One full turn every 0.4 seconds. The linear ease and the end at -360, the same angle as 0,
    // hide the seam of the loop.
    shield.animator = disc.Add<Animator>(AnimationClip().Rotate("", {{0, 0}, {0.4f, -360, Ease::Linear}}).Loop());
    shield.gameObjectToDisable = disc;
}

} // namespace

void RegisterTraitLooks() {
    Assets::Register("traits/clone_marker", MarkerLook("icons/traits/clone", Color::Hex(0x3fd0c9), {-0.8f, -0.6f}));
    Assets::Register("traits/shield_marker", MarkerLook("icons/traits/shield", Color::Hex(0x6cb8ff), {0.8f, -0.6f}));
    Assets::Register("traits/teleport_marker", MarkerLook("icons/traits/teleport", Color::Hex(0xa56bff), {0, 0}));
    Assets::Register("traits/bloodlust", BuildBloodlustLook);
    Assets::Register("traits/stun", BuildStunLook);
    // Star levels count from 1 and are part of the name, as in "traits/super_shield_1". The
    // lambdas copy `stars`, as they outlive the loop.
    for (int stars = 1; stars <= Pawn::maxStarLevel; ++stars) {
        Assets::Register(fmt::format("traits/super_shield_{}", stars),
                         [stars](Node& node) { BuildThrownShield(node, stars); });
        Assets::Register(fmt::format("traits/revenant_{}", stars), [stars](Node& node) {
            BuildCharacter(node, "heroes/revenant", stars, {AttackStyle::Stab, 0.35f, 0.7f});
        });
    }
}
