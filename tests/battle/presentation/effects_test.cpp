/*
 * Plays particle effects through an EffectController and checks which requests give a handle, when
 * templates load and unload, and what ends an effect. The EffectsTest fixture builds an empty
 * controller; a test first adds its starters, then calls Start() to initialize it, and only then
 * plays on the shared target node. Time moves only through Step() and Run(), so expectations sit
 * on either side of those calls. The closing suite turns to the game's own controller and compares
 * its starters with the effects that card data names.
 */
#include <set>

#include <gmock/gmock.h>

#include "battle/presentation/character.h"
#include "battle/presentation/effect_controller.h"
#include "battle/presentation/enemy_glow.h"
#include "battle/presentation/particle_pools.h"
#include "battle/units/trait_icon.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "game/cards/card_asset_database.h"
#include "game/cards/unit_asset.h"
#include "game/game_test.h"
#include "game/player/player_controller.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum ParticleType;

// Announces its own end, so destroying the object releases the effects preloaded in its name.
struct User : IEffectUser {
    ~User() override { UnloadEffects.Invoke(*this); }
};

// A lifeTime of 0 switches the time limit off, and the effect then stays until it is deactivated
// or the node it follows goes. The lambda captures by value because the template runs after this
// function has returned.
Template EffectLasting(float lifeTime, bool follows) {
    return [=](Node& node) {
        auto& effect = node.Add<ComplexBurstParticle>();
        effect.mainParticleSystem =
            AddParticles(node, {.sprites = {"battle/effects/star"}, .looping = true, .rate = 5});
        effect.lifeTime = lifeTime;
        effect.useLifeTime = lifeTime > 0;
        effect.followTarget = follows;
    };
}

class EffectsTest : public GameTest {
protected:
    void SetUp() override {
        Launch();
        effects = Instantiate<EffectController>([](Node& node) { node.Add<EffectController>(); });
        target = Instantiate([](Node&) {});
    }

    // Kept apart from SetUp because starters have to be added before the controller is
    // initialized.
    void Start() { effects->Initialize(Root()); }

    std::vector<std::string> warnings;
    // Declared after warnings, so it is destroyed first and never writes to a dead vector.
    LogListener listener{[this](const LogEntry& entry) {
        if (entry.type == LogType::Warning) warnings.push_back(entry.message);
    }};
    Ref<EffectController> effects;
    Ref<Node> target;
};

TEST_F(EffectsTest, PlaysOnlyTypesThatHaveAStarterAndGivesHandlesOnlyForWholeEffects) {
    BurstParticleStarter& burst = effects->AddBurstStarter(Hit, {.sprites = {"battle/effects/star"}});
    effects->AddStarter(Shield, EffectLasting(1, true));
    Start();

    // None is refused silently, while a real type without a starter also leaves a warning.
    EXPECT_FALSE(effects->PlayBurst(None, target.Get()));
    EXPECT_THAT(warnings, testing::IsEmpty());
    EXPECT_FALSE(effects->PlayBurst(Stab, target.Get()));
    EXPECT_THAT(warnings, ElementsAre("Particle Starter Stab was not found"));

    // False here does not mean refusal: a burst is queued without a handle, as the pending count
    // of 1 shows, and the next step emits it.
    EXPECT_FALSE(effects->PlayBurst(Hit, target.Get()));
    EXPECT_EQ(burst.PendingBursts(), 1);
    Step();
    EXPECT_EQ(burst.PendingBursts(), 0);
    EXPECT_EQ(burst.control->ParticleCount(), 1);
    EXPECT_FALSE(burst.IsEnabled()); // asleep until the next burst

    EXPECT_TRUE(effects->PlayBurst(Shield, target.Get()));
    // Even a type with a starter gives an empty handle when there is no target.
    EXPECT_FALSE(effects->PlayBurst(Shield, nullptr));
}

TEST_F(EffectsTest, AWholeEffectNeedsALoadedTemplate) {
    Assets::Register("effects/test_shield", EffectLasting(1, false));
    // The inline template is left empty, so the effect can come only from the asset reference set
    // next.
    ComplexBurstParticleStarter& starter = effects->AddStarter(Shield, {});
    starter.reference = ComponentReference<ComplexBurstParticle>("effects/test_shield");
    Start();

    // Nothing is loaded before a user asks, so there is nothing to play.
    EXPECT_FALSE(effects->PlayBurst(Shield, target.Get()));

    auto user = std::make_unique<User>();
    effects->PreloadEffect(Shield, *user);
    // Asking twice counts as one user, so a single release is enough to unload the template.
    effects->PreloadEffect(Shield, *user);
    EXPECT_EQ(starter.UserCount(), 1);
    Step(2);
    ASSERT_TRUE(starter.IsLoaded());
    EXPECT_EQ(Assets::UseCount("effects/test_shield"), 1);
    EXPECT_TRUE(effects->PlayBurst(Shield, target.Get()));

    // The last user to go lets the template go, and the next one loads it again.
    user.reset();
    // Unloading happens at once, with no step in between, unlike loading, which is given two
    // steps.
    EXPECT_FALSE(starter.IsLoaded());
    EXPECT_EQ(Assets::UseCount("effects/test_shield"), 0);
    User again;
    effects->PreloadEffect(Shield, again);
    Step(2);
    EXPECT_TRUE(starter.IsLoaded());
}

TEST_F(EffectsTest, AHandleOutlivesItsEffectWithoutReachingTheNextOne) {
    // With no time limit, only the Deactivate() call below can end the first effect.
    ComplexBurstParticleStarter& starter = effects->AddStarter(Shield, EffectLasting(0, false));
    Start();
    const ParticleHandle first = effects->PlayBurst(Shield, target.Get());
    ASSERT_TRUE(first);
    // The address is saved now because the handle is empty once the effect has ended.
    const ComplexBurstParticle* object = first.Get();
    first->Deactivate();
    EXPECT_FALSE(first);

    // The pool hands out the same object again; the old handle cannot reach it.
    const ParticleHandle second = effects->PlayBurst(Shield, target.Get());
    // Proves that the object really was reused; otherwise the checks on the old handle would say
    // nothing about reuse.
    ASSERT_EQ(second.Get(), object);
    EXPECT_FALSE(first);
    EXPECT_THROW(first->Deactivate(), std::exception);
    EXPECT_TRUE(second);
    EXPECT_TRUE(second->GetNode().IsActiveSelf());
    EXPECT_EQ(starter.ActiveCount(), 1);
}

TEST_F(EffectsTest, AnEffectLastsItsTimeInBattleTimeAndEndsWithWhatItFollows) {
    effects->AddStarter(Shield, EffectLasting(1, false));
    effects->AddStarter(ThunderShield, EffectLasting(0, true));
    Start();

    // The life of 1 is counted in battle time. At normal speed the effect is alive after 0.9 and
    // gone after 1.05; at double speed it lasts 1 / 2 = 0.5, so it is alive after 0.4 and gone
    // after 0.55.
    for (const bool doubleSpeed : {false, true}) {
        if (doubleSpeed) game->Player().SetBattleSpeed(2.0f);
        const ParticleHandle effect = effects->PlayBurst(Shield, target.Get());
        const float lasts = doubleSpeed ? 0.5f : 1;
        Run(lasts - 0.1f);
        EXPECT_TRUE(effect) << doubleSpeed;
        Run(0.15f);
        EXPECT_FALSE(effect) << doubleSpeed;
    }

    const ParticleHandle follower = effects->PlayBurst(ThunderShield, target.Get());
    // Moving the target after the effect has started tells following apart from merely starting at
    // the target's position.
    target->SetPosition({3, 1, 0});
    Step();
    ASSERT_TRUE(follower);
    EXPECT_EQ(follower->GetNode().Position(), Vector3(3, 1, 0));
    target->Destroy();
    Step(2);
    EXPECT_FALSE(follower);
}

TEST_F(EffectsTest, ATypeHasOneStarter) {
    effects->AddStarter(Shield, EffectLasting(1, false));
    effects->AddBurstStarter(Shield, {});
    // Adding the second starter is accepted, even though it is of the other kind; the clash
    // surfaces only on initialization.
    EXPECT_THROW(Start(), std::logic_error);
}

} // namespace

namespace {

class GameEffectsTest : public GameTest {};

// A type without a starter plays nothing, so every effect that a unit or a figure's blows name must have one.
TEST_F(GameEffectsTest, EveryEffectThatUnitsAndTheirBlowsUseHasAStarter) {
    // This is the controller the launched game set up, not one filled by the test.
    const EffectController& fx = *Root().effects;
    std::set<ParticleType> used;
    for (const AttackStyle style : EnumValues<AttackStyle>()) {
        for (const ParticleAnimationParameter& blow : CharacterAttackParticles(style)) used.insert(blow.particleType);
    }
    for (const CardID id : EnumValues<CardID>()) {
        const UnitAsset* unit = game->CardDatabase().GetUnit(id);
        // Not every card is a unit, so ids without one are skipped.
        if (!unit) continue;
        used.insert({unit->impactType, unit->attackType, unit->shieldParticles, unit->legendaryBonus.particle});
    }
    // A default-constructed icon is enough, since only the initial value of its field is read.
    used.insert(TraitIcon().traitActivateParticle); // the badge over a unit whose trait wakes
    // Units may leave a field at None, which asks for no effect and so needs no starter.
    used.erase(None);
    // Guards against the loop below passing because nothing was collected.
    ASSERT_FALSE(used.empty());
    for (const ParticleType type : used) EXPECT_TRUE(fx.GetParticleStarter(type)) << EnumName(type);

    // The effects whose handles are kept are whole effects, which stay with their unit.
    for (const ParticleType type : {InfernoTrait, FireEffectTrait, TraitTauntTarget, ResurrectTrait, BeeShield,
                                    ThunderShield, PrinceMeleeBonus, PirateRangedBonus, MajorCanadaBonus}) {
        // The cast gives null both for a missing starter and for a burst starter, which could not
        // supply a handle to keep.
        const auto* starter = dynamic_cast<ComplexBurstParticleStarter*>(fx.GetParticleStarter(type));
        ASSERT_TRUE(starter) << EnumName(type);
        // A starter that is not loaded plays nothing, so these must be ready without a preload by
        // the test.
        EXPECT_TRUE(starter->IsLoaded()) << EnumName(type);
    }
}

} // namespace
