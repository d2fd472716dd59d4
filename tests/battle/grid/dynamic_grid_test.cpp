/*
 * Checks the battle grid: how its columns are shared out, how a path goes round units, whom a
 * splash reaches, and that a projectile lands though its shooter is gone. Units are set on cells
 * through the sandbox that SetUp installs, and results are compared as lists of cells, whose order
 * counts as well as their content.
 */
#include "battle/grid/dynamic_grid.h"

#include <gmock/gmock.h>

#include "battle/projectiles/projectiles_manager.h"
#include "battle/units/pawns_controller.h"
#include "battle/world/world_controller.h"
#include "game/game_test.h"
#include "modes/sandbox/sandbox.h"

namespace {

class DynamicGridTest : public GameTest {
protected:
    using Cells = std::vector<Vector2Int>;

    void SetUp() override {
        GameTest::SetUp();
        sandbox = Sandbox::Install(Root());
    }

    DynamicGrid& Grid() { return *game->World().grid; }
    Pawn& Grunt(Vector2Int at) { return sandbox->AddEnemy(CardID::U_Grunt, at); }

    // The list begins with the walker's own cell, so one cell means that it can stay where it is,
    // and an empty list that there is no way.
    Cells Path(const Pawn& walker, Vector2Int target) {
        Cells cells;
        for (const GridSquare* square : Grid().CreatePath(walker, Grid().GetSquare(target))) {
            cells.push_back(square->position);
        }
        return cells;
    }

    Ref<Sandbox> sandbox;
};

TEST_F(DynamicGridTest, BandsAndTheBossSquareFollowTheWidth) {
    Grid().GenerateGrid(9, 5);
    EXPECT_THAT(Grid().GetPlacement(FieldPlacement::Front)->playerColumns, testing::ElementsAre(2, 3, 4));
    EXPECT_THAT(Grid().GetPlacement(FieldPlacement::Front)->enemyColumns, testing::ElementsAre(6, 5));
    EXPECT_EQ(Grid().GetSquare(4, 2)->Position(), Vector3(1, 1, 0));

    Grid().GenerateGrid(6, 6);
    // Rows 0 to 5 have their middle at 2.5, which goes to row 2.
    EXPECT_EQ(Grid().GetMiddleOfEnemyField().position, Vector2Int(4, 2)); // halves go to the even neighbour
    Grid().GenerateGrid(2, 1);
    EXPECT_EQ(Grid().GetMiddleOfEnemyField().position, Vector2Int(1, 0));
    EXPECT_EQ(Grid().GetEnemySquare(CardID::C_Ranger)->position, Vector2Int(1, 0));
}

TEST_F(DynamicGridTest, APathGoesRoundBlockersAndEndsWhereTheUnitCanStrike) {
    const Pawn& knight = sandbox->AddPlayer(CardID::C_Knight, {3, 0});
    Grunt({6, 0});
    // The knight strikes from the next cell, so the path ends at (5, 0), one short of its target.
    EXPECT_EQ(Path(knight, {6, 0}), (Cells{{3, 0}, {4, 0}, {5, 0}}));
    Grunt({4, 0});
    EXPECT_EQ(Path(knight, {6, 0}), (Cells{{3, 0}, {4, 1}, {5, 0}}));
    EXPECT_EQ(Path(knight, {4, 0}), (Cells{{3, 0}}));

    Grunt({5, 0});
    Grunt({7, 0});
    // The teleport point closes the last cell directly beside the target on row 0. The diagonals
    // (5, 1) and (7, 1) are free, but the knight cannot strike from them, so no path is left.
    Grid().GetSquare(6, 1)->teleportPoint = true;
    EXPECT_EQ(Path(knight, {6, 0}), Cells());

    const Pawn& ranger = sandbox->AddPlayer(CardID::C_Ranger, {0, 0});
    EXPECT_EQ(Path(ranger, {6, 0}).back().x, 6 - ranger.RangeX());
}

TEST_F(DynamicGridTest, ASplashReachesEachUnitInItsAreaOnce) {
    Grunt({5, 3});
    Grunt({6, 4});
    Grunt({5, 0});
    // This grunt now holds both (4, 3) and (5, 2), and must still be reported once, under its
    // starting square.
    Grid().GetSquare(5, 2)->TryOccupy(Grunt({4, 3})); // as in the middle of a step
    const auto hit = [this](float range, IgnoreRange ignore) {
        Cells cells;
        Grid().PerformSplashAction(
            Grid().GetSquare(5, 3), range, [&](Pawn& pawn) { cells.push_back(pawn.StartingSquare()->position); },
            ignore);
        return cells;
    };
    // The grunt on the centre square is not hit. The one at (6, 4) is about 1.41 away, outside a
    // range of 1 and inside 1.5.
    EXPECT_EQ(hit(1, IgnoreRange::NONE), (Cells{{4, 3}}));
    EXPECT_EQ(hit(1.5f, IgnoreRange::NONE), (Cells{{4, 3}, {6, 4}}));
    // With the vertical distance ignored, a range of 0 covers the whole of column 5: the grunt at
    // (5, 0), then the one in mid-step, found through (5, 2).
    EXPECT_EQ(hit(0, IgnoreRange::VERTICAL), (Cells{{5, 0}, {4, 3}}));
}

TEST_F(DynamicGridTest, EveryProjectileHitsAfterItsFlightTimeEvenWithoutItsOwner) {
    Pawn& target = Grunt({7, 0});
    target.SetMaxHealth(1000);
    target.SetHealth(1000);
    // A clone, as the shooter that most often vanishes while its shots are in the air.
    Pawn* const archer = game->World().pawns->CreateClone(&Grunt({4, 5}), Grid().GetSquare(4, 4));
    ASSERT_TRUE(archer);
    Run(0.1f);

    std::vector<ProjectileId> kinds = EnumValues<ProjectileId>();
    std::erase(kinds, ProjectileId::None);
    for (const ProjectileId kind : kinds) {
        game->World().projectiles->Spawn(kind, {}, {}).ShotProjectile(&target, 0.5f, 1, *archer, true);
    }
    const Ref<Pawn> owner(*archer);
    game->World().pawns->RemoveClone(*archer);
    // Lets the clone's removal finish, so that the shots are certain to be without an owner from
    // here on.
    Run(0.05f);
    ASSERT_FALSE(owner);
    // Now 0.45 s into a flight of 0.5 s, so nothing may have landed.
    Run(0.4f);
    EXPECT_EQ(target.Health(), 1000);
    Run(0.5f);
    // Each shot does 1 damage, so the loss equals the number of kinds, and a kind that missed or
    // hit twice would show.
    EXPECT_EQ(target.Health(), 1000 - static_cast<float>(kinds.size()));
    EXPECT_FALSE(game->World().projectiles->GetNode().GetInChildren<Projectile>());
    EXPECT_THROW(game->World().projectiles->Spawn(ProjectileId::None, {}, {}), std::invalid_argument);
}

} // namespace
