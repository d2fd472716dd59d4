// What each kind of effect looks like.
#include <tuple>

#include "battle/presentation/effect_controller.h"
#include "battle/presentation/effect_parts.h"
#include "battle/presentation/enemy_glow.h"
#include "battle/presentation/particle_pools.h"
#include "engine/particles/particle_system.h"
#include "game/root/game_controller.h"

namespace {

ComplexBurstParticle& BuildEffect(Node& node, const std::vector<ParticleDefinition>& parts) {
    auto& effect = node.Add<ComplexBurstParticle>();
    effect.mainParticleSystem = EffectParts::Add(node, parts);
    return effect;
}

Template BurstOf(std::vector<ParticleDefinition> parts) {
    return [parts](Node& node) {
        EffectParts::SortOverUnits(node);
        BuildEffect(node, parts);
    };
}

// Stays with its target until it is deactivated.
Template LastingOf(std::vector<ParticleDefinition> parts, void (*sort)(Node&) = EffectParts::SortOverUnits) {
    return [parts, sort](Node& node) {
        sort(node);
        ComplexBurstParticle& effect = BuildEffect(node, parts);
        effect.useLifeTime = false;
        effect.followTarget = true;
    };
}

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

    const Template heal = BurstOf({Wave(green, 3), Scatter("cross", green, 7, 5, 0.6f)});
    effects.AddStarter(HealOnKillTrait, heal);
    effects.AddStarter(TraitHealAlly, heal);
    effects.AddStarter(ResurrectTrait, LastingOf({Wave(gold, 5), Steady("glow", gold.WithAlpha(0.5f), 4),
                                                  Rising("star", gold, 16, 1.1f, 0.55f)}));
    // The pop of a unit's trait badge when its trait wakes.
    effects.AddStarter(Level, BurstOf({Wave(gold, 1.4f), Scatter("star", gold, 6, 3, 0.3f)}));
    effects.AddStarter(TeleportLeaveTrait, BurstOf({Scatter("puff", violet, 10, 4, 1.1f)}));
    effects.AddStarter(TeleportAppearTrait, BurstOf({Wave(violet, 4), Scatter("star", violet, 9, 7, 0.55f)}));
    effects.AddStarter(CloneTrait, BurstOf({Wave(teal, 3.5f), Scatter("puff", teal, 9, 5, 0.8f)}));
    effects.AddStarter(SmashAttackTrait, BurstOf({Wave(orange, 6.5f), Scatter("puff", dust, 10, 10, 0.9f),
                                                  Scatter("rock", stone, 6, 9, 0.5f)}));
    effects.AddStarter(BatSonarTrait, BurstOf({Wave(pink, 9), Wave(pink, 7, 0.12f), Wave(pink, 5, 0.24f)}));
    effects.AddStarter(Earthquake, BurstOf({Wave(gold, 18), Wave(dust, 11, 0.1f), Scatter("puff", dust, 20, 26, 1.3f),
                                            Scatter("rock", stone, 18, 24, 0.8f)}));
    effects.AddStarter(FireEffectTrait,
                       LastingOf({Rising("flame", orange, 9, 0.5f, 0.6f), Rising("flame", gold, 6, 0.4f, 0.4f)}));
    effects.AddStarter(InfernoTrait,
                       LastingOf({Steady("dome", orange.WithAlpha(0.6f), 5.6f), Rising("flame", orange, 22, 2.4f, 0.7f),
                                  Rising("flame", gold, 12, 2.4f, 0.5f)},
                                 SortUnderUnits));
    effects.AddStarter(TraitTauntCast, BurstOf({Wave(red, 10), Scatter("bolt", red, 7, 8, 0.5f)}));
    effects.AddStarter(TraitTauntTarget,
                       LastingOf({Steady("brackets", red, 1.9f), Rising("bolt", red, 5, 0.9f, 0.45f)}, SortUnderUnits));
    effects.AddStarter(ThunderShield, LastingOf({Steady("dome", blue, 3), Rising("bolt", gold, 4, 1.1f, 0.4f)}));
    effects.AddStarter(BeeShield, LastingOf({Steady("dome", gold, 3), Rising("cell", gold, 4, 1.1f, 0.45f)}));
}

// A flash that lets off its sparks where it is born: one particle of a shared system for each hit.
ParticleDefinition ImpactOf(const char* sprite, Color color, float size) {
    ParticleDefinition sparks = EffectParts::Scatter(sprite, color, 4, 7 * size, 0.4f * size);
    sparks.lifetime = {0.2f, 0.3f};
    ParticleDefinition flash = EffectParts::Wave(color, 1.4f * size);
    flash.bursts.clear();
    flash.lifetime = 0.28f;
    flash.onBirth = {sparks};
    return flash;
}

void AddImpacts(EffectController& effects) {
    using enum ParticleType;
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
    add("puff", 0xff9330, 2, {ExplosionImpact, PirateImpact});
}

std::string RigArt(const char* sprite) {
    return std::string("battle/rig_effects/") + sprite;
}

// One picture that flashes out along a blow and fades.
ParticleDefinition BlowOf(const char* sprite, Color color, float width, float turn, float lifetime = 0.22f) {
    return {.sprites = {RigArt(sprite)},
            .additive = true,
            .lifetime = lifetime,
            .size = width,
            .rotation = turn,
            .color = color,
            .sizeOverLife = AnimationCurve::Polyline({{0, 0.55f}, {0.35f, 1}, {1, 1.08f}}),
            .alphaOverLife = AnimationCurve::Polyline({{0, 1}, {0.5f, 0.85f}, {1, 0}})};
}

ParticleDefinition WithSparks(ParticleDefinition blow, Color color, int count, float speed) {
    ParticleDefinition sparks = EffectParts::Scatter("star", color, count, speed, 0.22f);
    sparks.lifetime = {0.2f, 0.35f};
    blow.onBirth.push_back(sparks);
    return blow;
}

// What the figures' attack clips let off at the moment of the blow.
void AddBlows(EffectController& effects) {
    using enum ParticleType;
    constexpr Color steel = Color::Hex(0xf4f8ff);
    constexpr Color gold = Color::Hex(0xffd95a);
    constexpr Color fire = Color::Hex(0xff9a3c);
    constexpr Color magic = Color::Hex(0xb98cff);
    constexpr Color dust = Color::Hex(0xf2dfc0);
    constexpr Color pink = Color::Hex(0xff7fc8);
    effects.AddBurstStarter(SlashDown, WithSparks(BlowOf("arc", steel, 1.7f, -35), steel, 3, 4));
    effects.AddBurstStarter(SlashUp, WithSparks(BlowOf("arc", steel, 1.7f, 150), steel, 3, 4));
    effects.AddBurstStarter(XSlashDown, WithSparks(BlowOf("arc", gold, 2.4f, -40, 0.3f), gold, 6, 6));
    effects.AddBurstStarter(Stab, WithSparks(BlowOf("streak", steel, 1.8f, 0), steel, 2, 5));
    effects.AddBurstStarter(QuickStab, BlowOf("streak", steel, 1.3f, 8, 0.16f));
    effects.AddBurstStarter(LightsideStab, WithSparks(BlowOf("streak", gold, 2.6f, 0, 0.3f), gold, 6, 7));
    ParticleDefinition smash = EffectParts::Scatter("puff", dust, 7, 5, 0.55f);
    smash.shape = {.radius = 0.2f, .direction = 90, .spread = 150};
    ParticleDefinition slam = BlowOf("halo", dust, 2.6f, 0, 0.35f);
    slam.onBirth = {smash};
    effects.AddBurstStarter(GroundSmash, slam);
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
    effects.AddBurstStarter(SniperShotCharge, WithSparks(BlowOf("flare", gold, 1.2f, 0, 0.3f), gold, 4, 3));
    effects.AddBurstStarter(MuzzleFlash, WithSparks(BlowOf("spark", fire, 0.9f, 0, 0.1f), fire, 3, 5));
    effects.AddBurstStarter(MuzzleFlashPink, WithSparks(BlowOf("spark", pink, 1.1f, 0, 0.12f), pink, 4, 5));
    effects.AddBurstStarter(MagicShotCharge, WithSparks(BlowOf("flare", magic, 1.3f, 0, 0.3f), magic, 5, 3));
    effects.AddBurstStarter(MagicShot, WithSparks(BlowOf("spark", magic, 1.2f, 0, 0.2f), magic, 4, 5));
}

// Looping effects that figures borrow.
ParticleDefinition AuraOf(Color color, float rate) {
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
    return {.name = "Aura", .looping = true, .children = {halo, haze, motes}};
}

// A warm light behind the unit that swells and fades, and outlined stars rising in front of it.
ParticleDefinition MergeGlowOf(Color color, float size) {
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

LoopingParticlePool& AddLoopingPool(EffectController& effects, const std::string& name, ParticleDefinition look) {
    auto& pool = effects.GetNode().AddChild(name).Add<LoopingParticlePool>();
    pool.prefab = [look = std::move(look)](Node& node) { ParticleSystem::Build(node, look); };
    return pool;
}

// A glow about the body, behind the figure, and a light in the eyes, in front of it.
void BuildEnemyGlow(Node& node) {
    constexpr Color red = Color::Hex(0xff2438);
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
    glow.glow = node.FindDescendant("Glow")->Get<ParticleSystem>();
    glow.eyeGlow = node.FindDescendant("EyeGlow")->Get<ParticleSystem>();
}

// The stage pictures of the world screens are drawn on a canvas, so these are in canvas units.
Node& AddStageEffect(Node& parent, WorldTheme theme, const char* sprite, Color color, float gravity) {
    Node& node = parent.AddChild(EnumName(theme));
    AddParticles(node, {.sprites = {RigArt(sprite)},
                        .additive = true,
                        .looping = true,
                        .prewarm = true,
                        .rate = 7,
                        .shape = {.kind = ParticleShape::Kind::Box, .scale = {260, 200, 0}},
                        .lifetime = {1.2f, 2},
                        .speed = {5, 20},
                        .size = {14, 30},
                        .spin = {-40, 40},
                        .color = color,
                        .gravity = gravity,
                        .sway = 12,
                        .sizeOverLife = AnimationCurve::Polyline({{0, 0}, {0.25f, 1}, {1, 0}})});
    node.SetActive(false);
    return node;
}

void AddStageEffects(EffectController& effects) {
    auto& stages = effects.GetNode().AddChild("WorldStageEffects").Add<WorldStageEffects>();
    const auto look = [](WorldTheme theme) -> std::tuple<const char*, Color, float> {
        switch (theme) {
            case WorldTheme::Medieval:
                return {"flare", Color::Hex(0xffe07a), -15};
            case WorldTheme::Modern:
                return {"spark", Color::Hex(0xff8fd0), -10};
            case WorldTheme::Future:
                return {"spark", Color::Hex(0x7ff0ff), -25};
            case WorldTheme::SuperHero:
                return {"spark", Color::Hex(0xffc94a), -20};
            case WorldTheme::GamerGirl:
                return {"flare", Color::Hex(0xff9ee6), -12};
            default:
                return {"spark", Color::Hex(0xffa24a), -30};
        }
    };
    for (WorldStageEffects::WorldStageEffect& entry : stages.effects) {
        const auto [sprite, color, gravity] = look(entry.theme);
        entry.effect = AddStageEffect(stages.GetNode(), entry.theme, sprite, color, gravity);
    }
    effects.worldStageEffects = stages;
}

void AddPools(EffectController& effects) {
    effects.epicAuraPool = AddLoopingPool(effects, "EpicAura", AuraOf(Color::Hex(0xb07bff), 5));
    effects.legendaryAuraPool = AddLoopingPool(effects, "LegendaryAura", AuraOf(Color::Hex(0xffd24a), 7));
    effects.mergeGlowPool = AddLoopingPool(effects, "MergeGlow", MergeGlowOf(Color::Hex(0xffcf3a), 2.4f));
    effects.merge3StarGlowPool = AddLoopingPool(effects, "MergeGlow3Stars", MergeGlowOf(Color::Hex(0xff7ad8), 2.9f));
    effects.cloneEffectPool = AddLoopingPool(effects, "CloneEffect", AuraOf(Color::Hex(0x3fd0c9), 4));
    auto& glows = effects.GetNode().AddChild("EnemyGlows").Add<EnemyGlowPool>();
    glows.prefab = BuildEnemyGlow;
    effects.enemyGlowPool = glows;
    AddStageEffects(effects);
}

void AddTeamBonuses(EffectController& effects) {
    const auto add = [&](ParticleType type, std::uint32_t rgb) {
        effects.AddStarter(type, LastingOf({EffectParts::Rising("star", Color::Hex(rgb), 3, 0.7f, 0.32f)}));
    };
    add(ParticleType::PrinceMeleeBonus, 0xffd95a);
    add(ParticleType::PirateRangedBonus, 0xff7a6e);
    add(ParticleType::MajorCanadaBonus, 0x7fe3ff);
}

} // namespace

void BuildEffects(GameController& root) {
    root.effects = root.GetNode().AddChild("Effects").Add<EffectController>();
    AddImpacts(*root.effects);
    AddBlows(*root.effects);
    AddPools(*root.effects);
    AddTraitEffects(*root.effects);
    AddTeamBonuses(*root.effects);
}
