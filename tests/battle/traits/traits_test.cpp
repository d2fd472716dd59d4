/*
 * Puts units with traits into sandbox battles and checks the damage, effects and state they cause,
 * and that nothing outlives its unit or battle. The shared fixture places units, steps the game
 * until a condition holds and searches the whole scene for visible parts such as projectiles and
 * particles. One parameterised suite sends each listed hero through complete fights; the other
 * battle tests stage a single trait with stunned dummies as targets. Many effects come from pools,
 * so the tests tell a released object from a destroyed one. The settings tests at the end need no
 * game.
 */
#include <gmock/gmock.h>

#include "battle/grid/dynamic_grid.h"
#include "battle/presentation/character.h"
#include "battle/presentation/particle_pools.h"
#include "battle/projectiles/projectile.h"
#include "battle/traits/legendary/super_shield_projectile.h"
#include "battle/traits/trait.h"
#include "battle/traits/traits_controller.h"
#include "battle/units/pawns_controller.h"
#include "battle/units/trait_icon.h"
#include "battle/view/damage_pop_up.h"
#include "battle/world/world_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene_graph.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "framework/text/set_text_core.h"
#include "game/cards/unit_asset.h"
#include "game/game_test.h"
#include "game/player/player_controller.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/game_settings.h"
#include "modes/sandbox/sandbox.h"
#include "support/logged_errors.h"
#include "ui/traits/trait_color_scheme.h"

namespace {

class TraitsTest : public GameTest {
protected:
    using enum CardID;

    void SetUp() override {
        Launch();
        field = Sandbox::Install(Root());
    }

    TraitSettings& Settings() { return *game->GameSettings().traitSettings; }
    PawnsController& Roster() { return *game->World().pawns; }
    DynamicGrid& Grid() { return *game->World().grid; }
    RunState State() { return game->GameMode().RunState(); }
    // A jumper marks its landing square ahead of the battle, so this counts the reservations still
    // held.
    auto ReservedSquares() { return std::ranges::count(Grid().Squares(), true, &GridSquare::teleportPoint); }

    // Searches below each top-level node and drops whatever is inactive itself or through a
    // parent, so objects resting in a pool do not count. The result holds plain pointers: take a
    // Ref before stepping on if the object may be destroyed meanwhile.
    template <class T>
    std::vector<T*> AllShown() {
        std::vector<T*> shown;
        for (Node* top : App().Graph().Root().Children())
            std::ranges::copy(top->GetAllInChildren<T>(), back_inserter(shown));
        std::erase_if(shown, [](T* part) { return !part->GetNode().IsActiveInHierarchy(); });
        return shown;
    }

    // An enemy that does nothing, and takes a long time to kill.
    Pawn& AddDummy(Vector2Int square) {
        Pawn& dummy = field->AddEnemy(C_Knight, square, 3, 10);
        // The flag is set directly, without a StunEffect that would run out and wake the dummy.
        dummy.isStunned = true;
        return dummy;
    }

    // The short run gives the new phase some frames to take effect; a jumper, for one, has
    // reserved its landing by the time this returns.
    void Prepare() {
        field->Prepare();
        Run(0.1f);
    }

    void StartBattle() {
        Prepare();
        game->World().StartBattle();
    }

    // Tests the condition before each frame and once more at the end, so a condition that already
    // holds costs no frame, and one that succeeds is evaluated twice. It must therefore bear being
    // repeated. The limit is in game time, added up from the frame deltas; on running out, the
    // result is whatever the condition says then.
    template <class Condition>
    bool RunUntil(Condition condition, float seconds = 10) {
        for (float waited = 0; waited < seconds && !condition(); waited += Time::Delta()) Step();
        return condition();
    }

    // Measured against full health, so healing reduces it. Rounding removes the float noise that
    // would upset comparisons with whole numbers.
    static float Lost(const Pawn& pawn) { return std::round(pawn.MaxHealth() - pawn.Health()); }

    Ref<Sandbox> field;
};

class EveryTraitTest : public TraitsTest, public testing::WithParamInterface<CardID> {
protected:
    // Takes squares as the player sees them and mirrors the column for enemies: on a grid 8 wide,
    // column 3 becomes 8 - 1 - 3 = 4. Both sides thus start a fight with the same layout.
    Pawn& Add(Team team, CardID id, Vector2Int square, int stars) {
        if (team == Team::Player) return field->AddPlayer(id, square, stars);
        return field->AddEnemy(id, {Grid().Size().x - 1 - square.x, square.y}, stars);
    }

    void ExpectNothingLeftOn(const Pawn& pawn) {
        EXPECT_FALSE(pawn.isClone || pawn.isStunned || pawn.isInvincible || pawn.isTaunting || pawn.IsTaunted() ||
                     pawn.Shielded() || pawn.IsDoingSpecialTrait());
        // The effects are checked apart from the flags, since an effect could still be attached
        // after its flag was cleared.
        for (const TraitType effect :
             {TraitType::StunEffect, TraitType::FireEffect, TraitType::ShieldEffect, TraitType::TauntEffect}) {
            EXPECT_FALSE(pawn.HasTrait(effect)) << EnumName(effect);
        }
    }

    // Those at the top of the scene, where markers are, except for the pool of sounds.
    static std::vector<std::string> LooseNodes() {
        std::vector<std::string> names;
        for (const Node* node : App().Graph().Root().Children()) {
            if (!node->Get<PooledAudioSource>()) names.push_back(node->Name());
        }
        return names;
    }

    // Runs one whole fight with the hero on the given side, resets both rosters and looks for
    // leftovers on the units, in the pools and on the grid. It ends with an empty field, because
    // the next fight in the same game places its units on the same squares.
    void Fight(Team side, bool doubleSpeed) {
        SCOPED_TRACE(EnumName(side) + (doubleSpeed ? " at double speed" : ""));
        game->Player().SetBattleSpeed(doubleSpeed, false);
        const Team other = side == Team::Player ? Team::Enemy : Team::Player;
        Pawn& hero = Add(side, GetParam(), {3, 2}, 2);
        Add(side, C_Knight, {3, 3}, 1).SetHealth(100);
        for (const int row : {1, 2, 3}) Add(other, C_Swordfighter, {3, row}, 1);
        StartBattle();
        // Either side may win; the battle only has to end within 60 seconds.
        ASSERT_TRUE(RunUntil([&] { return State() != RunState::Battle; }, 60));

        Run(1.2f);
        // The reset brings back the dead as well, so that all units can be inspected. The runs
        // before and after it give fading effects time to finish.
        Roster().ResetPlayerPawns();
        Roster().ResetEnemyPawns();
        Run(1.2f);
        // The hero, its ally and three swordfighters make 5. A copy still listed would raise the
        // sum, and a unit that was not restored would lower it.
        EXPECT_EQ(Roster().ActivePlayerPawns().size() + Roster().ActiveEnemyPawns().size(), 5u);
        for (const Ref<Pawn>& pawn : Roster().ActivePlayerPawns()) ExpectNothingLeftOn(*pawn);
        for (const Ref<Pawn>& pawn : Roster().ActiveEnemyPawns()) ExpectNothingLeftOn(*pawn);
        EXPECT_FALSE(hero.GradientBlender().IsBlending());
        EXPECT_FALSE(hero.traitIcon->GetNode().IsActiveSelf());
        EXPECT_THAT(AllShown<ComplexBurstParticle>(), testing::IsEmpty());
        EXPECT_THAT(AllShown<SuperShieldProjectile>(), testing::IsEmpty());
        for (const PooledAudioSource* sound : AllShown<PooledAudioSource>()) {
            // A single sound may still be fading out, but a loop that goes on playing has lost
            // whoever should stop it.
            EXPECT_FALSE(sound->source->Loop() && sound->source->IsPlaying());
        }

        // Markers and reservations come back with the preparation, and must go with their units.
        Prepare();
        field->Reset({});
        Step();
        EXPECT_EQ(ReservedSquares(), 0);
    }
};

TEST_P(EveryTraitTest, FightsToTheEndOnEitherSideAtBothSpeedsAndLeavesNothingBehind) {
    // Taken before the first fight. The subset check at the end lets nodes disappear, but fails on
    // a new name or on one more node of a known name.
    const std::vector<std::string> before = LooseNodes();
    for (const Team side : {Team::Player, Team::Enemy}) {
        for (const bool doubleSpeed : {false, true}) Fight(side, doubleSpeed);
    }
    EXPECT_THAT(LooseNodes(), testing::IsSubsetOf(before));
}

INSTANTIATE_TEST_SUITE_P(, EveryTraitTest,
                         testing::Values(CardID::E_Orc, CardID::C_Fighter, CardID::E_DarkSideMan, CardID::R_Grenadier,
                                         CardID::C_Ninja, CardID::C_ZapMan, CardID::R_Witch, CardID::R_Farmer,
                                         CardID::R_Lancer, CardID::R_Executioner, CardID::R_Thor, CardID::E_DeadPuddle,
                                         CardID::E_BatDude, CardID::R_Ange, CardID::R_JollyNurse, CardID::R_Crusader,
                                         CardID::L_Prince, CardID::L_Pirate, CardID::L_MajorCanada),
                         [](const testing::TestParamInfo<CardID>& hero) { return EnumName(hero.param); });

// The hero stands on {3, 2} with a dummy right in front as its target. A second dummy lies within
// the trait's shape and a third just beyond it: the Executioner, for instance, must hit {5, 3} but
// not {6, 2}.
TEST_F(TraitsTest, AreaTraitsReachTheirShapeAndNoFurther) {
    struct Case {
        CardID hero;
        Vector2Int inside;
        Vector2Int outside;
    };
    for (const auto& [hero, inside, outside] :
         {Case{R_Hellebardier, {5, 2}, {5, 3}}, Case{R_Executioner, {5, 3}, {6, 2}}, Case{E_BatDude, {6, 2}, {6, 3}},
          Case{L_Prince, {7, 3}, {4, 4}}, Case{R_JollyNurse, {6, 0}, {7, 3}}, Case{R_Lancer, {4, 3}, {5, 2}}}) {
        SCOPED_TRACE(EnumName(hero));
        field->Reset({});
        field->AddPlayer(hero, {3, 2});
        AddDummy({4, 2});
        const Pawn& near = AddDummy(inside);
        const Pawn& far = AddDummy(outside);
        StartBattle();
        // A fixed time rather than a wait for the first hit, since the far dummy has to stay
        // unhurt throughout.
        Run(4);
        EXPECT_GT(Lost(near), 0);
        EXPECT_EQ(Lost(far), 0);
    }
}

TEST_F(TraitsTest, LegendaryUnitsGoBackToAttacking) {
    for (const CardID hero : {L_Prince, L_Pirate, L_MajorCanada}) {
        SCOPED_TRACE(EnumName(hero));
        field->Reset({});
        const Pawn& unit = field->AddPlayer(hero, {3, 2});
        const Pawn& dummy = AddDummy({4, 2});
        StartBattle();
        // The start has to be seen before the end; otherwise the second wait would succeed at
        // once, before the trait had begun.
        ASSERT_TRUE(RunUntil([&] { return unit.IsDoingSpecialTrait(); }));
        ASSERT_TRUE(RunUntil([&] { return !unit.IsDoingSpecialTrait(); }));
        EXPECT_TRUE(RunUntil([&] { return unit.IsDoingSpecialTrait(); }, 15)) << "only hits charge it again";
        // A loss above four plain hits shows that the unit did not stand idle between its
        // specials.
        EXPECT_GT(Lost(dummy), 4 * unit.Damage());
    }
}

TEST_F(TraitsTest, TheThrownShieldHurtsBothWaysAndIsCaught) {
    game->Player().SetBattleSpeed(true, false);
    const Pawn& thrower = field->AddPlayer(L_MajorCanada, {1, 2});
    const Pawn& dummy = AddDummy({4, 2});
    StartBattle();
    ASSERT_TRUE(RunUntil([&] { return !AllShown<SuperShieldProjectile>().empty(); }));
    // Held as a Ref because the shield is destroyed before the test ends, and the last check asks
    // whether it is gone.
    const Ref<SuperShieldProjectile> shield = AllShown<SuperShieldProjectile>().front();
    // Waits until the shield has nearly reached the last column. It has passed the dummy by then,
    // so the damage noted next belongs to the way out and any increase to the way back.
    ASSERT_TRUE(RunUntil([&] { return shield->Position().x > Grid().GetSquare(7, 2)->Position().x - 0.3f; }));
    const float outwards = Lost(dummy);
    EXPECT_GT(outwards, 0);
    ASSERT_TRUE(RunUntil([&] { return !shield->gameObjectToDisable->IsActiveSelf(); }));
    EXPECT_GT(Lost(dummy), outwards);
    EXPECT_TRUE(RunUntil([&] { return !thrower.IsDoingSpecialTrait(); }));
    EXPECT_FALSE(shield);
}

TEST_F(TraitsTest, ABattleThatEndsDuringTheWindUpThrowsNoShield) {
    const Pawn& thrower = field->AddPlayer(L_MajorCanada, {1, 2});
    Pawn& dummy = AddDummy({4, 2});
    StartBattle();
    // The trait starts together with the battle, without a frame in between, so the kill below
    // falls into the wind-up.
    ASSERT_TRUE(thrower.IsDoingSpecialTrait());
    dummy.KillSelf();
    // A false result is the success here: no shield showed up during the whole second.
    EXPECT_FALSE(RunUntil([&] { return !AllShown<SuperShieldProjectile>().empty(); }, 1));
}

TEST_F(TraitsTest, UnitsBroughtInFromTheBenchCopyShieldAndJump) {
    const Pawn& ally = field->AddPlayer(C_Knight, {0, 0});
    Pawn& copier = field->AddPlayer(E_DeadPuddle, {0, -1});
    Pawn& bearer = field->AddPlayer(R_Thor, {1, -1});
    Pawn& jumper = field->AddPlayer(C_Ninja, {2, -1});
    AddDummy({4, 0});
    Prepare();
    // Each unit gives up its bench seat first, then takes the square, and only then does the
    // roster count it as fielded. The copier and the shield bearer end up next to the knight on
    // {0, 0}.
    for (const auto& [pawn, square] : {std::pair{&copier, Vector2Int(1, 0)}, {&bearer, {0, 1}}, {&jumper, {1, 5}}}) {
        pawn->LeaveGrid();
        pawn->TryPlaceOnSquare(*Grid().GetSquare(square), true);
        Roster().MovePlayerPawnToField(*pawn);
    }
    Run(0.1f);
    // The landing mirrors the jumper's column: from 1 on a grid 8 wide to 6, in the same row.
    EXPECT_TRUE(Grid().GetSquare(6, 5)->teleportPoint);
    game->World().StartBattle();

    // No frame has passed since the start, so the jump, the shield and the copy must all be done
    // within StartBattle itself.
    EXPECT_EQ(jumper.CurrentOccupiedSquare(), Grid().GetSquare(6, 5));
    EXPECT_EQ(ReservedSquares(), 0);
    EXPECT_EQ(ally.ShieldSize(), Math::FloorToInt(bearer.MaxHealth() * Settings().shieldEffect.shiledSize));
    // The copy was added last, so it is at the back of the roster.
    const Pawn& copy = *Roster().ActivePlayerPawns().back();
    EXPECT_TRUE(copy.isClone);
    EXPECT_EQ(copy.CardId(), C_Knight);
    EXPECT_EQ(copy.Health(), ally.MaxHealth() / 2);
    EXPECT_EQ(copy.Damage(), ally.Damage() / 2);
}

TEST_F(TraitsTest, TheCopyBorrowsItsLookFromThePoolAndGivesItBack) {
    const LoopingParticlePool& looks = *game->Effects().cloneEffectPool;
    field->AddPlayer(E_DeadPuddle, {0, 0});
    AddDummy({7, 5});
    // The look has to return both when the battle ends and when the units are cleared. The second
    // pass also shows reuse: one active and none inactive means that no second instance was made.
    for (const bool clearTheField : {false, true}) {
        StartBattle();
        ASSERT_TRUE(RunUntil([&] { return looks.ActiveCount() == 1; }, 2));
        EXPECT_EQ(looks.InactiveCount(), 0);
        if (clearTheField) {
            Roster().ClearPlayerPawns();
        } else {
            game->GameMode().SetRunState(RunState::WinningSequence);
        }
        EXPECT_TRUE(RunUntil([&] { return looks.ActiveCount() == 0 && looks.InactiveCount() == 1; }, 3));
        // Readies the copier for the second pass, which starts another battle with it.
        Roster().ResetPlayerPawns();
    }
}

TEST_F(TraitsTest, AJumperFreesItsLandingWhenItGoesAndStaysWhenThereIsNone) {
    field->AddPlayer(C_Ninja, {1, 5});
    Prepare();
    EXPECT_EQ(ReservedSquares(), 1);
    Roster().ClearPlayerPawns();
    Step();
    EXPECT_EQ(ReservedSquares(), 0);

    const Pawn& jumper = field->AddPlayer(C_Ninja, {1, 5});
    AddDummy({4, 0});
    // Has to follow the placing and come before the start: with each square marked as taken, the
    // jumper finds no landing and must stay where it is.
    for (GridSquare* square : Grid().Squares()) square->teleportPoint = true;
    StartBattle();
    EXPECT_EQ(jumper.CurrentOccupiedSquare(), Grid().GetSquare(1, 5));
}

TEST_F(TraitsTest, AReviveComesOnceARoundInAnotherRig) {
    Pawn& unit = field->AddPlayer(R_Farmer, {0, 0});
    // Keeps the side alive while the Farmer is down, so that the battle goes on.
    field->AddPlayer(C_Knight, {0, 5});
    AddDummy({7, 5});
    StartBattle();
    const Character* ownRig = unit.GetCharacter();
    const auto strike = [&] { unit.ReceiveDamage(9999, nullptr, TraitType::None); };

    strike();
    Run(0.5f);
    // This blow falls during the revival and must do nothing, which is why exactly half the health
    // is expected below.
    strike();
    EXPECT_EQ(unit.Health(), unit.MaxHealth() / 2);
    EXPECT_NE(unit.GetCharacter(), ownRig);
    // By now 1.2 seconds have passed since the first blow and the protection is over; with the
    // revive used up, the next blow is final.
    Run(0.7f);
    strike();
    EXPECT_FALSE(unit.IsAlive());
    Run(1.2f);

    Roster().ResetPlayerPawns();
    EXPECT_EQ(unit.GetCharacter(), ownRig);
    strike();
    EXPECT_TRUE(unit.IsAlive());

    // The rig is still loading.
    Roster().ResetPlayerPawns();
    // The reset came before the other rig had loaded. When the load completes during this run, it
    // must neither replace the unit's own rig nor leave a second one beneath it, not even an
    // inactive one.
    Run(0.2f);
    EXPECT_EQ(unit.GetCharacter(), ownRig);
    EXPECT_THAT(unit.GetNode().GetAllInChildren<Character>(Search::IncludeInactive), testing::ElementsAre(ownRig));
    strike();
    // Here the unit itself goes while the rig loads. No check follows, since the run only has to
    // survive the late arrival.
    Roster().ClearPlayerPawns();
    Run(0.2f);
}

TEST_F(TraitsTest, TheBadgeOfAUnitAndOfItsPopUpsWearsItsTraitsColoursAndCountsFromTwo) {
    const auto expectColours = [](TraitIcon& badge, const BaseTraitSettings& trait) {
        for (const int group : {1, 4}) {
            ASSERT_FALSE(badge.colorScheme->GetColor(group).empty());
            EXPECT_EQ(badge.colorScheme->GetColor(group)[0]->GetColor(), trait.colorScheme.at(group));
        }
    };
    Pawn& orc = field->AddPlayer(E_Orc, {0, 1});
    TraitIcon& badge = *orc.traitIcon;
    expectColours(badge, Settings().bloodlust);
    EXPECT_FALSE(badge.GetNode().IsActiveSelf());
    ITrait& bloodlust = *orc.traits->TryGetTrait(TraitType::Bloodlust);
    // Counts are raised by hand: 1 shows the badge without a number, 2 adds the number and 0 hides
    // the badge again.
    bloodlust.onCountChanged.Invoke(1);
    EXPECT_TRUE(badge.GetNode().IsActiveSelf());
    EXPECT_FALSE(badge.countText->GetNode().IsActiveSelf());
    bloodlust.onCountChanged.Invoke(2);
    EXPECT_TRUE(badge.countText->GetNode().IsActiveSelf());
    bloodlust.onCountChanged.Invoke(0);
    EXPECT_FALSE(badge.GetNode().IsActiveSelf());

    DamagePopUpController& popUps = BuildDamagePopUps(Node::Create("Level"));
    popUps.Initialize(*game);
    DamagePopUp& stunned = popUps.Spawn({}, 50, TraitType::Stun, Team::Enemy);
    EXPECT_TRUE(stunned.traitIcon->GetNode().IsActiveSelf());
    expectColours(*stunned.traitIcon, Settings().stun);
}

TEST_F(TraitsTest, KillsHealAndEnrageButNeverRaiseTheDead) {
    Pawn& orc = field->AddPlayer(E_Orc, {0, 1});
    Pawn& feeder = field->AddPlayer(E_DarkSideMan, {0, 0});
    AddDummy({7, 5});
    StartBattle();
    const float damage = orc.Damage();
    for (int kills = 0; kills < 2; ++kills) orc.TriggerTraits(TraitTriggerType::EnemyKilled);
    EXPECT_TRUE(orc.traitIcon->countText->GetNode().IsActiveInHierarchy());
    // The increases add up instead of compounding: at 0.1 per kill, two kills would give 1.2 times
    // the damage, not 1.21.
    EXPECT_FLOAT_EQ(orc.Damage(), damage * (1 + 2 * Settings().bloodlust.percentageIncrease));

    feeder.SetHealth(1);
    feeder.TriggerTraits(TraitTriggerType::EnemyKilled);
    EXPECT_EQ(feeder.Health(), 1 + std::trunc(feeder.MaxHealth() * Settings().healOnKill.healAmount));
    feeder.KillSelf();
    // Healing a dead unit would lift its health above zero, so the trigger must have no effect
    // after death.
    feeder.TriggerTraits(TraitTriggerType::EnemyKilled);
    EXPECT_FALSE(feeder.IsAlive());
}

TEST_F(TraitsTest, AHealerTendsTheWoundedAndFireBurnsOnlyOnce) {
    const Pawn& healer = field->AddPlayer(R_Ange, {3, 2});
    Pawn& witch = field->AddPlayer(R_Witch, {0, 0}, 3);
    Pawn& dummy = AddDummy({4, 2});
    witch.isStunned = true;
    witch.SetHealth(1);
    StartBattle();
    EXPECT_TRUE(RunUntil([&] { return witch.Health() > 1; }));
    // The wait stops on the frame of the first heal, so this is a single one, a share of the
    // healer's full health and not of the patient's.
    EXPECT_FLOAT_EQ(witch.Health(), 1 + healer.MaxHealth() * Settings().heal.healAmount);

    Pawn& burning = AddDummy({7, 5});
    witch.AddTraitToTarget(TraitType::FireEffect, &burning);
    dummy.AddTraitToTarget(TraitType::FireEffect, &burning);
    Run(Settings().fireEffect.interval * 2.5f);
    // Two ticks fit into 2.5 intervals. The sum allows for the witch's fire alone, so the second
    // fire neither adds to it nor takes its place.
    EXPECT_EQ(Lost(burning), 2 * std::floor(witch.Damage() * Settings().fireEffect.damage));
}

TEST_F(TraitsTest, StunsShortenAndARenewedTauntBindsToItsNewSource) {
    Pawn& victim = field->AddPlayer(C_Knight, {0, 0}, 3);
    Pawn& first = AddDummy({7, 0});
    Pawn& second = AddDummy({7, 5});
    StartBattle();
    const auto framesStunned = [&] {
        int frames = 0;
        victim.AddTrait(TraitType::StunEffect, &first);
        // The stun is renewed on each frame. If a renewal prolonged it, the loop would never end.
        for (Step(); victim.isStunned; Step(), ++frames) victim.AddTrait(TraitType::StunEffect, &first);
        return frames;
    };
    const int firstStun = framesStunned();
    EXPECT_THAT(framesStunned(), testing::AllOf(testing::Gt(0), testing::Lt(firstStun)));

    for (Pawn* taunter : {&first, &second}) {
        victim.AddTrait(TraitType::TauntEffect, taunter);
        Step();
        EXPECT_EQ(victim.Taunter(), taunter);
        EXPECT_EQ(victim.AI().Target(), taunter);
        // The first taunt must have worn off before the second comes, so that the second has to
        // set its own source.
        ASSERT_TRUE(RunUntil([&] { return !victim.IsTaunted(); }));
    }
}

TEST_F(TraitsTest, AChainThatLosesItsShotIsNotTakenUpByTheNextShotFromThePool) {
    Pawn& nurse = field->AddPlayer(R_JollyNurse, {3, 2});
    Pawn& struck = AddDummy({4, 2});
    Pawn& next = AddDummy({5, 2});
    const Pawn& beyond = AddDummy({7, 2}); // in reach of the second only
    StartBattle();
    Ref<Projectile> jump;
    ASSERT_TRUE(RunUntil([&] {
        for (Projectile* shot : AllShown<Projectile>()) {
            // Only the chain's jump is aimed at this dummy, as the nurse herself attacks the
            // nearer one. Setting the reference again on a repeated call does no harm.
            if (shot->Target() == &next) jump = *shot;
        }
        return static_cast<bool>(jump);
    }));
    // Stops the nurse from firing shots of her own, which could take the released projectile out
    // of the pool too early.
    nurse.isStunned = true;
    next.KillSelf();
    ASSERT_TRUE(RunUntil([&] { return !jump->GetNode().IsActiveSelf(); }));

    bool reused = false;
    // Fires by hand until the pool hands out the very projectile that the chain lost. The shots
    // carry no damage; what matters is whether their arrival sets off the old chain.
    for (int shots = 0; shots < 8 && !reused; ++shots) reused = &nurse.ShootProjectile(&struck, 0) == jump.Get();
    ASSERT_TRUE(reused);
    Run(2);
    EXPECT_EQ(Lost(beyond), 0);
}

TEST_F(TraitsTest, ALateHandleCannotEndSomebodyElsesEffect) {
    EffectController& effects = game->Effects();
    EXPECT_FALSE(effects.PlayBurst(ParticleType::InfernoTrait, nullptr));
    const ParticleHandle first = effects.PlayBurst(ParticleType::InfernoTrait, &Root().GetNode());
    const ComplexBurstParticle* pooled = first.Get();
    first->Deactivate();
    // The pool returns the same object for the second burst, so a plain pointer could not tell the
    // two uses apart. The first handle must read as empty although the object is active again.
    EXPECT_EQ(effects.PlayBurst(ParticleType::InfernoTrait, &Root().GetNode()).Get(), pooled);
    EXPECT_FALSE(first);
}

TEST(TraitSettingsTest, ChainsRoundAndNeverHealAndBloodlustLevelsOff) {
    const ChainHitSettings chain;
    EXPECT_EQ(chain.JumpDamage(15, 1), 11);
    // Far along the chain the damage stops at 0; a negative value would heal the target.
    EXPECT_EQ(chain.JumpDamage(100, 4), 0);

    BloodlustTraitSettings bloodlust;
    bloodlust.effectKillMargins = {1, 3, 5};
    // The level is the index of the first margin that is not below the kills: 2 kills stop at
    // margin 3, index 1. Beyond the last margin it stays at the last index, so 9 kills still give
    // 2.
    for (const auto& [kills, level] : {std::pair{1, 0}, {2, 1}, {3, 1}, {4, 2}, {9, 2}}) {
        EXPECT_EQ(bloodlust.GetEffectLevelForKills(kills), level) << kills;
    }
}

TEST(TraitSettingsTest, TheMarginCheckLogsTheLevelOfEachKillCountFromOne) {
    BloodlustTraitSettings bloodlust;
    bloodlust.effectKillMargins = {1, 3, 5};
    LoggedMessages logged(LogType::Log);
    bloodlust.TestEffectMargins();
    // The log counts levels from one, so each is one higher than what GetEffectLevelForKills
    // returns.
    EXPECT_THAT(logged.messages, testing::ElementsAre("Testing Effect Level for Kill Margins... \n"
                                                      "Kills:1 | Power Level: 1 \n"
                                                      "Kills:2 | Power Level: 2 \n"
                                                      "Kills:3 | Power Level: 2 \n"
                                                      "Kills:4 | Power Level: 3 \n"
                                                      "Kills:5 | Power Level: 3 \n"
                                                      "Kills:6 | Power Level: 3 \n"
                                                      "Kills:7 | Power Level: 3 \n"
                                                      "Kills:8 | Power Level: 3 \n"
                                                      "Kills:9 | Power Level: 3 \n"));
}

} // namespace
