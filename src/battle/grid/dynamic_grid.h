// The battlefield and the bench. Columns run from the player's edge (x = 0) to the enemy's, and rows from the bottom.
// Every generation makes new squares, so hold one for longer than a frame only by `Ref`.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "battle/grid/grid_square.h"
#include "battle/grid/grid_walker.h"
#include "battle/grid/path_search.h"
#include "battle/units/unit_type.h"

class Animator;
class BenchVisuals;
class PawnDisplay;
struct WorldData;

// The columns of each side in which units that like one position are put.
struct Placement {
    FieldPlacement placement;
    std::vector<int> playerColumns;
    std::vector<int> enemyColumns;
};

class DynamicGrid : public GameBehaviour {
public:
    using SquareCondition = std::function<bool(const GridSquare&)>;
    using SquareAction = std::function<void(GridSquare&)>;

    void HandleUpdate() override;

    // Until a world has been loaded, the default one.
    const WorldData& ActiveWorld() const;
    int Width() const;
    int Height() const;
    float Middle() const { return static_cast<float>(Width()) * 0.5f; }

    // Building

    void GenerateWorldGrid() { GenerateGrid(Width(), Height()); }
    void GenerateGrid(int xSize, int ySize);

    // Keeps a field that has this size already.
    void SetGrid(int xSize, int ySize);
    void ClearGrid();
    void UpdateBenchSquares(WorldTheme theme);
    void UpdateBenchVisuals(WorldTheme theme);
    int GetNumberOfBenchSquares() const;

    // Squares

    // The field column by column, and its size. Empty before the first generation.
    std::span<GridSquare* const> Squares() const { return grid; }
    Vector2Int Size() const { return size; }
    int BenchSpots() const { return static_cast<int>(bench.size()); }

    bool PositionOutOfBounds(Vector2Int at) const { return at.x < 0 || at.y < 0 || at.x >= size.x || at.y >= size.y; }
    bool IsPlayerSquare(float x) const { return x < static_cast<float>(size.x) * 0.5f; }

    // None off the field, which only `GetGridSquare` logs.
    GridSquare* GetSquare(Vector2Int at) const { return PositionOutOfBounds(at) ? nullptr : grid[IndexOf(at)]; }
    GridSquare* GetSquare(int x, int y) const { return GetSquare({x, y}); }
    GridSquare* GetGridSquare(int x, int y) const;
    std::size_t IndexOf(Vector2Int at) const { return static_cast<std::size_t>(at.x) * size.y + at.y; }

    // Both ends count.
    std::vector<GridSquare*> GetGridSquaresInRectangle(int xStart, int xEnd, int yStart, int yEnd) const;

    // The first free one, if any; and the one at a place, which throws when there is no such place.
    GridSquare* GetBenchSquare() const;
    GridSquare& GetBenchSquare(int index) const;

    // Where the boss stands, free or not.
    GridSquare& GetMiddleOfEnemyField() const;

    // Free squares chosen by chance; none when there is none

    GridSquare* GetRandomSquare(const SquareCondition& condition) const;
    GridSquare* GetPlayerSquare() const;
    GridSquare* GetRandomEnemySquare() const;
    GridSquare* GetEnemySquare(CardID id) const;
    GridSquare* GetEnemySquareByPlacement(std::span<const FieldPlacement> preferred) const;
    GridSquare* GetPlayerSquareByPlacement(std::span<const FieldPlacement> preferred) const;
    const Placement* GetPlacement(FieldPlacement placement) const;

    // Distances and areas

    GridPath CreatePath(const IGridWalker& walker, const GridSquare* target);
    static bool IsWithinMeleeRange(const GridSquare& a, const GridSquare& b) { return a.IsAdjacent(b, false); }
    static bool IsWithinRange(const GridSquare& a, const GridSquare& b, Vector2Int range);

    // Units of both sides, leaving out the origin square. A walker holds two squares and can be listed twice.
    std::vector<Pawn*> GetPawnsWithinRange(const GridSquare* origin, float range, IgnoreRange ignore) const;

    // Once for each of those, except the occupant of the target square.
    void PerformSplashAction(const GridSquare* target, float range, const std::function<void(Pawn&)>& action,
                             IgnoreRange ignore) const;

    // The area that the unit could strike from the square.
    void DoFunctionWithinRange(const GridSquare* square, bool ignoreSquare, bool onlyEnemySquare,
                               const IGridWalker& unit, const SquareAction& action) const;

    // By x and y alone. The bench counts only when no square of the field is near enough.
    GridSquare* GetClosestSquare(const Vector3& point, bool empty, float maxSquaredDistance) const;

    // Unless it is only for `visuals`, a taken square gives way to the nearest free one, if any.
    GridSquare* GetMirroredSquare(GridSquare& square, bool visuals) const;
    float GetEdgeXPosition(bool right) const;
    // The top edge of the field's squares, without the frame.
    float GetTopEdgeYPosition() const;

    // Looks

    void StartHighlightRange(const GridSquare* square, bool ignoreSquare, bool onlyEnemySquare,
                             const IGridWalker& unit) const;
    void StopHighlightRange(const GridSquare* square, bool ignoreSquare, bool onlyEnemySquare,
                            const IGridWalker& unit) const;
    void StartPlayerHighlight() const { ForSide(true, &GridSquare::StartHighlight); }
    void StopPlayerHighlight() const { ForSide(true, &GridSquare::StopHighlight); }
    void StartPlayerRedFlashAnimation() const { ForSide(true, &GridSquare::StartRedFlashAnimation); }
    void StartEnemyRedFlashAnimation() const { ForSide(false, &GridSquare::StartRedFlashAnimation); }

    // For debugging: lights the way between two units of the roster's lists.
    void ShowPath(bool playerPath, int playerIndex, int enemyIndex);
    void OnLegendary(float intensity) const;

    // How far a screen wider than 9:16 lifts the bench and the display line.
    Vector3 GetAspectRatioOffset() const;
    void AdaptBenchPosition(RunState state);
    void OnRunStateChanged(RunState state);

    Event<> onBenchMoved;

    // Set by the scene.
    Template squareTemplate;
    Ref<Node> gridLocation;
    Ref<Node> gridCenter;
    Ref<SpriteRenderer> frame;
    Ref<Node> benchParent;
    Ref<Node> benchSquaresParent;
    Ref<BenchVisuals> benchVisuals;
    Ref<Node> divider; // shown while a benched unit is to be replaced
    Ref<PawnDisplay> displayLine;
    Ref<Animator> gridAnimator;
    float benchRepositionDistance = 2;

private:
    void OnInitialize() override;

    GridSquare& CreateSquare(const Template& build, Node& parent, Vector2Int position, const Sprite& picture);
    void FitFrame(const Sprite& picture) const;
    void CalculatePlacements(int columns);
    GridSquare* GetSquareInBand(std::span<const FieldPlacement> preferred, bool playerSide) const;
    GridSquare* WarnWhenNone(GridSquare* square, const char* message) const;
    void ForSide(bool playerSide, void (GridSquare::*action)()) const;

    // The squares are children of this grid's nodes, and only the grid destroys them.
    std::vector<GridSquare*> grid;
    std::vector<GridSquare*> bench;
    Vector2Int size{0};
    std::array<Placement, 3> placements{{{FieldPlacement::Back}, {FieldPlacement::Center}, {FieldPlacement::Front}}};
    PathSearch pathSearch{*this};
};
