/*
 * Plays on a launched battlefield by sending touches to grid squares, letting game time run, and
 * reading back what pawns, squares and input events show. The arranging tests share one fixture,
 * and inside a test each step starts from where the previous drags left the units. The layout
 * tests project world positions onto the screen, build boxes from them and compare the edges,
 * several of them on more than one screen shape. Time advances through the driver, so a check
 * follows the wait that lets its movement, fade or flash play. The last test compares the whole
 * outcomes of seeded battles.
 */
#include "driver/battlefield.h"

#include <gmock/gmock.h>

#include "battle/grid/bench_visuals.h"
#include "battle/grid/dynamic_grid.h"
#include "battle/input/input_system.h"
#include "battle/presentation/character.h"
#include "battle/units/pawn_health_bar.h"
#include "battle/units/pawns_controller.h"
#include "battle/units/trait_icon.h"
#include "battle/world/world_controller.h"
#include "driver/on_screen.h"
#include "economy/rewards/reward_definition.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "game/cards/card_collection_controller.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/art/world_settings.h"
#include "modes/campaign/treasure_chest.h"
#include "modes/sandbox/sandbox.h"
#include "tutorial/tutorial.h"
#include "tutorial/tutorial_controller.h"

namespace {

using testing::ElementsAre;

// Handing the same driver back lets the launch happen inside an initializer or argument list, so
// the game is running before the Battlefield constructor gets the driver.
Driver& Launched(Driver& driver) {
    driver.Launch();
    return driver;
}

// A knight and a ranger on a field with room for three, and a rogue on the bench.
class Arranging : public testing::Test {
protected:
    // The member initializers have already placed the player's units when this body runs. The
    // listener writes to releases through this, so the test must read that list rather than keep
    // its own copy.
    Arranging() {
        field.Units().AddEnemy(CardID::U_Grunt, {7, 0});
        input.onUnitReleased.AddListener([this](bool moved) { releases.push_back(moved); });
        driver.Wait(1);
    }

    // Raw events take their y the other way up from the point Aim returns, hence the flip. The
    // wait after each event lets the game handle it before the next one arrives.
    void Touch(RawPointerEvent::Action action, Vector2Int square) {
        const Vector2 point = OnScreen::FlipY(field.Aim(square));
        driver.Device().Input().Push(RawPointerEvent{action, point.x, point.y});
        driver.Wait(0.3f);
    }

    // Leaves the finger down, so the unit stays in the air. The caller has to end the drag with an
    // Up, a Cancel or the start of a battle.
    void Hold(Vector2Int from, Vector2Int over) {
        Touch(RawPointerEvent::Action::Down, from);
        Touch(RawPointerEvent::Action::Move, over);
    }

    // Occupying the square is not enough: the pawn must also be let go and have arrived within
    // 0.01 units of the square, so one still travelling back fails.
    bool StandsOn(const Pawn& pawn, Vector2Int at) {
        const GridSquare& square = field.Square(at);
        return square.OccupyingPawn() == &pawn && !pawn.PickedUp() &&
               glm::distance(pawn.Position(), square.Position()) < 0.01f;
    }

    // The indicator may be enabled yet faded out, so its alpha counts too.
    bool IsLit(Vector2Int at) {
        const SpriteRenderer& indicator = *field.Square(at).rangeIndicator.sprite;
        return indicator.IsActiveAndEnabled() && indicator.color.a > 0.01f;
    }

    // Runs a second of game time first, so that a range which is fading out no longer counts as
    // lit. In an expression such as a || AnyLit() that second passes only if a is false.
    bool AnyLit() {
        driver.Wait(1);
        return std::ranges::any_of(field.World().grid->Squares(),
                                   [&](auto* square) { return IsLit(square->position); });
    }

    Color ColorOf(Vector2Int at) { return field.Square(at).spriteRenderer->color; }

    // Also advances the game by a second, so whatever stands after it in the same condition is
    // read at that later time.
    bool ShowsStats(const Pawn& pawn) {
        driver.Wait(1);
        return pawn.statsUI->IsActiveAndEnabled();
    }

    // Members are built in this order and destroyed in reverse. The driver must come before the
    // field, which launches it, and the field before the input and pawn references taken from it.
    Driver driver;
    // Knight and ranger use two of the three places, so exactly one more unit fits on the field.
    Battlefield field{Launched(driver), {.unitLimit = 3}};
    InputSystem& input = *field.World().input;
    Pawn& knight = field.Units().AddPlayer(CardID::C_Knight, {2, 2});
    Pawn& ranger = field.Units().AddPlayer(CardID::C_Ranger, {0, 4});
    // Row -1 is the bench; its x is the place number along it.
    Pawn& rogue = field.Units().AddPlayer(CardID::C_Rogue, {1, -1});
    // The flag of each release event in order. It is not proof that a unit changed squares: a drop
    // on an enemy square also reports true.
    std::vector<bool> releases;
};

TEST_F(Arranging, ADragShowsTheAttackAreaAndADropMovesSwapsOrBenches) {
    // The area belongs to the square under the finger, not to the one the knight left: {4, 4}
    // beside the new square lights up, while {1, 2} beside the old one stays dark.
    Hold({2, 2}, {3, 4});
    EXPECT_TRUE(IsLit({4, 4}));
    EXPECT_FALSE(IsLit({3, 4}) || IsLit({1, 2}));
    Touch(RawPointerEvent::Action::Up, {3, 4});
    EXPECT_TRUE(StandsOn(knight, {3, 4}));
    EXPECT_FALSE(field.Square({2, 2}).Occupied() || AnyLit());

    // Dropping on an occupied square swaps the two units. The next drag does the same between
    // bench and field, which keeps the number on the field at two.
    field.Drag({3, 4}, {0, 4});
    EXPECT_TRUE(StandsOn(knight, {0, 4}) && StandsOn(ranger, {3, 4}));
    field.Drag({1, -1}, {3, 4});
    EXPECT_TRUE(StandsOn(rogue, {3, 4}) && StandsOn(ranger, {1, -1}));
    field.Drag({0, 4}, {4, -1});
    EXPECT_TRUE(StandsOn(knight, {4, -1}));
    // After the knight goes to the empty bench place {4, -1}, only the rogue is left on the field.
    // Benched units are not among the active ones.
    EXPECT_THAT(field.World().pawns->ActivePlayerPawns(), ElementsAre(&rogue));
}

TEST_F(Arranging, AnEnemySquareOrAFullFieldFlashesAndSendsTheUnitBack) {
    // Both samples lie away from the squares used for the drops, so a change there shows that the
    // whole side flashes and not just the square touched. They are taken before the first drag, as
    // the resting colours.
    const Color enemySide = ColorOf({6, 5}), playerSide = ColorOf({1, 5});
    field.Drag({2, 2}, {5, 2});
    // Short enough to catch the flash while it still shows.
    driver.Wait(0.1f);
    EXPECT_TRUE(StandsOn(knight, {2, 2}));
    EXPECT_NE(ColorOf({6, 5}), enemySide);
    EXPECT_EQ(ColorOf({1, 5}), playerSide);

    // The wizard is the third unit on the field, so the rogue's drop on the empty square {3, 3}
    // would make a fourth and is refused. This time the player's side flashes.
    field.Units().AddPlayer(CardID::C_Wizard, {0, 0});
    field.Drag({1, -1}, {3, 3});
    driver.Wait(0.1f);
    EXPECT_TRUE(StandsOn(rogue, {1, -1}));
    EXPECT_NE(ColorOf({1, 5}), playerSide);

    // The target is a bare screen point instead of a square, and this release reports false. The
    // two refused drops before it landed on squares and reported true, although the units went
    // back.
    driver.Drag(field.Aim({2, 2}), {270, 100});
    EXPECT_TRUE(StandsOn(knight, {2, 2}));
    EXPECT_THAT(releases, ElementsAre(true, true, false));
}

TEST_F(Arranging, ATapOpensStatsAndRangeAndASecondClosesThem) {
    field.Tap({2, 2});
    // ShowsStats comes first because its wait gives the range time to appear before IsLit looks.
    EXPECT_TRUE(ShowsStats(knight) && IsLit({3, 2}));
    field.Tap({2, 2});
    EXPECT_FALSE(ShowsStats(knight) || AnyLit());

    // Tapping another unit replaces the open stats. The rogue is on the bench, so its stats open
    // without any range being lit.
    field.Tap({0, 4});
    field.Tap({1, -1});
    EXPECT_TRUE(ShowsStats(rogue) && StandsOn(rogue, {1, -1}));
    EXPECT_FALSE(ShowsStats(ranger) || AnyLit());
}

// A lesson that keeps the player's taps from showing anything.
class NoTaps : public Tutorial {
public:
    // The lesson can neither start nor complete by its own conditions, so it holds back taps from
    // the moment the test calls Begin until it calls End.
    NoTaps() { blockedElements = {Element::TapUnit}; }
    void CheckStateOnLoad() override {}
    bool CanStart() override { return false; }
    bool CanComplete() override { return false; }
    void ChangeToActive() override {}
    void ChangeToDone() override {}
    void Save() override {}
};

TEST_F(Arranging, ATapThatALessonHoldsBackLetsTheUnitGo) {
    auto& lesson = Node::Create("NoTaps").Add<NoTaps>();
    lesson.Initialize(field.World().Tutorial());
    field.World().Tutorial().Begin(&lesson);

    field.Tap({2, 2});
    EXPECT_TRUE(StandsOn(knight, {2, 2}));
    // Pressing a unit can begin a drag as well, so the blocked tap must also leave nothing picked
    // up.
    EXPECT_FALSE(input.IsDragging() || ShowsStats(knight) || AnyLit());
    field.World().Tutorial().End();
}

TEST_F(Arranging, ATallUnitOnTheBenchAnswersATapFromHeadToFoot) {
    const Pawn& prince = field.Units().AddPlayer(CardID::L_Prince, {3, -1}, 3);
    int taps = 0;
    // Adds one only when the tapped pawn is the prince, so a tap that lands on a neighbour or on
    // nothing leaves the count short of three.
    input.onUnitTapped.AddListener([&](Pawn& tapped) { taps += &tapped == &prince; });
    driver.Step(2);
    // Offsets from the pawn's position in world units, from 1.45 above it to 0.7 below.
    for (const float height : {1.45f, 0.0f, -0.7f}) {
        driver.Tap(Battlefield::ScreenPoint(prince.Position() + Vector3(0, height, 0)));
    }
    EXPECT_EQ(taps, 3);
}

TEST_F(Arranging, ACancelledTouchOrTheStartOfBattleEndsTheDrag) {
    Hold({2, 2}, {3, 4});
    Touch(RawPointerEvent::Action::Cancel, {3, 4});
    EXPECT_TRUE(StandsOn(knight, {2, 2}));
    EXPECT_FALSE(input.IsDragging() || AnyLit());

    Hold({1, -1}, {3, 4});
    // The finger is still down here; starting the battle has to end the drag by itself, and the
    // rogue must be back on its place after a single step.
    field.World().StartBattle();
    driver.Step();
    EXPECT_TRUE(StandsOn(rogue, {1, -1}));
    // Both interrupted drags still raise a release event, each with false.
    EXPECT_THAT(releases, ElementsAre(false, false));
}

TEST_F(Arranging, AForcedMoveAllowsOnlyItsUnitOntoAnotherPlayerSquare) {
    // Until the forced move is made, the ranger cannot be moved, and the knight may go neither to
    // the bench nor to the enemy's side. The accepted drop on {1, 1} lifts the restriction, which
    // is why the ranger's same drag then works.
    input.ForceDragMovement(knight);
    field.Drag({0, 4}, {0, 3});
    field.Drag({2, 2}, {3, -1});
    field.Drag({2, 2}, {5, 2});
    EXPECT_TRUE(StandsOn(ranger, {0, 4}) && StandsOn(knight, {2, 2}));
    field.Drag({2, 2}, {1, 1});
    field.Drag({0, 4}, {0, 3});
    EXPECT_TRUE(StandsOn(ranger, {0, 3}) && StandsOn(knight, {1, 1}));

    input.ForceTap(knight);
    field.Drag({1, 1}, {3, 3});
    EXPECT_TRUE(StandsOn(knight, {1, 1}));
    // Six drags leave five entries, so one of the refused drags raises no release event at all.
    // The two trues in the middle belong to the knight's accepted move and the ranger's.
    EXPECT_THAT(releases, ElementsAre(false, false, true, true, false));
}

TEST_F(Arranging, WithNoRoomLeftATapOnTheBenchReplacesAndATapOnTheFieldDoesNothing) {
    // Fills the third place on the field; the loop below then fills the four bench places beside
    // the rogue's, so the witch finds no room and the spawn fails.
    field.Units().AddPlayer(CardID::C_Wizard, {0, 0});
    for (const int place : {0, 2, 3, 4}) field.Units().AddPlayer(CardID::U_Grunt, {place, -1});
    EXPECT_FALSE(field.World().pawns->SpawnPlayerPawn(CardID::R_Witch, 1, true));
    driver.Wait(2);
    field.World().ReplaceCharacter();

    field.Tap({2, 2});
    EXPECT_TRUE(StandsOn(knight, {2, 2}));
    EXPECT_FALSE(ShowsStats(knight));
    field.Tap({1, -1});
    driver.Wait(2);
    // Looks the pawn up through its square, since the rogue reference stands for the unit that was
    // replaced.
    EXPECT_EQ(field.Square({1, -1}).OccupyingPawn()->CardId(), CardID::R_Witch);
}

TEST(BattlefieldOnScreen, EverySquareIsVisibleAndTouchableOnEveryShapeOfScreen) {
    for (const PixelSize size : {PixelSize{720, 1280}, PixelSize{540, 1170}, PixelSize{768, 1024}}) {
        for (const Vector2Int squares : {Vector2Int(8, 6), Vector2Int(10, 6)}) {
            SCOPED_TRACE(fmt::format("{} columns at {}x{}", squares.x, size.width, size.height));
            Driver driver({.size = size});
            Battlefield field(Launched(driver), {.gridSizeX = squares.x, .gridSizeY = squares.y});
            // Follows the pawn from drop to drop, because each drag must start where the last one
            // ended.
            Vector2Int at{0, -1};
            const Pawn& pawn = field.Units().AddPlayer(CardID::C_Knight, at);
            driver.Wait(0.2f);

            std::vector<GridSquare*> all(field.World().grid->Squares().begin(), field.World().grid->Squares().end());
            // The bench places are added after the grid's own squares, from 4 down to 0, so the
            // pawn finishes on the place where it began.
            for (int place = 4; place >= 0; --place) all.push_back(&field.Square({place, -1}));
            for (GridSquare* square : all) {
                // Squares are two units across, so one unit either way from the centre reaches two
                // opposite corners.
                for (const float corner : {-1.0f, 1.0f}) {
                    const Vector2 point = Battlefield::ScreenPoint(square->Position() + Vector3(corner, corner, 0));
                    EXPECT_TRUE(OnScreen::Bounds().Contains(point));
                }
                // Enemy squares are checked for being visible only, as the player's pawn cannot be
                // dropped there.
                if (!square->isPlayerSquare) continue;
                driver.Drag(field.Aim(at), field.Aim(square->position), 0.05f);
                at = square->position;
                // Stops the test at the first missed drop, since later drags would start from a
                // square where the pawn does not stand.
                ASSERT_EQ(pawn.CurrentOccupiedSquare(), square) << at.x << ", " << at.y;
            }
        }
    }
}

// On screen, from the corners of a rectangle of the world-space interface.
Rect ScreenRect(const RectTransform& rect) {
    // Each corner is projected separately and the results enclosed, which gives an upright box on
    // the screen even where perspective skews the rectangle.
    return rect.Enclose([](const Vector3& corner) { return Vector3(Battlefield::ScreenPoint(corner), 0); });
}

// The bar with its level badge and trait, and the stars over it.
Rect OverheadRect(const Pawn& pawn) {
    Rect box = ScreenRect(RectOf(*pawn.healthBar));
    // The parent of the first star holds the whole row, so one star is enough to measure them all;
    // the pawn must have at least one.
    for (Node* part : {pawn.levelObject.Get(), &pawn.traitIcon->GetNode(), pawn.stars.front().star->Parent()}) {
        const Rect rect = ScreenRect(RectOf(*part));
        box = {glm::min(box.min, rect.min), glm::max(box.max, rect.max)};
    }
    return box;
}

bool Overlap(const Rect& a, const Rect& b) {
    return !a.Intersection(b).IsEmpty();
}

TEST(BattlefieldOnScreen, NeighboursKeepTheirBarsApartAndTheTopRowsBarsStayOnTheBoard) {
    using enum CardID;
    Driver driver;
    Battlefield field(Launched(driver));
    field.Units().CardCollection().AddCard(L_Prince, 1);
    // The widest: three stars, a legendary's size and a trait beside the bar.
    field.SetOut({.units = {{L_Prince, Team::Player, {0, 5}, 3},
                            {C_Wizard, Team::Player, {1, 5}, 3},
                            {R_Witch, Team::Player, {2, 5}, 3}}});
    driver.Wait(1);

    const auto pawnAt = [&](Vector2Int at) -> Pawn& { return *field.Square(at).OccupyingPawn(); };
    // The outer edge of the frame, above the squares by its margin. Only the y of the projected
    // point is used, so the x of 0 is arbitrary.
    const float frameTop =
        Battlefield::ScreenPoint(
            {0, field.World().grid->GetTopEdgeYPosition() + ::ArtSettings::WorldSettings::frameMargin, 0})
            .y;
    for (int x = 0; x < 3; ++x) {
        const Rect bar = OverheadRect(pawnAt({x, 5}));
        EXPECT_GE(bar.min.y, frameTop) << x; // y grows downwards
        if (x > 0) {
            EXPECT_FALSE(Overlap(OverheadRect(pawnAt({x - 1, 5})), bar)) << x;
        }
    }
}

// On screen, the box round a sprite.
Rect SpriteRect(const SpriteRenderer& sprite) {
    const Rect local = sprite.LocalBounds();
    // Starts empty so that the first corner sets the box; starting from a zero rectangle would
    // stretch it to the screen's origin.
    std::optional<Rect> box;
    for (const Vector2 corner :
         {local.min, local.max, Vector2(local.min.x, local.max.y), Vector2(local.max.x, local.min.y)}) {
        const Vector2 point = Battlefield::ScreenPoint(sprite.GetNode().TransformPoint(Vector3(corner, 0)));
        box = box ? Rect{glm::min(box->min, point), glm::max(box->max, point)} : Rect{point, point};
    }
    return *box;
}

// On screen, the box round every sprite of a figure.
Rect FigureRect(const Pawn& pawn) {
    std::optional<Rect> box;
    for (const Ref<SpriteRenderer>& mesh : pawn.GetCharacter()->meshes) {
        // Hidden parts and those without a sprite would enlarge the box with something the player
        // does not see.
        if (!mesh->IsActiveAndEnabled() || !mesh->sprite) continue;
        const Rect rect = SpriteRect(*mesh);
        box = box ? Rect{glm::min(box->min, rect.min), glm::max(box->max, rect.max)} : rect;
    }
    // A figure with nothing to show gives an empty box, which callers have to rule out before
    // comparing edges.
    return box.value_or(Rect{});
}

// The largest figures, grown by their stars and rarity, side by side with small ones.
TEST(BattlefieldOnScreen, NeighboursOnTheBenchKeepTheirFiguresApart) {
    using enum CardID;
    Driver driver;
    Battlefield field(Launched(driver));
    field.Units().CardCollection().AddCard(L_Pirate, 1);
    field.SetOut({.units = {{C_Rogue, Team::Player, {0, -1}},
                            {E_Orc, Team::Player, {1, -1}, 3},
                            {R_Witch, Team::Player, {2, -1}},
                            {L_Pirate, Team::Player, {3, -1}, 3},
                            {C_Ninja, Team::Player, {4, -1}, 2}}});
    driver.Wait(2);

    const auto figureAt = [&](int place) {
        const Pawn* pawn = field.Square({place, -1}).OccupyingPawn();
        return pawn && pawn->GetCharacter() ? FigureRect(*pawn) : Rect{};
    };
    for (int place = 1; place < 5; ++place) {
        const Rect left = figureAt(place - 1);
        const Rect right = figureAt(place);
        // An empty place or a figure that is not there yet yields an empty box, and comparing that
        // could pass without testing anything.
        ASSERT_FALSE(left.IsEmpty() || right.IsEmpty()) << place;
        EXPECT_LE(left.max.x, right.min.x) << "the figures on places " << place - 1 << " and " << place << " overlap";
    }
}

// The bench stands nearer the camera, so its figures look somewhat larger than the field's, but of one game with them.
TEST(BattlefieldOnScreen, TheBenchsFiguresLookOfASizeWithTheFields) {
    using enum CardID;
    for (const PixelSize size : {PixelSize{540, 1170}, PixelSize{768, 1024}}) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        Driver driver({.size = size});
        Battlefield field(Launched(driver));
        field.SetOut({.units = {{C_Rogue, Team::Player, {1, 1}}, {C_Rogue, Team::Player, {1, -1}}}});
        driver.Wait(2);
        const float onField = FigureRect(*field.Square({1, 1}).OccupyingPawn()).Size().y;
        const float onBench = FigureRect(*field.Square({1, -1}).OccupyingPawn()).Size().y;
        // Keeps the ratios below from dividing by zero. With a figure 100 pixels high on the
        // field, the same one on the bench may measure from 100 to 140.
        ASSERT_GT(onField, 0);
        EXPECT_GE(onBench / onField, 1.0f);
        EXPECT_LE(onBench / onField, 1.4f);
    }
}

// The bench's ornament hangs from the front edge of its seat, in the middle, under the middle one of an odd number of
// places: every figure resting there, the largest too, stands on the seat behind that edge.
TEST(BattlefieldOnScreen, FiguresOnTheBenchStandOnItsSeatClearOfItsOrnament) {
    using enum CardID;
    Driver driver;
    Battlefield field(Launched(driver));
    field.Units().CardCollection().AddCard(L_Pirate, 1);
    field.SetOut({.units = {{C_Rogue, Team::Player, {0, -1}},
                            {E_Orc, Team::Player, {1, -1}, 3},
                            {L_Pirate, Team::Player, {2, -1}, 3}}});
    driver.Wait(2);
    const DynamicGrid& grid = *field.World().grid;
    // Only an odd number of places has a middle one; with five, numbered 0 to 4, it is place 2,
    // whose x the ornament must share.
    ASSERT_EQ(grid.BenchSpots() % 2, 1);
    Node& edge = *grid.benchVisuals->lineParent;
    const Node* ornament = edge.Find("Addition");
    ASSERT_NE(ornament, nullptr);
    EXPECT_EQ(ornament->Position().x, field.Square({2, -1}).GetNode().Position().x);
    for (int place = 0; place < 3; ++place) {
        const Pawn& pawn = *field.Square({place, -1}).OccupyingPawn();
        // These are world positions, where y grows upwards, so the feet must be at or above the
        // edge, the reverse of the screen checks.
        EXPECT_GE(pawn.figure->Position().y, edge.Position().y)
            << "the feet on place " << place << " hang over the edge";
    }
}

// Heroes of one and two stars, the tall ones too: over a hero of the top row the stars and bar stay on the squares,
// under the frame, and over a hero with another in the square above they stay clear of that one's feet.
TEST(BattlefieldOnScreen, BarsStayUnderTheFrameAndClearOfTheFeetAbove) {
    using enum CardID;
    struct Stack {
        CardID lower;
        int stars;
        CardID upper;
    };
    const Stack stacks[] = {{C_Fighter, 1, E_Orc}, {E_Orc, 1, C_Crossbow}, {C_Knight, 2, R_Witch},
                            {R_Witch, 2, E_Orc},   {E_Orc, 2, C_Knight},   {C_Crossbow, 1, C_Fighter}};
    for (const PixelSize size : {PixelSize{540, 1170}, PixelSize{768, 1024}}) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        Driver driver({.size = size});
        Battlefield field(Launched(driver));
        // Four player columns of three units each come to exactly twelve, so the limit must grow
        // with any column added to the player's side.
        BattlePlan plan{.world = {.unitLimit = 12}};
        int column = 0;
        for (const Stack& stack : stacks) {
            // A lower one stands on the top row too, and under another hero two rows down.
            const Team team = column < 4 ? Team::Player : Team::Enemy;
            plan.units.push_back({stack.lower, team, {column, 5}, stack.stars});
            plan.units.push_back({stack.upper, team, {column, 3}});
            plan.units.push_back({stack.lower, team, {column, 2}, stack.stars});
            ++column;
        }
        field.SetOut(plan);
        driver.Wait(2);

        const auto pawnAt = [&](int x, int y) -> Pawn& { return *field.Square({x, y}).OccupyingPawn(); };
        const float squaresTop = Battlefield::ScreenPoint({0, field.World().grid->GetTopEdgeYPosition(), 0}).y;
        for (int x = 0; x < column; ++x) {
            SCOPED_TRACE(testing::Message() << "column " << x);
            EXPECT_GE(OverheadRect(pawnAt(x, 5)).min.y, squaresTop); // y grows downwards
            // The top of the lower hero's stars and bar may touch, but not pass, the lowest edge
            // of the figure in row 3.
            EXPECT_GE(OverheadRect(pawnAt(x, 2)).min.y, FigureRect(pawnAt(x, 3)).max.y);
        }
    }
}

// A chest can stand on any square of the enemy's half, the top row's too.
TEST(BattlefieldOnScreen, AChestsAmountStaysOnTheBoardEvenOverTheTopRow) {
    using enum CardID;
    for (const PixelSize size : {PixelSize{540, 1170}, PixelSize{768, 1024}}) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        Driver driver({.size = size});
        Battlefield field(Launched(driver));
        field.SetOut({.units = {{C_Knight, Team::Player, {1, 1}}, {U_Grunt, Team::Enemy, {6, 2}}}});
        const DynamicGrid& grid = *field.World().grid;
        TreasureChestController& chests = *field.World().treasureChest;
        // Rows count from 0, so a grid six rows high has its top row at 5. The chest must be
        // loaded before it can be opened.
        chests.LoadTreasureChest({6, grid.Size().y - 1}, true);
        chests.OpenTreasureChest({RewardType::Currency_Medium, 40});
        driver.Wait(1.5f);
        const TreasureChest& chest = *chests.SpawnedTreasureChest();
        // The amount has to be showing at this moment, or its rectangle would say nothing about
        // what the player sees.
        ASSERT_TRUE(chest.gainedText->GetNode().IsActiveInHierarchy());
        const Rect amount = ScreenRect(RectOf(chest.gainedText->GetNode()));
        const float squaresTop = Battlefield::ScreenPoint({0, grid.GetTopEdgeYPosition(), 0}).y;
        EXPECT_GE(amount.min.y, squaresTop); // y grows downwards
    }
}

// The marker of an extra star before a battle, with its selection ring, at every height of its bob: on the top row it
// stays on the squares, under the frame, on the bench it stays under the frame's foot, and it keeps clear of the heroes
// around it and of their stars and bars.
TEST(BattlefieldOnScreen, AnExtraStarMarkerStaysOnTheBoardAndClearOfTheHeroesAround) {
    using enum CardID;
    for (const PixelSize size : {PixelSize{540, 1170}, PixelSize{768, 1024}}) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        Driver driver({.size = size});
        Battlefield field(Launched(driver));
        field.Units().CardCollection().AddCard(L_Prince, 1);
        field.SetOut({.world = {.unitLimit = 12},
                      .units = {{E_Orc, Team::Player, {0, 5}, 2},
                                {L_Prince, Team::Player, {1, 5}, 2},
                                {C_Crossbow, Team::Player, {2, 5}},
                                {R_Witch, Team::Player, {0, 4}, 2},
                                {C_Knight, Team::Player, {1, 4}},
                                {C_Fighter, Team::Player, {2, 4}, 2},
                                {C_Rogue, Team::Player, {0, -1}},
                                {C_Wizard, Team::Player, {1, -1}, 2}}});
        driver.Wait(2);

        std::vector<Pawn*> all;
        // Field units go in before benched ones; the burst check at the end relies on this to get
        // one of each from the front and the back.
        for (const Ref<Pawn>& pawn : field.World().pawns->ActivePlayerPawns()) all.push_back(pawn.Get());
        for (const Ref<Pawn>& pawn : field.World().pawns->BenchedPlayerPawns()) all.push_back(pawn.Get());
        ASSERT_EQ(all.size(), 8u);
        for (Pawn* pawn : all) {
            pawn->ShowExtraStar(true);
            pawn->ShowExtraStarSelection(true);
        }
        const float squaresTop = Battlefield::ScreenPoint({0, field.World().grid->GetTopEdgeYPosition(), 0}).y;
        // The bottom row's centre, less one unit for half a square, less the margin: the frame's
        // lower edge.
        const float frameFoot =
            Battlefield::ScreenPoint(
                {0, field.Square({0, 0}).Position().y - 1 - ::ArtSettings::WorldSettings::frameMargin, 0})
                .y;
        const auto where = [](const Pawn& pawn) {
            const Vector2Int at = pawn.CurrentOccupiedSquare()->position;
            return fmt::format("{}, {}", at.x, at.y);
        };
        // On the screen a larger y is lower, so the lowest point starts at 0 and the highest at
        // the bottom of the screen, and the first sample replaces both.
        std::vector<float> lowest(all.size(), 0);
        std::vector<float> highest(all.size(), OnScreen::Bounds().max.y);
        // Ten samples a tenth of a second apart check the marker through a second of its bob
        // rather than at one chance height.
        for (int step = 0; step < 10; ++step) {
            driver.Wait(0.1f);
            for (std::size_t i = 0; i < all.size(); ++i) {
                const Pawn* pawn = all[i];
                SCOPED_TRACE("the marker on " + where(*pawn));
                const Rect marker = ScreenRect(RectOf(*pawn->extraStarBorder));
                lowest[i] = std::max(lowest[i], marker.min.y);
                highest[i] = std::min(highest[i], marker.min.y);
                EXPECT_GE(marker.min.y, squaresTop); // y grows downwards
                if (pawn->Benched()) {
                    EXPECT_GE(marker.min.y, frameFoot);
                }
                for (const Pawn* other : all) {
                    if (other == pawn) continue;
                    EXPECT_FALSE(Overlap(marker, FigureRect(*other))) << "the hero on " << where(*other);
                    EXPECT_FALSE(Overlap(marker, OverheadRect(*other))) << "the stars and bar on " << where(*other);
                }
            }
        }
        for (std::size_t i = 0; i < all.size(); ++i) {
            // Guards the checks above: a marker whose top moves between 300 and 306 gives 6, while
            // a still one gives 0 and would have been tested at one height only.
            EXPECT_GT(lowest[i] - highest[i], 1) << "the marker on " << where(*all[i]) << " does not bob";
        }

        // The burst of the star given, on the field and on the bench, shines out from behind its marker.
        for (Pawn* pawn : {all.front(), all.back()}) {
            SCOPED_TRACE("the marker on " + where(*pawn));
            pawn->ShowExtraStarEffect();
            driver.Wait(0.5f);
            const Rect marker = ScreenRect(RectOf(*pawn->extraStar));
            const Rect burst = ScreenRect(RectOf(pawn->extraStarEffect->GetNode()));
            // Only the centre of the burst must lie within the marker; its rays may reach beyond.
            EXPECT_TRUE(marker.Contains(burst.Center()));
        }
    }
}

TEST(RandomBattles, TheSameSeedGivesTheSameBattle) {
    const auto fight = [](std::uint64_t seed) {
        // A new driver for each fight keeps anything from the previous battle out of the next, so
        // the seed is the only thing that differs between calls.
        Driver driver;
        return Battlefield(Launched(driver)).Fight(BattlePlan::Draw(seed));
    };
    const BattleOutcome first = fight(3);
    EXPECT_NE(first.winner, Team::INVALID);
    EXPECT_EQ(first, fight(3));
    // A different seed must change the outcome; otherwise the equality above would also hold if
    // the seed were ignored.
    EXPECT_NE(first, fight(4));
}

} // namespace
