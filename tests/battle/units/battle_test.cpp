/*
 * Drives units through sandbox battles, merges, revives and restarts, and checks where they stand,
 * what they have left and which phase the game is in. The fixture wraps the grid, the roster and
 * the phase, so a test can place units, force a phase and let game time run. Squares are the
 * recurring concern: a unit claims them while it stands or walks, and death, merging or a reset
 * must give them back. Tests that provoke errors collect them from the log and count them.
 */
#include <gmock/gmock.h>

#include "battle/grid/dynamic_grid.h"
#include "battle/merging/merge_controller.h"
#include "battle/presentation/character.h"
#include "battle/units/pawn_health_bar.h"
#include "battle/units/pawns_controller.h"
#include "battle/world/world_controller.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/scene_graph.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/audio/pooled_audio_source.h"
#include "game/cards/card_collection_controller.h"
#include "game/cards/unit_asset.h"
#include "game/game_test.h"
#include "game/player/player_controller.h"
#include "game/run/game_mode_controller.h"
#include "modes/campaign/boss_settings.h"
#include "modes/sandbox/sandbox.h"

namespace {

constexpr CardID knight = CardID::C_Knight;
constexpr CardID ranger = CardID::C_Ranger;
constexpr CardID grunt = CardID::U_Grunt;

class BattleTest : public GameTest {
protected:
    void SetUp() override {
        Launch();
        field = Sandbox::Install(Root());
    }

    WorldController& World() { return game->World(); }
    PawnsController& Roster() { return *World().pawns; }
    GridSquare& Square(int x, int y) { return *World().grid->GetSquare(x, y); }
    RunState State() { return game->GameMode().RunState(); }
    void Enter(RunState state) { game->GameMode().SetRunState(state); }
    // Covers the field but not the bench. A unit between two squares holds both, so the count can
    // exceed the number of units.
    auto ClaimedSquares() { return std::ranges::count_if(World().grid->Squares(), &GridSquare::Occupied); }

    void StartBattle() {
        Run(0.1f);
        World().StartBattle();
    }

    Ref<Sandbox> field;
};

TEST_F(BattleTest, AMeleeUnitWalksUpARangedOneStopsShortAndTheDeadFreeTheirSquare) {
    Pawn& walker = field->AddPlayer(knight, {3, 0}, 2);
    Pawn& archer = field->AddPlayer(ranger, {0, 5});
    Pawn& enemy = field->AddEnemy(grunt, {7, 0}, 3);
    StartBattle();
    // Goes on in whole seconds and gives up after 90, so a stalled battle fails the next check
    // instead of hanging.
    for (int second = 0; second < 90 && State() == RunState::Battle; ++second) Run(1);

    EXPECT_EQ(State(), RunState::WinningSequence);
    EXPECT_LT(walker.Health(), walker.MaxHealth());
    EXPECT_EQ(archer.Health(), archer.MaxHealth());
    Run(1.5f);
    // The square and the body are released some time after the death, hence the run before this.
    EXPECT_FALSE(enemy.CurrentOccupiedSquare());
    EXPECT_FALSE(enemy.GetNode().IsActiveSelf());
}

TEST_F(BattleTest, DoubleSpeedHalvesTheBattleAndSilencesTheUnits) {
    const auto fight = [this](bool doubleSpeed) {
        Run(1); // till the last battle's sounds are over
        field->Reset({});
        game->Player().SetBattleSpeed(doubleSpeed, true);
        field->AddPlayer(knight, {3, 2});
        field->AddPlayer(ranger, {0, 2});
        field->AddEnemy(grunt, {6, 2}, 2);
        StartBattle();
        float seconds = 0;
        int heard = 0;
        for (; State() == RunState::Battle && seconds < 120; seconds += Time::Delta()) {
            Step();
            for (const Node* node : App().Graph().Root().Children()) {
                for (const PooledAudioSource* sound : node->GetAllInChildren<PooledAudioSource>()) {
                    // Adds one for each sound on each frame it plays, so the total only says
                    // whether anything was heard, not how many sounds there were.
                    heard += sound->GetNode().IsActiveInHierarchy() && sound->source->IsPlaying();
                }
            }
        }
        EXPECT_EQ(State(), RunState::WinningSequence);
        return std::pair(seconds, heard);
    };
    const auto [normalTime, normalSounds] = fight(false);
    const auto [doubleTime, doubleSounds] = fight(true);
    // Both fights use the same units on the same squares, so speed is the only difference between
    // them.
    EXPECT_NEAR(doubleTime, normalTime / 2, 0.1f);
    EXPECT_GT(normalSounds, 0);
    EXPECT_EQ(doubleSounds, 0);
}

TEST_F(BattleTest, BothSidesDownInOneFrameIsAWin) {
    Pawn& hero = field->AddPlayer(knight, {0, 0});
    Pawn& enemy = field->AddEnemy(grunt, {7, 0});
    StartBattle();
    // No frame passes between the two kills, so the game finds both sides empty at once and has to
    // favour the player.
    hero.KillSelf();
    enemy.KillSelf();
    Step();
    EXPECT_EQ(State(), RunState::WinningSequence);
}

TEST_F(BattleTest, ArmourComesBeforeTheShieldAndTheShieldBeforeHealth) {
    World().CreateBoss({.bossID = knight});
    Pawn& boss = *Roster().ActiveEnemyPawns().front();
    // The expected values fit armour that keeps out 15 percent. A hit of 100 leaves 85, half of
    // the 170 shield. A hit of 200 leaves 170, of which 85 use up the shield and 85 reach the
    // health.
    boss.SetShieldSize(170);
    boss.ReceiveDamage(100, nullptr, TraitType::None);
    EXPECT_EQ(boss.Health(), boss.MaxHealth());
    EXPECT_EQ(boss.healthBar->fillShield->FillAmount(), 0.5f);
    boss.ReceiveDamage(200, nullptr, TraitType::None);
    EXPECT_EQ(boss.Health(), boss.MaxHealth() - 85);

    Enter(RunState::LosingSequence);
    boss.SetShieldSize(0);
    EXPECT_EQ(boss.healthBar->fillShield->FillAmount(), 0);
    EXPECT_EQ(Roster().GetHealthTotal(true), 0);
}

TEST_F(BattleTest, ABossKeepsItsSizeWhenItRevivesInAnotherRig) {
    World().CreateBoss({.bossID = CardID::R_Farmer});
    Pawn& boss = *Roster().ActiveEnemyPawns().front();
    // Stunned, the knight gives the boss an opponent without interfering.
    field->AddPlayer(knight, {0, 0}).SetIsStunned(true);
    StartBattle();
    const Character* ownRig = boss.GetCharacter();
    const Vector3 size = boss.GetNode().LocalScale();

    boss.ReceiveDamage(1e6f, nullptr, TraitType::None);
    Run(0.5f);
    ASSERT_NE(boss.GetCharacter(), ownRig);
    // The scale is compared on the unit's node, which stays the same while the rig beneath it
    // changes, and once more after the reset has brought the first rig back.
    EXPECT_EQ(boss.GetNode().LocalScale(), size);
    Roster().ResetEnemyPawns();
    EXPECT_EQ(boss.GetCharacter(), ownRig);
    EXPECT_EQ(boss.GetNode().LocalScale(), size);
}

TEST_F(BattleTest, AnEnemyAndItsCloneKeepTheirLevelWhenThePlayersCardChanges) {
    Pawn& enemy = field->AddEnemy(knight, {7, 0}, 1, 6);
    const Pawn* clone = Roster().CreateClone(&enemy, &Square(6, 0));
    // Raised by hand, as if the player's own knight had gained a level. An enemy with the same
    // card must ignore it.
    game->CardCollection().onCardLeveled.Invoke(knight);
    EXPECT_EQ(enemy.CardLevel(), 6);
    EXPECT_EQ(clone->Damage(), enemy.Damage());
    // The clone is left out of the saved state, so only the original is counted.
    EXPECT_EQ(WorldController::CreateUnitState(Roster().ActiveEnemyPawns()).size(), 1u);
}

TEST_F(BattleTest, AUnitThatDiesStunnedInMidStepLeavesNoSquareClaimed) {
    Pawn& walker = field->AddPlayer(knight, {0, 0});
    field->AddPlayer(knight, {0, 5}).SetIsStunned(true);
    field->AddEnemy(grunt, {7, 0}).SetIsStunned(true);
    StartBattle();
    Run(0.2f);
    // The two stunned units hold one square each and the walker two, the one it leaves and the one
    // it enters.
    ASSERT_EQ(ClaimedSquares(), 4);
    // The stun comes first and halts the walker between its squares; the death must then release
    // both.
    walker.SetIsStunned(true);
    walker.KillSelf();
    Run(1.5f);
    EXPECT_EQ(ClaimedSquares(), 2);
}

TEST_F(BattleTest, AReviveSendsEveryoneHomeEvenWhenAnEnemyStandsThere) {
    Pawn& hero = field->AddPlayer(knight, {3, 0});
    Pawn& enemy = field->AddEnemy(grunt, {7, 0});
    StartBattle();
    hero.KillSelf();
    Run(1.5f);
    enemy.LeaveGrid();
    // Puts the enemy on the dead hero's home square, after it has let go of its own. The hero must
    // still get that square back, and the enemy has to return to column 7.
    enemy.HandleTeleport(Square(3, 0));
    Roster().ResetPlayerPawns();
    Roster().ResetEnemyPawns();
    Enter(RunState::ChoosingPawn);
    Run(2.5f);

    EXPECT_EQ(hero.CurrentOccupiedSquare(), &Square(3, 0));
    EXPECT_EQ(hero.Health(), hero.MaxHealth());
    EXPECT_EQ(enemy.Position(), Square(7, 0).Position());
    EXPECT_EQ(ClaimedSquares(), 2);
}

TEST_F(BattleTest, ABattleThatStartsDuringTheWalkBackPutsUnitsOnTheirSquares) {
    Pawn& hero = field->AddPlayer(knight, {3, 3});
    field->AddEnemy(grunt, {4, 3});
    Enter(RunState::ChoosingPawn);
    Run(2.5f);
    Enter(RunState::PreparingForBattle);
    // Confirms that the units are still out of place; without that, the start would have nothing
    // to correct.
    ASSERT_FALSE(World().PawnsAreInPosition());
    StartBattle();
    EXPECT_EQ(hero.Position(), Square(3, 3).Position());
}

TEST_F(BattleTest, AThirdHeroMergesTwiceInOneSpellAndTheSourcesNeverReturn) {
    field->AddPlayer(knight, {0, 0});
    const Ref<Pawn> benchedSource = field->AddPlayer(knight, {0, -1});
    field->AddPlayer(knight, {1, 1}, 2);
    field->AddPlayer(knight, {2, 2}, 2);
    std::vector<bool> changes;
    World().merge->OnMergingChanged.AddListener([&](bool merging) { changes.push_back(merging); });
    Run(0.1f);
    // The new knight joins the two of one star, and the result joins the two of two stars, giving
    // a single unit of three stars.
    field->CardSelected(knight, 1);
    EXPECT_FALSE(World().grid->GetBenchSquare(0).Occupied());
    Run(4.5f);

    // Two merges ran, yet listeners hear one start and one end, because both belong to the same
    // spell.
    EXPECT_THAT(changes, testing::ElementsAre(true, false));
    EXPECT_FALSE(benchedSource);
    ASSERT_EQ(Roster().OwnedPawns(), 1);
    EXPECT_EQ(Square(1, 1).OccupyingPawn()->StarLevel(), 3);
    // The rig of the lower star level must be gone, leaving the new one alone in the container.
    EXPECT_EQ(Square(1, 1).OccupyingPawn()->characterContainer->ChildCount(), 1);
}

TEST_F(BattleTest, ThreeStarsNeverMergeAndATakenForcedSquareIsPassedOver) {
    for (const int row : {0, 1}) {
        field->AddPlayer(knight, {0, row});
        field->AddPlayer(ranger, {1, row}, 3);
    }
    EXPECT_FALSE(Roster().CanMergeAfterSpawn(ranger, 3));
    Roster().SetNextSpawnLocation({1, 1});
    // The forced square holds a ranger, so it is ignored. The new knight completes a trio and ends
    // up where the first of its partners stood.
    EXPECT_EQ(Roster().SpawnPlayerPawn(knight, 1, true)->CurrentOccupiedSquare(), &Square(0, 0));
}

TEST_F(BattleTest, ASeatAskedForBeforeTheRigArrivesIsWarnedOfAndTakenWhenItDoes) {
    WorldData oneOnTheField;
    oneOnTheField.unitLimit = 1;
    field->Reset(oneOnTheField);
    std::vector<std::string> warnings;
    const LogListener listener([&](const LogEntry& entry) {
        if (entry.type == LogType::Warning) warnings.push_back(entry.message);
    });
    field->AddPlayer(knight, {0, 0});
    Pawn& benched = field->AddPlayer(ranger, {0, -1});
    ASSERT_FALSE(benched.CharacterReady());
    // Asks for the seat while there is no rig to sit down. The unit counts as seated at once, and
    // the rig follows when it has loaded.
    benched.SetPickedUp(false);
    EXPECT_TRUE(benched.IsSeated());
    EXPECT_THAT(warnings,
                testing::Contains("[Pawn] Tried to set seated state when the character was not initialized yet."));

    Run(0.2f);
    ASSERT_TRUE(benched.CharacterReady());
    EXPECT_TRUE(benched.GetCharacter()->IsSitting());
}

TEST_F(BattleTest, ARefreshOfTheInterfaceSwitchesItOffAndOnAFrameLater) {
    struct Switches : Component {
        int offs = 0;
        void OnDeactivated() override { ++offs; }
    };
    Pawn& hero = field->AddPlayer(knight, {6, 0});
    Run(0.1f);
    Node& interface = hero.worldSpaceUI->GetNode();
    // Added before the refresh so that it counts each time the interface goes off. The count stays
    // at 0 within the calling frame and is 1 a frame later, with the interface on again.
    const Switches& switches = interface.Add<Switches>();
    hero.ForceRefreshUI();
    EXPECT_EQ(switches.offs, 0);
    Step();
    EXPECT_EQ(switches.offs, 1);
    EXPECT_TRUE(interface.IsActiveInHierarchy());
}

TEST_F(BattleTest, AMergeEndsWhenItsRigFailsToLoadOrItsUnitIsCleared) {
    for (const bool isCleared : {false, true}) {
        field->Reset({});
        field->AddPlayer(knight, {0, 0});
        field->AddPlayer(knight, {0, 1});
        // On the first pass this fails the load of the two-star rig. The second pass replaces it
        // with a filter that fails nothing, so there the cleared unit alone ends the merge.
        Assets::FailLoads([=](std::string_view id) { return !isCleared && id.ends_with("/2"); });
        Roster().SpawnPlayerPawn(knight, 1, true);
        Run(0.2f);
        if (isCleared) Roster().ClearAll();
        Run(2.2f);
        EXPECT_FALSE(World().merge->Merging());
        // The merged rig's, and the new-merge page's figure of two stars.
        EXPECT_EQ(TakeLoggedErrors().size(), isCleared ? 0u : 2u);
    }
}

TEST_F(BattleTest, AMergeQueuedDuringAStarUpgradeFollowsItAndRaisesOnlyItsEnd) {
    Pawn& hero = field->AddPlayer(knight, {0, 0});
    for (const int place : {0, 1}) field->AddPlayer(knight, {place, -1}, 2);
    std::vector<bool> changes;
    World().merge->OnMergingChanged.AddListener([&](bool merging) { changes.push_back(merging); });
    World().merge->StartStarUpgrade(hero, Square(0, 0), 2);
    // Asked for while the upgrade to two stars is still running, so this merge has to wait. It
    // then joins the hero with the two benched knights of two stars.
    Roster().CheckUnitMergeAfterUpgrade(hero);
    Run(4.5f);

    // The upgrade was started directly and announces no beginning, so the end is all that
    // listeners hear.
    EXPECT_THAT(changes, testing::ElementsAre(false));
    ASSERT_EQ(World().ActiveLevel().ActiveUnits().size(), 1u);
    EXPECT_EQ(World().ActiveLevel().ActiveUnits()[0].starLevel, 3);
    EXPECT_EQ(hero.CurrentOccupiedSquare(), &Square(0, 0));
}

TEST_F(BattleTest, AWalkThatCannotStartIsCancelledWhereThePawnStands) {
    Pawn& pawn = field->AddPlayer(knight, {0, 0});
    field->AddPlayer(ranger, {1, 0});
    std::vector<PathCancelState> reasons;
    PawnGridMovement& legs = pawn.GridMovement();
    legs.onPathCancelled.AddListener([&](PathCancelState reason) { reasons.push_back(reason); });
    // The second square is held by the ranger, so the path is refused at once with
    // ErrorAlreadyOccupied.
    legs.SetPath(std::array{&Square(0, 0), &Square(1, 0)});

    UnitAsset rooted = pawn.UnitAsset();
    // Without speed the pawn accepts the path but covers no ground, so the cancellation finds it
    // still on its first square.
    rooted.moveSpeed = 0;
    legs.SetCardData(rooted);
    legs.SetPath(std::array{&Square(0, 0), &Square(0, 1)});
    legs.CancelPath(PathCancelState::PathStale);
    legs.HandleUpdate(0.1f);
    legs.SetCardData(pawn.UnitAsset());

    // A target only 0.05 away is too near to set off a walk, so the position must still match the
    // square exactly.
    pawn.FreeMovement().MoveTo(pawn.Position() + Vector3(0.05f, 0, 0), 2);
    pawn.FreeMovement().HandleUpdate(0.1f);

    EXPECT_THAT(reasons, testing::ElementsAre(PathCancelState::ErrorAlreadyOccupied, PathCancelState::PathStale));
    EXPECT_EQ(pawn.Position(), Square(0, 0).Position());
    EXPECT_EQ(Square(0, 0).OccupyingPawn(), &pawn);
}

TEST_F(BattleTest, WithNoRoomTheNewHeroTakesTheSeatOfTheDeletedOne) {
    field->Reset({.unitLimit = 1, .benchSize = 1});
    field->AddPlayer(knight, {0, 0});
    Pawn& benched = field->AddPlayer(grunt, {0, -1});
    // Field and bench have one place each and both are taken, so nothing is spawned and the game
    // asks for a unit to delete.
    EXPECT_FALSE(Roster().SpawnPlayerPawn(ranger, 1, true));
    Run(0.1f);
    ASSERT_EQ(State(), RunState::DeletePawn);
    // Must come before the deletion: it settles that the waiting ranger takes over the place that
    // is about to become free.
    World().ReplaceCharacter();
    World().DeleteCharacter(benched);
    Step();
    EXPECT_EQ(World().grid->GetBenchSquare(0).OccupyingPawn()->CardId(), ranger);
}

TEST_F(BattleTest, UnitsComeBackAfterARestart) {
    field->AddPlayer(knight, {2, 3}, 2);
    field->AddPlayer(ranger, {4, -1});
    field->AddEnemy(grunt, {6, 1}, 3, 7);
    Relaunch();
    Sandbox::Install(Root());

    // The ranger came back to the bench, which this count does not cover.
    ASSERT_EQ(ClaimedSquares(), 2);
    EXPECT_EQ(Square(2, 3).OccupyingPawn()->StarLevel(), 2);
    EXPECT_EQ(Square(6, 1).OccupyingPawn()->CardLevel(), 7);
    EXPECT_EQ(World().grid->GetBenchSquare(4).OccupyingPawn()->CardId(), ranger);
}

TEST_F(BattleTest, SavedUnitsThatNoLongerFitAreMovedOrLeftOut) {
    field->Reset({.benchSize = 1, .gridSizeX = 2, .gridSizeY = 1});
    const UnitState stray{{9, -1}, 1, knight, 1};
    Roster().LoadPawnsData({{{0, 0}, 1, CardID::INVALID}}, {stray, stray});
    World().LoadEnemies(std::vector{stray, stray});

    EXPECT_EQ(Roster().OwnedPawns(), 1);
    EXPECT_EQ(Roster().ActiveEnemyPawns().size(), 1u);
    // One error for each unit left out: the invalid card, the second stray for the single bench
    // seat and the second enemy. Those that could be moved log none.
    EXPECT_EQ(TakeLoggedErrors().size(), 3u);
}

} // namespace
