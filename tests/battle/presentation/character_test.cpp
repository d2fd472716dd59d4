/*
 * Checks the figure of a unit: its animator, sockets, auras and glows, the loading of its skins,
 * and the pools that lend it effects. CharacterTest builds lone rigs from art and drives them
 * frame by frame, while BattleLooksTest puts real units in a sandbox battle. Much here takes
 * effect only as frames pass, so a test steps the game after a trigger, a load or a Destroy before
 * it looks. The pools are shared by all figures of a test, which is why their counts can show an
 * effect borrowed twice or not given back.
 */
#include "battle/presentation/character.h"

#include <set>

#include <gmock/gmock.h>

#include "battle/presentation/effect_controller.h"
#include "battle/presentation/enemy_glow.h"
#include "battle/presentation/particle_pools.h"
#include "battle/presentation/skeleton.h"
#include "battle/units/pawn.h"
#include "battle/view/sprite_sorter.h"
#include "engine/assets/assets.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene_graph.h"
#include "framework/assets/latest_load.h"
#include "game/cards/card_asset_database.h"
#include "game/cards/card_collection_controller.h"
#include "game/cards/cards_controller.h"
#include "game/cards/unit_asset.h"
#include "game/cards/unit_card.h"
#include "game/game_test.h"
#include "modes/sandbox/sandbox.h"
#include "screens/widgets/ui_character_head.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class CharacterTest : public GameTest {
protected:
    EffectController& FX() { return *Root().effects; }

    // Initialize connects the rig to the game, so it comes after the node is built and before a
    // test uses the rig.
    Character& Build(const std::string& art = "heroes/pip", int stars = 1) {
        Character& rig = Instantiate<Character>([&](Node& node) { BuildCharacter(node, art, stars, {}); });
        rig.Initialize(Root());
        return rig;
    }

    // Plays the state machine until the condition holds, for at most `seconds`.
    template <class Condition>
    bool RunUntil(Condition condition, float seconds) {
        // The condition is asked once more after the loop, so one that comes true in the very last
        // frame still counts.
        for (float waited = 0; waited < seconds && !condition(); waited += frameLength) Step();
        return condition();
    }
};

TEST_F(CharacterTest, PicksTheAttackVariantOrTheSpecialOne) {
    Character& rig = Build();
    const auto variantOf = [&](bool special) {
        rig.Attack(1, special);
        return rig.animator->GetInteger("AttackVariant");
    };
    rig.numOfAttackAnimations = 1;
    // With a single attack animation nothing is drawn, and the default is used as it stands, even
    // though 4 is no index into the animations.
    rig.defaultAttackID = 4;
    EXPECT_EQ(variantOf(false), 4);

    // With several animations the default of 4 no longer matters and the variant is drawn from 0
    // to 2. If the draw is even, the chance that 60 attacks leave one out is below one in a
    // billion.
    rig.numOfAttackAnimations = 3;
    std::set<int> drawn;
    for (int attack = 0; attack < 60; ++attack) drawn.insert(variantOf(false));
    EXPECT_THAT(drawn, ElementsAre(0, 1, 2));

    rig.specialAttackID = characterSpecialAttackVariant;
    // The special attack wins over the draw, although three animations are still set.
    EXPECT_EQ(variantOf(true), characterSpecialAttackVariant);
    EXPECT_EQ(rig.animator->GetFloat("AttackSpeed"), 1);
}

TEST_F(CharacterTest, TheAnimatorClearsItsPlayingFlagsWhenTheClipsEnd) {
    Character& rig = Build();
    Step();
    rig.Die();
    // The flag is up as soon as Die returns, before the animator has had a frame, so code that
    // waits for the death cannot slip past it.
    EXPECT_TRUE(rig.IsDeathAnimationPlaying());
    EXPECT_TRUE(RunUntil([&] { return !rig.IsDeathAnimationPlaying(); }, 2));

    rig.Revive();
    // Gives the animator time to leave the death before the next attack is asked for.
    Run(0.5f);
    rig.specialAttackID = characterSpecialAttackVariant;
    rig.Attack(1, true);
    Step(2);
    EXPECT_TRUE(rig.IsSpecialAttackAnimationPlaying());
    EXPECT_TRUE(RunUntil([&] { return !rig.IsSpecialAttackAnimationPlaying(); }, 3));

    // Through every phase: the wait for what was thrown, the impact and the looping fire.
    rig.SetSpecialAttackIdle(true);
    // An ordinary special attack is over within the 3 seconds allowed above. With the idle flag
    // set it must still be playing after 2, since it waits for the flag to be cleared.
    rig.Attack(1, true);
    Run(2);
    EXPECT_TRUE(rig.IsSpecialAttackAnimationPlaying());
    // Both impact flags are set before the idle flag is cleared, so that the animator finds them
    // when it leaves the wait and goes on through the impact into the loop.
    rig.SetUseSpecialAttackImpact(true);
    rig.SetSpecialAttackImpactLooping(true);
    rig.SetSpecialAttackIdle(false);
    Run(2);
    EXPECT_TRUE(rig.IsSpecialAttackAnimationPlaying());
    EXPECT_TRUE(rig.animator->IsInState("SpecialImpactLoop"));
    rig.SetSpecialAttackImpactLooping(false);
    EXPECT_TRUE(RunUntil([&] { return !rig.IsSpecialAttackAnimationPlaying(); }, 2));

    // A death in the middle of a special attack clears it too.
    rig.SetSpecialAttackIdle(true);
    rig.Attack(1, true);
    // Brings the attack into its idle wait, which would not end by itself, so only the death can
    // have cleared the flag.
    Run(1.5f);
    rig.Die();
    Step(2);
    EXPECT_FALSE(rig.IsSpecialAttackAnimationPlaying());
}

// Every weapon's attacks strike when the unit's numbers say, at any pace, and every trigger and flag of the rig leads
// to a movement of its own.
TEST_F(CharacterTest, EveryStyleStrikesOnTimeAndHasAMovementForEachSignal) {
    constexpr float attackTime = 0.45f;
    for (const AttackStyle style : EnumValues<AttackStyle>()) {
        const CharacterMotion motion{style, attackTime, 0.9f};
        for (const int variant : {0, 1, characterSpecialAttackVariant}) {
            for (const float speed : {1.0f, 2.0f}) {
                SCOPED_TRACE(EnumName(style) + " variant " + std::to_string(variant) + " at " + std::to_string(speed));
                const bool bow = style == AttackStyle::Bow;
                Character& rig = Instantiate<Character>(
                    [&](Node& node) { BuildCharacter(node, bow ? "heroes/wren" : "heroes/pip", 1, motion); });
                // The part that may leave the hand: for a bow the arrow, for the other styles the
                // weapon itself.
                Node& held = *rig.GetNode().FindDescendant(bow ? "shot" : "weapon");
                Step();
                float elapsed = 0;
                float struck = -1;
                // The rig raises the event whose index is the attack's variant, so listening to
                // that one alone also proves that the right event was raised.
                rig.particleAnimationEvents->events[static_cast<std::size_t>(variant)].AddListener(
                    &rig, [&](const ParticleAnimationParameter&) {
                        // Keeps the first strike only. `elapsed` grows after the Step that raises
                        // the event, so the time read here can lag by a frame, which the tolerance
                        // below takes in.
                        if (struck < 0) struck = elapsed;
                    });
                rig.specialAttackID = characterSpecialAttackVariant;
                // One animation makes the rig use defaultAttackID, so the variant under test is
                // played and not a drawn one.
                rig.numOfAttackAnimations = 1;
                rig.defaultAttackID = variant;
                rig.Attack(speed, variant == characterSpecialAttackVariant);
                // The limit of 2 seconds ends the loop when no strike comes. `struck` is then
                // still -1 and the check below fails instead of the test hanging.
                for (; elapsed < 2 && struck < 0; elapsed += frameLength) Step();
                // At speed 2 the strike is due after 0.225 s, half of 0.45. The margin is two and
                // a half frames.
                EXPECT_NEAR(struck, attackTime / speed, 2.5f * frameLength);
                // What is thrown leaves the hand, and an arrow its bow; every other weapon stays in the hand.
                Step(3);
                EXPECT_EQ(held.IsActiveSelf(), style != AttackStyle::Throw && !bow);
                // A second later the hand must hold its arrow or weapon again, ready for the next
                // attack.
                Run(1);
                EXPECT_TRUE(held.IsActiveSelf());
                rig.GetNode().Destroy();
                Step();
            }
        }
    }

    // A call on the rig and the animator state that it must lead to.
    struct Signal {
        std::function<void(Character&)> send;
        std::string state;
    };
    const std::vector<Signal> signals{
        {[](Character& rig) { rig.StartWalking(); }, "Walk"},
        {[](Character& rig) { rig.Sit(true); }, "Sit"},
        {[](Character& rig) { rig.Stun(true); }, "Stun"},
        {[](Character& rig) { rig.Counter(); }, "Counter"},
        {[](Character& rig) { rig.GetHit(); }, "Flinch"},
        {[](Character& rig) { rig.Die(); }, "Die"},
        {[](Character& rig) { rig.StartMergeSourceAnimation(false); }, "Merge Source"},
        {[](Character& rig) { rig.StartMergeSourceAnimation(true); }, "Merge Source 3"},
        {[](Character& rig) { rig.StartMergeTargetAnimation(false); }, "Merge Target"},
    };
    for (const Signal& signal : signals) {
        SCOPED_TRACE(signal.state);
        // A new rig for each signal, since a state such as death or sitting would change how the
        // next one is answered.
        Character& rig = Build();
        Step();
        signal.send(rig);
        Step(2);
        EXPECT_TRUE(rig.animator->IsInState(AnimatorId(signal.state)));
        rig.GetNode().Destroy();
        Step();
    }
}

TEST_F(CharacterTest, HasEverySocketAndNothingForOneItLacks) {
    Character& rig = Build();
    for (const CharacterSocket type : EnumValues<CharacterSocket>()) EXPECT_TRUE(rig.GetSocket(type)) << EnumName(type);
    EXPECT_TRUE(rig.projectileSocket);
    EXPECT_TRUE(rig.projectileHitSocket);

    // Sockets are looked up in the skeleton's list, so taking the entry out makes a figure that
    // lacks one. The lookup then gives null, and an effect meant for that socket is not put
    // anywhere else.
    std::erase_if(rig.skeleton->sockets,
                  [](const SocketTransform& socket) { return socket.type == CharacterSocket::Weapon; });
    EXPECT_FALSE(rig.GetSocket(CharacterSocket::Weapon));
    const Template effect = [](Node& node) { ParticleSystem::Build(node, {}); };
    EXPECT_FALSE(rig.AddParticleSystemToSocket(effect, CharacterSocket::Weapon));
    EXPECT_TRUE(rig.AddParticleSystemToSocket(effect, CharacterSocket::Head));
}

TEST_F(CharacterTest, AuraForEpicAndLegendaryOnly) {
    Character& rig = Build();
    const auto auras = [&] { return FX().legendaryAuraPool->ActiveCount() + FX().epicAuraPool->ActiveCount(); };
    for (const Card::Rarity rarity : {Card::Rarity::Common, Card::Rarity::Rare}) {
        rig.SetRarityAuraNoPawn(true, rarity);
        EXPECT_FALSE(rig.skeleton->rarityAura);
    }
    rig.SetRarityAuraNoPawn(true, Card::Rarity::Legendary);
    // Asked for twice on purpose: the second call must keep the aura that is there and not borrow
    // another.
    rig.SetRarityAuraNoPawn(true, Card::Rarity::Legendary);
    EXPECT_EQ(auras(), 1);
    EXPECT_EQ(rig.skeleton->rarityAura->GetNode().Parent(), rig.GetSocket(CharacterSocket::Root));
    // The legendary aura has to go back before the epic one comes, or the sum over both pools
    // would be 2.
    rig.SetRarityAuraNoPawn(false, Card::Rarity::Legendary);
    rig.SetRarityAuraNoPawn(true, Card::Rarity::Epic);
    EXPECT_EQ(FX().epicAuraPool->ActiveCount(), 1);
    EXPECT_EQ(auras(), 1);
}

TEST_F(CharacterTest, GlowsAreBorrowedAndGivenBackBeforeTheFigureGoes) {
    Character& rig = Build();
    EnemyGlowPool& glows = *FX().enemyGlowPool;
    LoopingParticlePool& merge = *FX().mergeGlowPool;
    LoopingParticlePool& merge3 = *FX().merge3StarGlowPool;

    rig.SetEnemyGlowEnabled(true);
    rig.SetMergableGlowEnabled(true, false);
    rig.SetMergableGlowEnabled(true, true); // two-star units merging show the three-star glow
    rig.SetRarityAuraNoPawn(true, Card::Rarity::Epic);
    ASSERT_TRUE(rig.skeleton->enemyGlow);
    // A Ref of its own, so that the test can see after the figure's end whether the glow was
    // destroyed with it.
    const Ref<EnemyGlow> glow = rig.skeleton->enemyGlow;
    EXPECT_EQ(glow->GetNode().Parent(), rig.GetSocket(CharacterSocket::EnemyGlow));
    EXPECT_EQ(rig.skeleton->mergeGlow->GetNode().Parent(), rig.GetSocket(CharacterSocket::MergeGlow2Stars));
    EXPECT_EQ(rig.skeleton->mergeGlow3Stars->GetNode().Parent(), rig.GetSocket(CharacterSocket::MergeGlow3Stars));

    // Switched off, the enemy glow stays, hidden; the merge glow goes back.
    rig.SetEnemyGlowEnabled(false);
    EXPECT_FALSE(glow->GetNode().IsActiveSelf());
    EXPECT_EQ(glows.ActiveCount(), 1);
    rig.SetMergableGlowEnabled(false, false);
    EXPECT_EQ(merge.ActiveCount(), 0);
    rig.SetEnemyGlowEnabled(true);
    // The same glow as before is shown again, where a second one from the pool would leave the
    // hidden one behind.
    EXPECT_EQ(rig.skeleton->enemyGlow, glow);
    EXPECT_TRUE(glow->GetNode().IsActiveSelf());

    rig.GetNode().Destroy();
    Step();
    // The glow hung under the figure, so it lives on only if it was moved out before the figure's
    // nodes were destroyed.
    ASSERT_TRUE(glow);
    EXPECT_EQ(glows.ActiveCount(), 0);
    // Each pool has its one effect back and free to lend, so nothing was destroyed with the figure
    // or returned twice.
    EXPECT_EQ(glows.InactiveCount(), 1);
    EXPECT_EQ(merge3.ActiveCount(), 0);
    EXPECT_EQ(merge3.InactiveCount(), 1);
    EXPECT_EQ(FX().epicAuraPool->InactiveCount(), 1);
    EXPECT_FALSE(glow->GetNode().IsActiveSelf());
}

TEST_F(CharacterTest, PoolsStopGrowingOnceTheyHoldARoundsWorth) {
    std::vector<int> sizes;
    for (int round = 0; round < 4; ++round) {
        std::vector<Character*> enemies;
        for (int enemy = 0; enemy < 3; ++enemy) {
            Character& rig = Build();
            rig.SetEnemyGlowEnabled(true);
            rig.SetRarityAuraNoPawn(true, Card::Rarity::Legendary);
            // Odd rounds use the three-star merge glow, even rounds the other one.
            rig.SetMergableGlowEnabled(true, round % 2 == 1);
            enemies.push_back(&rig);
        }
        for (Character* rig : enemies) rig->GetNode().Destroy();
        // The figures give their effects back as they are destroyed, so the frame must pass before
        // the free ones are counted.
        Step();
        sizes.push_back(FX().enemyGlowPool->InactiveCount() + FX().legendaryAuraPool->InactiveCount() +
                        FX().mergeGlowPool->InactiveCount() + FX().merge3StarGlowPool->InactiveCount());
    }
    // The first round makes three enemy glows, three auras and three merge glows, 9 in all. The
    // second reuses the first two kinds and makes three three-star glows, which gives 12. From
    // then on every kind is in stock and nothing is added.
    EXPECT_THAT(sizes, ElementsAre(9, 12, 12, 12));
}

TEST_F(CharacterTest, EnemyGlowsTakeTheShapeOfTheirFigure) {
    Character& small = Build("heroes/pip");
    Character& large = Build("heroes/grubnash");
    small.SetEnemyGlowEnabled(true);
    large.SetEnemyGlowEnabled(true);
    const EnemyGlow& first = *small.skeleton->enemyGlow;
    const EnemyGlow& second = *large.skeleton->enemyGlow;
    EXPECT_NE(&first, &second);
    // The shape comes from the eye settings of each skeleton, so two figures on screen together
    // must not share one glow or its settings.
    EXPECT_EQ(first.glow->settings.shape.position, small.skeleton->mainEyeSettings.glowPosition);
    EXPECT_EQ(second.glow->settings.shape.position, large.skeleton->mainEyeSettings.glowPosition);
    EXPECT_NE(first.glow->settings.shape.position, second.glow->settings.shape.position);
    EXPECT_NE(first.eyeGlow->settings.shape.radius, second.eyeGlow->settings.shape.radius);
    EXPECT_EQ(second.eyeGlow->GetNode().LocalScale(), large.skeleton->mainEyeSettings.eyeGlowTransformScale);

    // A glow cannot be shaped without its figure, so the pool's plain Activate gives null and logs
    // an error, which is taken from the log here.
    EXPECT_FALSE(FX().enemyGlowPool->Activate());
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("you need to call the one with parameters")));
}

TEST_F(CharacterTest, AnEffectOfAFigureThatFacesLeftIsMirrored) {
    // A whole effect, which stays where it was put.
    auto& starter =
        dynamic_cast<ComplexBurstParticleStarter&>(FX().GetParticleStarter(ParticleType::ResurrectTrait)->Owner());
    Character& rig = Build();
    rig.particleAnimationEvents->parameters.push_back(
        {.particleType = ParticleType::ResurrectTrait,
         .emitParameters = {.position = {1, 0.5f, 0}, .scale = {2, 1, 1}, .velocity = {3, 1, 0}}});
    rig.particleAnimationEvents->parameters.push_back(
        {.particleType = ParticleType::ResurrectTrait,
         .emitParameters = {.position = {1, 0.5f, 0}, .rotation = Math::AngleAxis(30, {0, 0, 1})}});
    rig.Initialize(Root()); // listens to the new events
    rig.GetNode().SetPosition({4, 2, 0});
    rig.GetNode().SetLocalScale({-1, 1, 1});

    const auto emitted = [&](int index) -> Node& {
        // The newest particle is the last child, so back() is the one that this event has just
        // made.
        rig.particleAnimationEvents->ParticleEvent(index);
        return starter.GetNode().GetAllInChildren<ComplexBurstParticle>().back()->GetNode();
    };
    // The rig may bring parameters of its own, so the two added above are found by counting from
    // the end.
    const int first = static_cast<int>(rig.particleAnimationEvents->parameters.size()) - 2;
    Node& plain = emitted(first);
    // The figure stands at (4, 2) and its x scale is -1, so the offset (1, 0.5) puts the effect at
    // 4 - 1 = 3 and 2 + 0.5 = 2.5.
    EXPECT_EQ(plain.Position(), Vector3(3, 2.5f, 0));
    // The figure's negative scale must not reach the effect, whose facing comes from the turn
    // checked below.
    EXPECT_EQ(plain.LocalScale(), Vector3(2, 1, 1)); // positive
    const Vector3 turned = plain.Rotation() * Vector3(1, 0, 0);
    EXPECT_NEAR(turned.x, -1, 1e-5f); // a half turn about the vertical

    Node& rotated = emitted(first + 1);
    // The half turn sends (1, 0, 0) to (-1, 0, 0), and the inverse of the 30 degrees takes that to
    // about (-0.87, 0.5). That is the mirror image of (0.87, 0.5), where the effect points on a
    // figure that faces right: still upwards, but to the left.
    const Vector3 expected =
        glm::inverse(Math::AngleAxis(30, {0, 0, 1})) * Math::AngleAxis(180, {0, 1, 0}) * Vector3(1, 0, 0);
    const Vector3 actual = rotated.Rotation() * Vector3(1, 0, 0);
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST_F(CharacterTest, AUnitLoadsTheFigureOfItsDefaultOrItsChosenSkin) {
    const std::vector<const UnitAsset*> units = game->CardDatabase().GetAllUnitAssets();
    // Looks for any unit that has skins, so the test does not depend on which units are given
    // them.
    const auto dressed = std::ranges::find_if(units, [](const UnitAsset* unit) { return unit->HasSkins(); });
    ASSERT_NE(dressed, units.end());
    const UnitAsset& unit = **dressed;
    // The collection gets the card first, so that there is a unit card on which skin 1 can be
    // chosen.
    game->CardCollection().AddCard(unit.cardID, 1);
    game->Cards().GetUnitCard(unit.cardID)->SetCurrentSkin(1, game->CardCollection());

    Node& holder = Instantiate([](Node&) {});
    for (const bool defaultSkin : {true, false}) {
        SCOPED_TRACE(defaultSkin);
        Character* rig = nullptr;
        unit.InstantiateAsyncCharacter(3, holder, defaultSkin).Then(&holder, [&](Character* loaded) { rig = loaded; });
        Step(2);
        ASSERT_TRUE(rig);
        // Asking for the default gives skin 0 although skin 1 is chosen; otherwise the choice is
        // followed. The 3 is the star level, which has a figure of its own in each skin.
        EXPECT_EQ(rig->ReferenceSelf(), unit.characterSkins[defaultSkin ? 0 : 1].GetCharacterReference(3));
        EXPECT_EQ(rig->GetNode().Parent(), &holder);
    }
}

TEST_F(CharacterTest, FiguresFromOneReferenceKeepItLoadedUntilTheLastGoes) {
    const UnitAsset& unit = *game->CardDatabase().GetUnit(CardID::C_Knight);
    Node& holder = Instantiate([](Node&) {});
    Character* rigs[2]{};
    // The loop variable is a reference, so each callback writes to its own element of the array,
    // which outlives the loop.
    for (Character*& rig : rigs) {
        InstantiateAsyncCharacter(unit, 2, holder, 0).Then(&holder, [&rig](Character* loaded) { rig = loaded; });
    }
    Step(3);
    ASSERT_TRUE(rigs[0] && rigs[1]);
    const CharacterReference reference = unit.characterSkins[0].GetCharacterReference(2);
    EXPECT_EQ(rigs[0]->ReferenceSelf(), reference);
    // Both figures share one reference, which is counted per figure. It must drop by one with each
    // and reach 0 only after the second has gone.
    EXPECT_EQ(Character::ReferenceCount(reference), 2);
    rigs[0]->GetNode().Destroy();
    Step();
    EXPECT_EQ(Character::ReferenceCount(reference), 1);
    rigs[1]->GetNode().Destroy();
    Step();
    EXPECT_EQ(Character::ReferenceCount(reference), 0);

    // There is no fourth star, nor a skin past the last.
    bool failed = false;
    // The callback has to be called with null. `failed` would stay false if it were not called at
    // all, so a caller that waits for an answer is known to get one.
    unit.characterSkins[0].InstantiateAsyncCharacter(4, holder).Then(&holder, [&](Character* none) { failed = !none; });
    Step(2);
    EXPECT_TRUE(failed);
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("could not find the correct Reference for Level 4")));
    // Screens of the game may show this head already. A skin that is not there is an error, and the default one
    // stands in for it, for the head and the figure alike.
    const int headsBefore = Assets::UseCount(unit.characterSkins[0].referenceHead().Asset());
    unit.InstantiateAsyncCharacterHead(holder, true);
    ::InstantiateAsyncCharacterHead(unit, holder, 9);
    Character* standIn = nullptr;
    // An index below the first skin is treated like one past the last: it is logged, and skin 0 is
    // loaded.
    InstantiateAsyncCharacter(unit, 1, holder, -1).Then(&holder, [&](Character* loaded) { standIn = loaded; });
    Step(2);
    EXPECT_THAT(TakeLoggedErrors(),
                ElementsAre(HasSubstr("Load Character Head could not find the correct Skin for skin index 9"),
                            testing::EndsWith("[UnitAsset] Load Character " + unit.Name() +
                                              " could not find the correct Skin for skin index -1")));
    EXPECT_EQ(Assets::UseCount(unit.characterSkins[0].referenceHead().Asset()), headsBefore + 2);
    ASSERT_TRUE(standIn);
    EXPECT_EQ(standIn->ReferenceSelf(), unit.characterSkins[0].GetCharacterReference(1));
    EXPECT_TRUE(unit.GetUICharacterPreview());
}

// Whoever shows a figure or a head hears only of the last it asked for; what arrives after it asked again, let go or
// ended is destroyed as it arrives.
TEST_F(CharacterTest, AFigureOrHeadThatArrivesLateIsDropped) {
    // Stands for the screen that asks for the figure. Destroying it must end the loads that were
    // started on its behalf.
    struct Place : Component {};
    const UnitAsset& unit = *game->CardDatabase().GetUnit(CardID::C_Knight);
    Node& holder = Instantiate([](Node&) {});
    // What is under the holder and not on its way out: figures of one star, of two stars, and heads.
    const auto shown = [&] {
        std::array<int, 3> counts{};
        for (Character* rig : holder.GetAllInChildren<Character>(Search::IncludeInactive)) {
            // A figure that has been told to go can still hang under the holder until the frame
            // ends, so doomed ones are left out.
            if (!rig->IsDoomed())
                ++counts[rig->ReferenceSelf() == unit.characterSkins[0].GetCharacterReference(1) ? 0 : 1];
        }
        for (UI_CharacterHead* head : holder.GetAllInChildren<UI_CharacterHead>(Search::IncludeInactive)) {
            if (!head->IsDoomed()) ++counts[2];
        }
        return counts;
    };
    const struct {
        const char* then;
        std::array<int, 3> shown;
    } cases[] = {{"asks again", {0, 1, 1}}, {"lets go", {0, 0, 0}}, {"ends", {0, 0, 0}}};
    for (const auto& item : cases) {
        SCOPED_TRACE(item.then);
        Place& place = holder.AddChild("Place").Add<Place>();
        LatestLoad<Character> figure;
        LatestLoad<UI_CharacterHead> portrait;
        std::vector<std::string> heard;
        figure.Start(InstantiateAsyncCharacter(unit, 1, holder, 0), place, [&](Character*) { heard.push_back("1"); });
        portrait.Start(unit.InstantiateAsyncCharacterHead(holder, true), place,
                       [&](UI_CharacterHead*) { heard.push_back("head"); });
        const std::string then = item.then;
        if (then == "asks again") {
            // Asks for two stars while the figure of one star is still loading. The first callback
            // must then stay silent, and its figure must not be left under the holder.
            figure.Start(InstantiateAsyncCharacter(unit, 2, holder, 0), place,
                         [&](Character* loaded) { heard.push_back(loaded ? "2" : "none"); });
            portrait.Start(unit.InstantiateAsyncCharacterHead(holder, true), place,
                           [&](UI_CharacterHead* loaded) { heard.push_back(loaded ? "head again" : "none"); });
        } else if (then == "lets go") {
            figure.Drop();
            portrait.Drop();
        } else {
            // Neither load is dropped by hand here: the end of the place alone has to silence the
            // callbacks and get rid of what arrives.
            place.GetNode().Destroy();
        }
        // The same three frames bring both answers when the place asks again, so silence in the
        // other two cases is not a load that is merely late.
        Step(3);
        const std::vector<std::string> expected =
            then == "asks again" ? std::vector<std::string>{"2", "head again"} : std::vector<std::string>{};
        EXPECT_EQ(heard, expected);
        EXPECT_EQ(shown(), item.shown);
        EXPECT_FALSE(figure.IsLoading());
        EXPECT_EQ(figure.Get() != nullptr, item.shown[1] == 1);
        EXPECT_EQ(portrait.Get() != nullptr, item.shown[2] == 1);

        // Letting go of what has arrived takes it away.
        figure.Drop();
        portrait.Drop();
        // Checked without a Step in between, so what was shown must be on its way out as soon as
        // Drop returns.
        EXPECT_EQ(shown(), (std::array<int, 3>{}));
    }
}

// The pieces around the effects that the battle itself does not call.
TEST_F(CharacterTest, TimedPoolsAndSorters) {
    Node& root = Instantiate([](Node&) {});
    std::vector<Ref<EffectPool>> pools;
    for (int i = 0; i < 3; ++i) {
        auto& pool = root.AddChild("Pool").Add<EffectPool>();
        pool.prefab = [](Node& node) { node.Add<EffectPoolTimedObject>().time = 0.5f; };
        pool.Initialize(Root());
        pools.emplace_back(pool);
    }
    EffectPoolArray& array = root.Add<EffectPoolArray>();
    array.array = pools;
    // Indices count from 1 and are held to the ends of the array: 2 goes to the second pool, 0 and
    // -5 to the first, 9 to the last.
    const struct {
        int index;
        int pool;
    } cases[] = {{1, 0}, {0, 0}, {-5, 0}, {2, 1}, {3, 2}, {9, 2}};
    for (const auto& [index, pool] : cases) {
        array.Handle({index, {}});
        EXPECT_EQ(pools[static_cast<std::size_t>(pool)]->ActiveCount(), 1) << index;
        // Empties the pool so that the next case again expects exactly one active effect.
        pools[static_cast<std::size_t>(pool)]->ClearActive();
    }

    // Animating again puts the release off, and the effect goes back once.
    EffectPool& pool = *pools[0];
    pool.Handle({1, 2, 0});
    EffectPoolTimedObject& effect = *App().Graph().Root().GetAllInChildren<EffectPoolTimedObject>().front();
    Run(0.3f);
    // The effect lasts 0.5 s. Animated again at 0.3 s, it must still be out at 0.6, when the first
    // release would have passed, and be back by 0.9, which is 0.6 s after the restart.
    effect.Animate();
    Run(0.3f);
    EXPECT_EQ(pool.ActiveCount(), 1);
    Run(0.3f);
    EXPECT_EQ(pool.ActiveCount(), 0);
    // A first release that was still pending would have given the effect back a second time, which
    // would show in this count.
    EXPECT_EQ(pool.InactiveCount(), 1);
    EXPECT_FALSE(effect.GetNode().IsActiveSelf());

    ParticleSorter& sorter = root.AddChild("Sorted").Add<ParticleSorter>();
    AddParticles(sorter.GetNode(), {.children = {{.sortingOrder = 2}}});
    // The sorter collects its renderers and their own orders here, so the particles must have been
    // added before.
    sorter.SetRequiredComponents();
    sorter.orderAddition = 5;
    sorter.UpdateSortingOrder({1, 2, 0});
    const int base = SpriteSorting::GetPositionSortingOrder(1, 2);
    ASSERT_EQ(sorter.particleSystemRenderers.size(), 2u);
    // Each renderer keeps its own order and has the same amount added, the order of the square
    // plus 5, so parent and child stay in the same order to each other.
    EXPECT_EQ(sorter.particleSystemRenderers[0]->sortingOrder - sorter.rendererSortingOrders[0], base + 5);
    EXPECT_EQ(sorter.particleSystemRenderers[1]->sortingOrder - sorter.rendererSortingOrders[1], base + 5);
}

TEST_F(CharacterTest, StageEffectsAreLentOneAtATime) {
    WorldStageEffects& stages = *FX().worldStageEffects;
    Node& first = Instantiate([](Node&) {});
    Node& second = Instantiate([](Node&) {});
    EXPECT_FALSE(stages.Activate(WorldTheme::Invalid, first));
    Node* effect = stages.Activate(WorldTheme::Future, first);
    ASSERT_TRUE(effect);
    EXPECT_TRUE(effect->IsActiveSelf());
    // There is one effect per theme, so a second request moves it to the new node. The first
    // holder is not told, and has to check the parent before it gives the effect back.
    EXPECT_EQ(stages.Activate(WorldTheme::Future, second), effect);
    EXPECT_EQ(effect->Parent(), &second);
    stages.Deactivate(effect);
    // Giving back twice, or giving back nothing, must change nothing, since a card may let go of
    // an effect that is already home.
    stages.Deactivate(effect);
    stages.Deactivate(nullptr);
    EXPECT_EQ(effect->Parent(), &stages.GetNode());
    EXPECT_FALSE(effect->IsActiveSelf());
    for (const auto& entry : stages.effects) EXPECT_TRUE(entry.effect) << EnumName(entry.theme);
}

} // namespace

namespace {

class BattleLooksTest : public GameTest {
protected:
    void SetUp() override {
        Launch();
        field = Sandbox::Install(Root());
    }

    static Skeleton& SkeletonOf(const Pawn& pawn) { return *pawn.GetCharacter()->skeleton; }

    Ref<Sandbox> field;
};

TEST_F(BattleLooksTest, EnemiesGlowRareUnitsShineAndThePoolsLevelOffOverRounds) {
    EffectController& fx = *Root().effects;
    // Counts what is lent and what is free together, so the number grows only when a pool has had
    // to make something new.
    const auto pooled = [&] {
        return fx.enemyGlowPool->ActiveCount() + fx.enemyGlowPool->InactiveCount() +
               fx.legendaryAuraPool->ActiveCount() + fx.legendaryAuraPool->InactiveCount() +
               fx.epicAuraPool->ActiveCount() + fx.epicAuraPool->InactiveCount();
    };
    std::vector<int> sizes;
    for (int round = 0; round < 4; ++round) {
        field->Reset({});
        Pawn& prince = field->AddPlayer(CardID::L_Prince, {1, 1});
        Pawn& knight = field->AddPlayer(CardID::C_Knight, {1, 2});
        Pawn& orc = field->AddEnemy(CardID::E_Orc, {6, 1}, 2);
        Pawn& grunt = field->AddEnemy(CardID::U_Grunt, {6, 3});
        Run(0.2f);
        // Figures load over several frames, and the checks below reach through GetCharacter into
        // the skeleton, so the test stops here if one is missing.
        ASSERT_TRUE(prince.CharacterReady() && orc.CharacterReady() && grunt.CharacterReady());
        EXPECT_TRUE(SkeletonOf(prince).rarityAura);
        EXPECT_FALSE(SkeletonOf(knight).rarityAura);
        EXPECT_FALSE(SkeletonOf(prince).enemyGlow);
        EXPECT_TRUE(SkeletonOf(orc).rarityAura); // an epic
        for (const Pawn* enemy : {&orc, &grunt}) {
            ASSERT_TRUE(SkeletonOf(*enemy).enemyGlow);
            EXPECT_TRUE(SkeletonOf(*enemy).enemyGlow->GetNode().IsActiveInHierarchy());
        }
        sizes.push_back(pooled());
    }
    // The units of a round go at the end of the frame in which the next are set out, so the pools hold two rounds.
    EXPECT_THAT(sizes, ElementsAre(4, 8, 8, 8));
    EXPECT_THAT(TakeLoggedErrors(), testing::IsEmpty());
}

} // namespace
