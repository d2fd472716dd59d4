// What each kind of effect looks like.
#include "battle/presentation/effect_controller.h"
#include "battle/presentation/effect_parts.h"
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

void AddImpacts(EffectController& effects) {
    using enum ParticleType;
    const auto add = [&](const char* sprite, std::uint32_t rgb, float size, std::vector<ParticleType> types) {
        ParticleDefinition sparks = EffectParts::Scatter(sprite, Color::Hex(rgb), 4, 7 * size, 0.4f * size);
        ParticleDefinition flash = EffectParts::Wave(Color::Hex(rgb), 1.4f * size);
        sparks.lifetime = flash.lifetime = 0.28f;
        for (const ParticleType type : types) effects.AddStarter(type, BurstOf({flash, sparks}));
    };
    add("star", 0xffffff, 1,
        {Hit, ArrowImpact, BulletImpact_Black, GruntImpact, LancerImpact, NinjaImpact, PoliceImpact, RogueImpact,
         TankImpact});
    add("star", 0xffd95a, 1.2f,
        {CrusaderImpact, ExecutionerImpact, FistImpact, HitInsectman, JaniceImpact, PrinceImpact, SingleFistImpact});
    add("bolt", 0x7fe3ff, 1, {BulletImpact_Blue, MajorCanadaImpact, ThorImpact, WizardImpact});
    add("star", 0xff6fb5, 1, {AngeImpact, BatDudeImpact, DevushkaImpact, MageImpact, NurseImpact});
    add("puff", 0xff9330, 2, {ExplosionImpact, PirateImpact});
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
    AddTraitEffects(*root.effects);
    AddTeamBonuses(*root.effects);
}
