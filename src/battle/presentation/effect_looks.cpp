// What each kind of effect looks like.
#include <tuple>

#include "battle/presentation/effect_controller.h"
#include "battle/presentation/effect_parts.h"
#include "battle/presentation/enemy_glow.h"
#include "battle/presentation/particle_pools.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/embedded_renderers.h"
#include "engine/ui/rect_transform.h"
#include "game/root/game_controller.h"

namespace {

ComplexBurstParticle& BuildEffect(Node& node, const std::vector<ParticleDefinition>& parts) {
    auto& effect = node.Add<ComplexBurstParticle>();
    // The system that Add returns is the one that ComplexBurstParticle plays, stops and sets the
    // speed of.
    effect.mainParticleSystem = EffectParts::Add(node, parts);
    return effect;
}

// The parts are captured by value, because the template runs later, whenever the pool needs
// another instance. The effect keeps the default lifetime and so goes back to the pool after 1
// second of battle time, whatever its particles are still doing.
Template BurstOf(std::vector<ParticleDefinition> parts) {
    return [parts](Node& node) {
        EffectParts::SortOverUnits(node);
        BuildEffect(node, parts);
    };
}

// Stays with its target until it is deactivated.
Template LastingOf(std::vector<ParticleDefinition> parts, void (*sort)(Node&) = EffectParts::SortOverUnits) {
    // The sort function is a plain pointer, so it can be passed by name and captured safely beyond
    // this call.
    return [parts, sort](Node& node) {
        sort(node);
        ComplexBurstParticle& effect = BuildEffect(node, parts);
        // Switches off the countdown. What remains to end the effect is its handle or the loss of
        // its target, so whoever starts one on a living target must keep the handle.
        effect.useLifeTime = false;
        effect.followTarget = true;
    };
}

// Everything here is a complex starter, because these effects are either made of several parts or
// have to be ended by a handle. Passing events use BurstOf and lasting states use LastingOf. A
// type may be added once in the whole file, or the controller throws when it maps its starters.
void AddTraitEffects(EffectController& effects) {
    using namespace EffectParts;
    using enum ParticleType;
    constexpr Color green = Color::Hex(0x6fe04a);
    constexpr Color gold = Color::Hex(0xffd95a);
    constexpr Color violet = Color::Hex(0xa56bff);
    constexpr Color orange = Color::Hex(0xff7a2e);
    constexpr Color red = Color::Hex(0xf0444f);
    constexpr Color pink = Color::Hex(0xff6fb5);
    constexpr Color teal = Color::Hex(0x3fd0c9);
    constexpr Color blue = Color::Hex(0x6cb8ff);
    constexpr Color dust = Color::Hex(0xfff0d4);
    constexpr Color stone = Color::Hex(0xb08a68);

    // Two types share this look. Each starter gets its own copy of the template and has a pool of
    // its own.
    const Template heal = BurstOf({Wave(green, 3), Scatter("cross", green, 7, 5, 0.6f)});
    effects.AddStarter(HealOnKillTrait, heal);
    effects.AddStarter(TraitHealAlly, heal);
    // Lasting, unlike the heals above: it goes on until its handle is deactivated or its target is
    // gone.
    effects.AddStarter(ResurrectTrait, LastingOf({Wave(gold, 5), Steady("glow", gold.WithAlpha(0.5f), 4),
                                                  Rising("star", gold, 16, 1.1f, 0.55f)}));
    // The pop of a unit's trait badge when its trait wakes.
    effects.AddStarter(Level, BurstOf({Wave(gold, 1.4f), Scatter("star", gold, 6, 3, 0.3f)}));
    effects.AddStarter(TeleportLeaveTrait, BurstOf({Scatter("puff", violet, 10, 4, 1.1f)}));
    effects.AddStarter(TeleportAppearTrait, BurstOf({Wave(violet, 4), Scatter("star", violet, 9, 7, 0.55f)}));
    effects.AddStarter(CloneTrait, BurstOf({Wave(teal, 3.5f), Scatter("puff", teal, 9, 5, 0.8f)}));
    effects.AddStarter(SmashAttackTrait, BurstOf({Wave(orange, 6.5f), Scatter("puff", dust, 10, 10, 0.9f),
                                                  Scatter("rock", stone, 6, 9, 0.5f)}));
    // Three waves of falling size, 9, 7 and 5, in one effect; they share the effect's single
    // lifetime.
    effects.AddStarter(BatSonarTrait, BurstOf({Wave(pink, 9), Wave(pink, 7, 0.12f), Wave(pink, 5, 0.24f)}));
    effects.AddStarter(Earthquake, BurstOf({Wave(gold, 18), Wave(dust, 11, 0.1f), Scatter("puff", dust, 20, 26, 1.3f),
                                            Scatter("rock", stone, 18, 24, 0.8f)}));
    effects.AddStarter(FireEffectTrait,
                       LastingOf({Rising("flame", orange, 9, 0.5f, 0.6f), Rising("flame", gold, 6, 0.4f, 0.4f)}));
    // The sort function is given here in place of the default, so this large dome is sorted by
    // SortUnderUnits and not by SortOverUnits.
    effects.AddStarter(InfernoTrait,
                       LastingOf({Steady("dome", orange.WithAlpha(0.6f), 5.6f), Rising("flame", orange, 22, 2.4f, 0.7f),
                                  Rising("flame", gold, 12, 2.4f, 0.5f)},
                                 SortUnderUnits));
    effects.AddStarter(TraitTauntCast, BurstOf({Wave(red, 10), Scatter("bolt", red, 7, 8, 0.5f)}));
    // The cast above is a single burst, while the mark on the target lasts as long as the taunt's
    // owner holds the handle.
    effects.AddStarter(TraitTauntTarget,
                       LastingOf({Steady("brackets", red, 1.9f), Rising("bolt", red, 5, 0.9f, 0.45f)}, SortUnderUnits));
    // Both shields have the same build, a steady dome of size 3 and a few rising pictures, and
    // differ in colours and sprite.
    effects.AddStarter(ThunderShield, LastingOf({Steady("dome", blue, 3), Rising("bolt", gold, 4, 1.1f, 0.4f)}));
    effects.AddStarter(BeeShield, LastingOf({Steady("dome", gold, 3), Rising("cell", gold, 4, 1.1f, 0.45f)}));
}

// A flash that lets off its sparks where it is born: one particle of a shared system for each hit.
ParticleDefinition ImpactOf(const char* sprite, Color color, float size) {
    // Size scales the speed and size of the sparks but not their count. At size 2 there are still
    // 4 sparks, with a speed of 14 and a size of 0.8, about a flash of size 2.8.
    ParticleDefinition sparks = EffectParts::Scatter(sprite, color, 4, 7 * size, 0.4f * size);
    sparks.lifetime = {0.2f, 0.3f};
    ParticleDefinition flash = EffectParts::Wave(color, 1.4f * size);
    // The starter emits the flash itself, one for each hit. A burst left in the definition would
    // let off further flashes that no hit asked for.
    flash.bursts.clear();
    flash.lifetime = 0.28f;
    // The sparks hang on the birth of the flash, so the starter's single emitted particle brings
    // all 4 of them along.
    flash.onBirth = {sparks};
    return flash;
}

void AddImpacts(EffectController& effects) {
    using enum ParticleType;
    // Makes a separate starter and system for every type in the list, even where the look is the
    // same, since the controller finds starters by type. A type must not appear in two of the
    // lists below.
    const auto add = [&](const char* sprite, std::uint32_t rgb, float size, std::vector<ParticleType> types) {
        for (const ParticleType type : types) effects.AddBurstStarter(type, ImpactOf(sprite, Color::Hex(rgb), size));
    };
    add("star", 0xffffff, 1,
        {Hit, ArrowImpact, BulletImpact, BulletImpact_Black, GruntImpact, LancerImpact, NinjaImpact, PoliceImpact,
         RogueImpact, TankImpact});
    add("star", 0xffd95a, 1.2f,
        {CrusaderImpact, ExecutionerImpact, FistImpact, HitInsectman, JaniceImpact, PrinceImpact, SingleFistImpact});
    add("bolt", 0x7fe3ff, 1, {BulletImpact_Blue, MajorCanadaImpact, ThorImpact, WizardImpact});
    add("star", 0xff6fb5, 1, {AngeImpact, BatDudeImpact, DevushkaImpact, MageImpact, NurseImpact});
    // The largest impacts, at twice the basic size.
    add("puff", 0xff9330, 2, {ExplosionImpact, PirateImpact});
}

std::string RigArt(const char* sprite) {
    // For example, "arc" becomes "battle/rig_effects/arc".
    return std::string("battle/rig_effects/") + sprite;
}

// One picture that flashes out along a blow and fades.
ParticleDefinition BlowOf(const char* sprite, Color color, float width, float turn, float lifetime = 0.22f) {
    // The picture opens from 0.55 of its width to the full width at 35% of its life, then creeps
    // on to 1.08: a width of 1.7 runs from 0.94 through 1.7 to 1.84. It stays at 0.85 opacity or
    // more for the first half and fades out in the second. There are no bursts, because the burst
    // starter emits the particle.
    return {.sprites = {RigArt(sprite)},
            .additive = true,
            .lifetime = lifetime,
            .size = width,
            .rotation = turn,
            .color = color,
            .sizeOverLife = AnimationCurve::Polyline({{0, 0.55f}, {0.35f, 1}, {1, 1.08f}}),
            .alphaOverLife = AnimationCurve::Polyline({{0, 1}, {0.5f, 0.85f}, {1, 0}})};
}

// Takes the blow by value and adds to its births, so that the caller's definition is unchanged and
// births it already has are kept. The sparks start with the blow's particle and need no call of
// their own.
ParticleDefinition WithSparks(ParticleDefinition blow, Color color, int count, float speed) {
    ParticleDefinition sparks = EffectParts::Scatter("star", color, count, speed, 0.22f);
    sparks.lifetime = {0.2f, 0.35f};
    blow.onBirth.push_back(sparks);
    return blow;
}

// What the figures' attack clips let off at the moment of the blow.
void AddBlows(EffectController& effects) {
    using enum ParticleType;
    // The colours group the blows: steel for plain weapons, gold for the stronger or charged ones,
    // and the others for shots, magic and dust.
    constexpr Color steel = Color::Hex(0xf4f8ff);
    constexpr Color gold = Color::Hex(0xffd95a);
    constexpr Color fire = Color::Hex(0xff9a3c);
    constexpr Color magic = Color::Hex(0xb98cff);
    constexpr Color dust = Color::Hex(0xf2dfc0);
    constexpr Color pink = Color::Hex(0xff7fc8);
    // The downward and upward slashes use the same arc, turned by -35 and 150 degrees. That is 185
    // degrees apart, so the two sweeps face almost opposite ways.
    effects.AddBurstStarter(SlashDown, WithSparks(BlowOf("arc", steel, 1.7f, -35), steel, 3, 4));
    effects.AddBurstStarter(SlashUp, WithSparks(BlowOf("arc", steel, 1.7f, 150), steel, 3, 4));
    // Larger than the plain slashes, and at 0.3 also longer than the default lifetime of 0.22.
    effects.AddBurstStarter(XSlashDown, WithSparks(BlowOf("arc", gold, 2.4f, -40, 0.3f), gold, 6, 6));
    effects.AddBurstStarter(Stab, WithSparks(BlowOf("streak", steel, 1.8f, 0), steel, 2, 5));
    // No sparks and a short life of 0.16, so that quick stabs in a row stay distinct.
    effects.AddBurstStarter(QuickStab, BlowOf("streak", steel, 1.3f, 8, 0.16f));
    effects.AddBurstStarter(LightsideStab, WithSparks(BlowOf("streak", gold, 2.6f, 0, 0.3f), gold, 6, 7));
    ParticleDefinition smash = EffectParts::Scatter("puff", dust, 7, 5, 0.55f);
    // Replaces the whole shape that Scatter made, so fields not named here fall back to their
    // defaults. A direction of 90 points up, as 270 points down for the falling leaves further
    // below.
    smash.shape = {.radius = 0.2f, .direction = 90, .spread = 150};
    ParticleDefinition slam = BlowOf("halo", dust, 2.6f, 0, 0.35f);
    // Here the births are assigned directly, because the dust has its own shape and sprite, which
    // WithSparks does not offer.
    slam.onBirth = {smash};
    effects.AddBurstStarter(GroundSmash, slam);
    // A function called on the spot, which builds the look and keeps its helper definitions out of
    // the enclosing scope. It has the same build as the slam above, but smaller, and its dust
    // leaves at 20 degrees, low over the ground to one side.
    effects.AddBurstStarter(GroundDustR, [&] {
        ParticleDefinition dustCloud = EffectParts::Scatter("puff", dust, 6, 3, 0.5f);
        dustCloud.shape = {.radius = 0.1f, .direction = 20, .spread = 60};
        ParticleDefinition ring = BlowOf("halo", dust, 1.8f, 0, 0.3f);
        ring.onBirth = {dustCloud};
        return ring;
    }());
    effects.AddBurstStarter(ShieldBash, WithSparks(BlowOf("flare", gold, 1.4f, 0, 0.2f), gold, 5, 6));
    effects.AddBurstStarter(ArmSpinFront, WithSparks(BlowOf("arc", steel, 1.4f, 200, 0.2f), steel, 2, 4));
    effects.AddBurstStarter(ArmSpin, BlowOf("arc", steel, 1.2f, 120, 0.25f));
    effects.AddBurstStarter(CharacterSpin, WithSparks(BlowOf("arc", magic, 2, 90, 0.35f), magic, 5, 5));
    effects.AddBurstStarter(BowShot, BlowOf("streak", steel, 1.1f, 0, 0.14f));
    // The charges, here and for magic, use the flare for 0.3, while the shots that belong to them
    // use the spark for 0.1 to 0.2.
    effects.AddBurstStarter(SniperShotCharge, WithSparks(BlowOf("flare", gold, 1.2f, 0, 0.3f), gold, 4, 3));
    effects.AddBurstStarter(MuzzleFlash, WithSparks(BlowOf("spark", fire, 0.9f, 0, 0.1f), fire, 3, 5));
    effects.AddBurstStarter(MuzzleFlashPink, WithSparks(BlowOf("spark", pink, 1.1f, 0, 0.12f), pink, 4, 5));
    effects.AddBurstStarter(MagicShotCharge, WithSparks(BlowOf("flare", magic, 1.3f, 0, 0.3f), magic, 5, 3));
    effects.AddBurstStarter(MagicShot, WithSparks(BlowOf("spark", magic, 1.2f, 0, 0.2f), magic, 4, 5));
}

// Looping effects that figures borrow.
ParticleDefinition AuraOf(Color color, float rate) {
    // One particle is born every 0.8 and lives for 1.6, so two halos overlap, half a life apart.
    // While one fades the other is near its full strength: the stronger of the two does not fall
    // below about 0.83 of the peak, and the loop shows no gap. Changing the duration or the
    // lifetime alone would break this.
    ParticleDefinition halo{.name = "Halo",
                            .sprites = {RigArt("halo")},
                            .sortingOrder = -4,
                            .looping = true,
                            .prewarm = true,
                            .duration = 0.8f,
                            .bursts = {{1}},
                            .lifetime = 1.6f,
                            .size = 2.4f,
                            .color = color.WithAlpha(0.9f),
                            .sizeOverLife = AnimationCurve::Polyline({{0, 0.8f}, {1, 1.15f}}),
                            .alphaOverLife = AnimationCurve::Polyline({{0, 0}, {0.3f, 1}, {0.7f, 1}, {1, 0}})};
    // Sorted at 150, in front of the figure, while the halo and the haze have negative orders and
    // lie behind it. The rate is what sets the auras apart besides colour: with a mean life of
    // 1.15, a rate of 5 keeps about 6 motes in the air and a rate of 7 about 8.
    ParticleDefinition motes{.name = "Motes",
                             .sprites = {RigArt("spark")},
                             .sortingOrder = 150,
                             .looping = true,
                             .prewarm = true,
                             .rate = rate,
                             .shape = {.kind = ParticleShape::Kind::Box, .spread = 20, .scale = {1.5f, 0.3f, 0}},
                             .lifetime = {0.9f, 1.4f},
                             .speed = {0.7f, 1.3f},
                             .size = {0.12f, 0.26f},
                             .color = color,
                             .sway = 0.15f,
                             .sizeOverLife = AnimationCurve::Polyline({{0, 0}, {0.2f, 1}, {1, 0}})};
    // Overlaps itself like the halo, with a birth every 0.9 and a life of 1.8. It sits 0.9 above
    // the node, one step behind the halo, and with the colour's alpha of 0.45 it does not hide
    // what lies behind it.
    ParticleDefinition haze{.name = "Haze",
                            .sprites = {RigArt("haze")},
                            .sortingOrder = -5,
                            .looping = true,
                            .prewarm = true,
                            .duration = 0.9f,
                            .bursts = {{1}},
                            .shape = {.position = {0, 0.9f, 0}},
                            .lifetime = 1.8f,
                            .size = 2.1f,
                            .color = color.WithAlpha(0.45f),
                            .alphaOverLife = AnimationCurve::Polyline({{0, 0}, {0.4f, 1}, {0.6f, 1}, {1, 0}})};
    // The outer system names no sprites and serves as the parent of the three layers, so that they
    // are started and stopped as one.
    return {.name = "Aura", .looping = true, .children = {halo, haze, motes}};
}

// A warm light behind the unit that swells and fades, and outlined stars rising in front of it.
ParticleDefinition MergeGlowOf(Color color, float size) {
    // Two pulses overlap here too, but the curve falls as soon as it has peaked. The stronger one
    // therefore sinks to about 0.5 and rises to 1 again in every 0.45, which gives the beat of the
    // glow.
    ParticleDefinition pulse{.name = "Pulse",
                             .sprites = {RigArt("flare")},
                             .sortingOrder = -3,
                             .looping = true,
                             .prewarm = true,
                             .duration = 0.45f,
                             .bursts = {{1}},
                             .lifetime = 0.9f,
                             .size = size,
                             .color = color,
                             .sizeOverLife = AnimationCurve::Polyline({{0, 0.8f}, {0.5f, 1.05f}, {1, 0.85f}}),
                             .alphaOverLife = AnimationCurve::Polyline({{0, 0}, {0.4f, 1}, {1, 0}})};
    // Not prewarmed, unlike the pulse, so the stars begin to rise when the glow starts. The area
    // they come from grows with the glow: a size of 2.4 gives a radius of 0.72, and 2.9 gives
    // 0.87.
    ParticleDefinition stars{.name = "Stars",
                             .sprites = {"battle/effects/star"},
                             .sortingOrder = 160,
                             .looping = true,
                             .rate = 3.5f,
                             .shape = {.radius = size * 0.3f, .spread = 40},
                             .lifetime = {0.6f, 0.9f},
                             .speed = {0.6f, 1.1f},
                             .size = {0.16f, 0.26f},
                             .spin = {-90, 90},
                             .color = color,
                             .sizeOverLife = AnimationCurve::Polyline({{0, 0}, {0.25f, 1}, {1, 0}})};
    return {.name = "MergeGlow", .looping = true, .children = {pulse, stars}};
}

// The look is moved into the template, which builds each new instance of the pool from that one
// copy. The caller has to store the returned pool in the controller, which initializes the pools
// that it holds.
LoopingParticlePool& AddLoopingPool(EffectController& effects, const std::string& name, ParticleDefinition look) {
    auto& pool = effects.GetNode().AddChild(name).Add<LoopingParticlePool>();
    pool.prefab = [look = std::move(look)](Node& node) { ParticleSystem::Build(node, look); };
    return pool;
}

// A glow about the body, behind the figure, and a light in the eyes, in front of it.
void BuildEnemyGlow(Node& node) {
    constexpr Color red = Color::Hex(0xff2438);
    // Born every 0.6 with a life of 1.2, so that two glows cover each other's fading. No size is
    // set for the body or the eyes, which leaves both at the default of the definition.
    ParticleDefinition body{.name = "Glow",
                            .sprites = {RigArt("haze")},
                            .sortingOrder = -6,
                            .looping = true,
                            .prewarm = true,
                            .duration = 0.6f,
                            .bursts = {{1}},
                            .lifetime = 1.2f,
                            .color = red,
                            .sizeOverLife = AnimationCurve::Polyline({{0, 0.92f}, {1, 1.06f}}),
                            .alphaOverLife = AnimationCurve::Polyline({{0, 0}, {0.4f, 1}, {0.6f, 1}, {1, 0}})};
    // Sorted at 200, in front of the figure. A steady rate of 5 with a mean life of 0.6 keeps
    // about 3 small lights alive, which flicker as they replace each other.
    ParticleDefinition eyes{.name = "EyeGlow",
                            .sprites = {RigArt("flare")},
                            .additive = true,
                            .sortingOrder = 200,
                            .looping = true,
                            .prewarm = true,
                            .rate = 5,
                            .shape = {.spread = 30},
                            .lifetime = {0.5f, 0.7f},
                            .speed = {0.1f, 0.3f},
                            .color = Color::Hex(0xff3a2a),
                            .sizeOverLife = AnimationCurve::Polyline({{0, 0.6f}, {0.3f, 1}, {1, 0.4f}}),
                            .alphaOverLife = AnimationCurve::Polyline({{0, 0}, {0.3f, 1}, {1, 0}})};
    ParticleSystem& main =
        ParticleSystem::Build(node, {.name = "EnemyGlow", .looping = true, .children = {body, eyes}});
    auto& glow = node.Add<EnemyGlow>();
    glow.mainGlow = main;
    // Found by the names given in the two definitions above. The results are used without a check,
    // so the names have to be changed in both places together.
    glow.glow = node.FindDescendant("Glow")->Get<ParticleSystem>();
    glow.eyeGlow = node.FindDescendant("EyeGlow")->Get<ParticleSystem>();
}

// The stage pictures of the world screens are drawn on a canvas, so these are in canvas units, for a picture
// `WorldStageEffects::cardSide` across with its centre at the origin. Light would add to nothing over the pale
// pictures, so most are painted.
namespace stage {

// Half the side of the picture. The shapes below are derived from it, so they follow a change of
// the card's size, but speeds and particle sizes are fixed numbers and do not.
constexpr float half = WorldStageEffects::cardSide / 2;

// As a random colour, this gives a particle some mix of the two ends.
Gradient Between(std::uint32_t from, std::uint32_t to) {
    return Gradient::Through({{0, Color::Hex(from)}, {1, Color::Hex(to)}});
}

AnimationCurve FadeInAndOut() {
    // The times are shares of the particle's life. A leaf that lives for 4 seconds fades in over
    // 0.6 and out over the last 0.8.
    return AnimationCurve::Polyline({{0, 0}, {0.15f, 1}, {0.8f, 1}, {1, 0}});
}

// Along a side of the picture, a little wider than it.
ParticleShape Edge(float y) {
    // The picture is 2 * half wide, so a width of 2.1 * half overlaps it by 5% in all and leaves
    // no bare strip at the corners. The direction is not set: looks that rise rely on the shape's
    // default, and looks that fall must set 270.
    return {.kind = ParticleShape::Kind::Box, .spread = 30, .position = {0, y, 0}, .scale = {2.1f * half, 30, 1}};
}

ParticleShape Whole(float direction = 90) {
    return {.kind = ParticleShape::Kind::Box, .direction = direction, .scale = {2 * half, 2 * half, 1}};
}

// The first world: leaves that drift down across the picture, and fireflies.
ParticleDefinition Leaves() {
    // The box is 30 high about its centre, so the leaves are born between 5 and 35 units above the
    // picture's upper side and drift into view.
    ParticleShape fall = Edge(half + 20);
    fall.direction = 270;
    // At a rate of 3.5 and a mean life of 4.75, about 17 leaves are in the air. They fall between
    // 280 and 605 units, depending on speed and life. Prewarming spreads them over the picture
    // from the first frame; otherwise it would be empty until the first ones came down.
    return {.name = "Leaves",
            .sprites = {"worlds/shared/leaf"},
            .looping = true,
            .prewarm = true,
            .duration = 6,
            .rate = 3.5f,
            .shape = fall,
            .lifetime = {4, 5.5f},
            .speed = {70, 110},
            .size = {34, 54},
            .rotation = {0, 360},
            .spin = {-80, 80},
            .randomColor = Between(0xc8f07a, 0xffb347),
            .sway = 45,
            .swayFrequency = 0.5f,
            .alphaOverLife = FadeInAndOut(),
            .children = {{.name = "Fireflies",
                          .sprites = {"worlds/shared/mote"},
                          .additive = true,
                          .looping = true,
                          .prewarm = true,
                          .rate = 2.5f,
                          .shape = Whole(),
                          .lifetime = {2, 3},
                          .speed = {8, 24},
                          .size = {18, 30},
                          .color = Color::Hex(0xf4ff8a),
                          .sway = 20,
                          .swayFrequency = 0.8f,
                          .alphaOverLife = AnimationCurve::Polyline({{0, 0}, {0.5f, 1}, {1, 0}})}}};
}

// The city: lit windows that wink on and off.
ParticleDefinition CityLights() {
    // About 14 lights are lit at a time. They hardly move, at most 18 units in their life, which
    // is less than the smallest light's size of 34. There is no alpha curve, since growing from
    // nothing and shrinking back is what makes them wink.
    return {.name = "Lights",
            .sprites = {"worlds/shared/twinkle"},
            .looping = true,
            .prewarm = true,
            .rate = 12,
            .shape = Whole(),
            .lifetime = {0.8f, 1.5f},
            .speed = {0, 12},
            .size = {34, 66},
            .randomColor =
                Gradient::Through({{0, Color::Hex(0xffc23a)}, {0.5f, Color::Hex(0xff7ac8)}, {1, Color::Hex(0x5fb8ff)}}),
            .sizeOverLife = AnimationCurve::Polyline({{0, 0}, {0.35f, 1}, {1, 0}})};
}

// Orbit: motes of data that rise from below in straight lines.
ParticleDefinition DataMotes() {
    // The box reaches from 25 units below the picture's lower side to 5 above it.
    ParticleShape rise = Edge(-half - 10);
    // Edge spreads the directions by 30; without any spread the motes go straight up.
    rise.spread = 0;
    // The alpha dips to 0.4 at 45% of the life and is back at 1 by 60%, so each mote flickers once
    // on its way. The climb lies between 225 and 760 units. The frames set no speed and instead
    // grow from 0.6 to 1.2 of their size while they fade.
    return {.name = "Data",
            .sprites = {"worlds/shared/square"},
            .looping = true,
            .prewarm = true,
            .duration = 4,
            .rate = 9,
            .shape = rise,
            .lifetime = {2.5f, 4},
            .speed = {90, 190},
            .size = {8, 18},
            .randomColor = Between(0x1fcfb4, 0x3a8cff),
            .alphaOverLife = AnimationCurve::Polyline({{0, 0}, {0.1f, 1}, {0.45f, 0.4f}, {0.6f, 1}, {1, 0}}),
            .children = {{.name = "Frames",
                          .sprites = {"worlds/shared/square_outline"},
                          .looping = true,
                          .prewarm = true,
                          .rate = 1.5f,
                          .shape = Whole(),
                          .lifetime = {1, 1.6f},
                          .size = {30, 54},
                          .color = Color::Hex(0x1fcfb4),
                          .sizeOverLife = AnimationCurve::Polyline({{0, 0.6f}, {1, 1.2f}}),
                          .alphaOverLife = AnimationCurve::Polyline({{0, 0}, {0.3f, 0.9f}, {1, 0}})}}};
}

// The heroes' city: sparks that shoot up from below and fall back.
ParticleDefinition Sparks() {
    ParticleShape burst = Edge(-half);
    // Wider than the 30 that Edge gives, so that the sparks fan out.
    burst.spread = 50;
    // Speed, gravity and life belong together. Shot straight up, a spark with a speed of 360 turns
    // after 0.86 seconds at a height of 154 units, and one with 560 after 1.33 seconds at 373.
    // With lives of 1 to 1.6 seconds the slow ones are seen falling, while a fast one may end
    // before it turns. More speed without more gravity would lose the fall.
    return {.name = "Sparks",
            .sprites = {"battle/rig_effects/spark"},
            .looping = true,
            .prewarm = true,
            .rate = 14,
            .shape = burst,
            .lifetime = {1, 1.6f},
            .speed = {360, 560},
            .size = {20, 34},
            .randomColor = Between(0xffb020, 0xff4a2a),
            .gravity = 420,
            .sizeOverLife = AnimationCurve::Polyline({{0, 1}, {0.7f, 0.8f}, {1, 0}}),
            .stretch = 0.05f};
}

// The gamers' world: confetti and hearts that tumble down.
ParticleDefinition Confetti() {
    // Starts above the picture like the leaves. The hearts use the same shape, so a change to it
    // moves both.
    ParticleShape fall = Edge(half + 20);
    fall.direction = 270;
    const Gradient party =
        Gradient::Through({{0, Color::Hex(0xff8fd8)}, {0.5f, Color::Hex(0xb58cff)}, {1, Color::Hex(0x7fe8ff)}});
    // About 30 pieces of confetti and 5 hearts are in the air at a time. The confetti starts at
    // any angle and spins, while the hearts are tilted by at most 20 degrees and have no spin, so
    // that they stay readable as hearts.
    return {.name = "Confetti",
            .sprites = {"worlds/shared/confetti"},
            .looping = true,
            .prewarm = true,
            .duration = 5,
            .rate = 7,
            .shape = fall,
            .lifetime = {3.5f, 5},
            .speed = {80, 140},
            .size = {16, 26},
            .rotation = {0, 360},
            .spin = {-300, 300},
            .randomColor = party,
            .sway = 30,
            .swayFrequency = 1.2f,
            .alphaOverLife = FadeInAndOut(),
            .children = {{.name = "Hearts",
                          .sprites = {"ui/icons/heart"},
                          .looping = true,
                          .prewarm = true,
                          .rate = 1.2f,
                          .shape = fall,
                          .lifetime = {4, 5},
                          .speed = {60, 90},
                          .size = {30, 44},
                          .rotation = {-20, 20},
                          .randomColor = Between(0xff8fd8, 0xff5fa8),
                          .sway = 25,
                          .swayFrequency = 0.7f,
                          .alphaOverLife = FadeInAndOut()}}};
}

// The arena: glints of gold and gold dust that rises.
ParticleDefinition GoldDust() {
    // The glints set no speed and flash in place by their size curve, about 4 at a time. The dust
    // is a layer of its own that starts at the lower side and climbs between 125 and 385 units
    // before it has faded.
    return {.name = "Glints",
            .sprites = {"ui/shapes/sparkle"},
            .looping = true,
            .prewarm = true,
            .rate = 4,
            .shape = Whole(),
            .lifetime = {0.7f, 1.2f},
            .size = {36, 72},
            .spin = {-60, 60},
            .randomColor = Between(0xffd23e, 0xf0a020),
            .sizeOverLife = AnimationCurve::Polyline({{0, 0}, {0.35f, 1}, {1, 0}}),
            .children = {{.name = "Dust",
                          .sprites = {"worlds/shared/mote"},
                          .looping = true,
                          .prewarm = true,
                          .rate = 6,
                          .shape = Edge(-half),
                          .lifetime = {2.5f, 3.5f},
                          .speed = {50, 110},
                          .size = {10, 20},
                          .color = Color::Hex(0xf0b030),
                          .sway = 15,
                          .alphaOverLife = FadeInAndOut()}}};
}

ParticleDefinition Of(WorldTheme theme) {
    switch (theme) {
        case WorldTheme::Medieval:
            return Leaves();
        case WorldTheme::Modern:
            return CityLights();
        case WorldTheme::Future:
            return DataMotes();
        case WorldTheme::SuperHero:
            return Sparks();
        case WorldTheme::GamerGirl:
            return Confetti();
        // Takes in the arena and every other theme without a case, so a new world shows gold dust
        // until it gets a look of its own here.
        default:
            return GoldDust();
    }
}

} // namespace stage

// Drawn in the order of the picture's parts, so that the page masks and fades them with the picture.
Node& AddStageEffect(Node& parent, WorldTheme theme) {
    // Centred in its parent, because the shapes above take the middle of the picture as their
    // origin. The node is named after the theme.
    Node& node = AddRect<EmbeddedRenderers>(parent, EnumName(theme), Place::Center({})).GetNode();
    AddParticles(node, stage::Of(theme));
    // Starts hidden, so that nothing is drawn until the stage is activated.
    node.SetActive(false);
    return node;
}

void AddStageEffects(EffectController& effects) {
    auto& stages = effects.GetNode().AddChild("WorldStageEffects").Add<WorldStageEffects>();
    // The entries and their themes already exist in WorldStageEffects, and this fills in the
    // effect of each. The reference matters: a copy would lose the node.
    for (WorldStageEffects::WorldStageEffect& entry : stages.effects) {
        entry.effect = AddStageEffect(stages.GetNode(), entry.theme);
    }
    effects.worldStageEffects = stages;
}

// These pools are held by the controller directly and have no type, so PlayBurst cannot reach
// them. The rarer the aura, the higher its rate, 5 for epic and 7 for legendary, and the glow for
// three stars is larger than the plain one, 2.9 against 2.4.
void AddPools(EffectController& effects) {
    effects.epicAuraPool = AddLoopingPool(effects, "EpicAura", AuraOf(Color::Hex(0xb07bff), 5));
    effects.legendaryAuraPool = AddLoopingPool(effects, "LegendaryAura", AuraOf(Color::Hex(0xffd24a), 7));
    effects.mergeGlowPool = AddLoopingPool(effects, "MergeGlow", MergeGlowOf(Color::Hex(0xffcf3a), 2.4f));
    effects.merge3StarGlowPool = AddLoopingPool(effects, "MergeGlow3Stars", MergeGlowOf(Color::Hex(0xff7ad8), 2.9f));
    effects.cloneEffectPool = AddLoopingPool(effects, "CloneEffect", AuraOf(Color::Hex(0x3fd0c9), 4));
    auto& glows = effects.GetNode().AddChild("EnemyGlows").Add<EnemyGlowPool>();
    // A plain function serves as the template here, as there is no look to capture.
    glows.prefab = BuildEnemyGlow;
    effects.enemyGlowPool = glows;
    AddStageEffects(effects);
}

void AddTeamBonuses(EffectController& effects) {
    const auto add = [&](ParticleType type, std::uint32_t rgb) {
        // One look in three colours. It is lasting, so a bonus shows on its unit until its handle
        // is deactivated or the unit is gone.
        effects.AddStarter(type, LastingOf({EffectParts::Rising("star", Color::Hex(rgb), 3, 0.7f, 0.32f)}));
    };
    add(ParticleType::PrinceMeleeBonus, 0xffd95a);
    add(ParticleType::PirateRangedBonus, 0xff7a6e);
    add(ParticleType::MajorCanadaBonus, 0x7fe3ff);
}

} // namespace

// Has to finish before the controller is initialized, because that is when the starters are mapped
// and the pools set up. The order of the five calls does not matter for the lookup, but their
// types must not overlap.
void BuildEffects(GameController& root) {
    // Stored first, since the calls below reach the controller through it.
    root.effects = root.GetNode().AddChild("Effects").Add<EffectController>();
    AddImpacts(*root.effects);
    AddBlows(*root.effects);
    AddPools(*root.effects);
    AddTraitEffects(*root.effects);
    AddTeamBonuses(*root.effects);
}
