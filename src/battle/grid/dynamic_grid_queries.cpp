/*
 * Finds squares and units on the field that the grid has built: by coordinates, by chance, by
 * distance or by reach. Random picks of a square pass through one filter over the whole field, and
 * a pick by placement tries a band of columns before it settles for any square open to that side.
 * Range queries scan every square of the field, while the bench is searched only for a free place
 * or as a second choice for the closest square. The squares returned are the grid's own and last
 * until it is next generated or cleared.
 */
#include <fmt/format.h>

#include "battle/grid/dynamic_grid.h"
#include "battle/units/pawns_controller.h"
#include "battle/world/world_controller.h"
#include "framework/extensions/random_extensions.h"
#include "game/cards/card_asset_database.h"
#include "game/cards/unit_asset.h"

namespace {

GridSquare* ClosestOf(std::span<GridSquare* const> squares, Vector2 point, bool empty, float maxSquaredDistance) {
    GridSquare* closest = nullptr;
    for (GridSquare* square : squares) {
        const Vector2 apart = Vector2(square->Position()) - point;
        const float squaredDistance = glm::dot(apart, apart);
        // The limit shrinks with each find and so doubles as the best distance so far. Being
        // strict, it refuses a square exactly at the limit, and of two equally near ones the first
        // stays.
        if ((empty && !square->IsFree()) || squaredDistance >= maxSquaredDistance) continue;
        closest = square;
        maxSquaredDistance = squaredDistance;
    }
    return closest;
}

} // namespace

GridSquare* DynamicGrid::GetGridSquare(int x, int y) const {
    GridSquare* square = GetSquare(x, y);
    if (!square) Log::Info(fmt::format("Invalid grid square coordinates provided: [{0},{1}]", x, y));
    return square;
}

std::vector<GridSquare*> DynamicGrid::GetGridSquaresInRectangle(int xStart, int xEnd, int yStart, int yEnd) const {
    std::vector<GridSquare*> squares;
    // Clipped to the field: on 8 columns, a range from 6 to 10 yields 6 and 7. A start beyond the
    // end yields nothing.
    for (int x = std::max(xStart, 0); x <= std::min(xEnd, size.x - 1); ++x) {
        for (int y = std::max(yStart, 0); y <= std::min(yEnd, size.y - 1); ++y) squares.push_back(GetSquare(x, y));
    }
    return squares;
}

GridSquare* DynamicGrid::GetBenchSquare() const {
    const auto free = std::ranges::find_if_not(bench, &GridSquare::Occupied);
    return free == bench.end() ? nullptr : *free;
}

GridSquare& DynamicGrid::GetBenchSquare(int index) const {
    if (index < 0 || index >= BenchSpots()) {
        throw std::out_of_range(fmt::format("Invalid bench square coordinates provided: [{0}]", index));
    }
    return *bench[index];
}

GridSquare& DynamicGrid::GetMiddleOfEnemyField() const {
    // 8 columns give column 6. The limit matters on a field one column wide, where 0.75 rounds up
    // to 1.
    const int column = std::min(Math::RoundToInt(size.x * 0.75), size.x - 1);
    // Checked access, so an empty field throws here instead of being read out of bounds.
    return *grid.at(IndexOf({column, Math::RoundToInt((size.y - 1) * 0.5)}));
}

GridSquare* DynamicGrid::GetRandomSquare(const SquareCondition& condition) const {
    // A copy, because the candidates are erased from it and the grid must stay whole.
    std::vector<GridSquare*> candidates = grid;
    std::erase_if(candidates, [&](const GridSquare* square) { return !condition(*square); });
    return RandomExtensions::GetRandomOrDefault(candidates);
}

GridSquare* DynamicGrid::WarnWhenNone(GridSquare* square, const char* message) const {
    if (!square) Log::Warning(message);
    // Passes none on after the warning, so callers still have to check for it.
    return square;
}

GridSquare* DynamicGrid::GetPlayerSquare() const {
    return WarnWhenNone(GetRandomSquare(&GridSquare::CanPlacePlayer), "No available player grid square found.");
}

GridSquare* DynamicGrid::GetRandomEnemySquare() const {
    return WarnWhenNone(GetRandomSquare(&GridSquare::CanPlaceEnemy), "No available enemy grid square found.");
}

GridSquare* DynamicGrid::GetEnemySquare(CardID id) const {
    const UnitAsset* unit = Card::IsValid(id) ? CardDatabase().GetUnit(id) : nullptr;
    // An invalid id, or one without a unit, still gets a random enemy square.
    return unit ? GetEnemySquareByPlacement(unit->placement) : GetRandomEnemySquare();
}

GridSquare* DynamicGrid::GetEnemySquareByPlacement(std::span<const FieldPlacement> preferred) const {
    GridSquare* square = GetSquareInBand(preferred, false);
    return square ? square : GetRandomEnemySquare();
}

GridSquare* DynamicGrid::GetPlayerSquareByPlacement(std::span<const FieldPlacement> preferred) const {
    GridSquare* square = GetSquareInBand(preferred, true);
    return square ? square : GetPlayerSquare();
}

GridSquare* DynamicGrid::GetSquareInBand(std::span<const FieldPlacement> preferred, bool playerSide) const {
    // Draws a single one of the preferred positions. If its band has no free square, the others
    // are not tried, and the callers fall back to any square open to that side.
    const Placement* band = GetPlacement(RandomExtensions::GetRandomOrDefault(preferred));
    if (!band) return nullptr;
    const std::vector<int>& columns = playerSide ? band->playerColumns : band->enemyColumns;
    return GetRandomSquare(
        [&](const GridSquare& square) { return !square.Occupied() && square.IsPartOfColumns(columns); });
}

const Placement* DynamicGrid::GetPlacement(FieldPlacement placement) const {
    const auto band = std::ranges::find(placements, placement, &Placement::placement);
    // Points into the grid's own array, whose column lists the next generation rewrites in place.
    return band == placements.end() ? nullptr : &*band;
}

GridPath DynamicGrid::CreatePath(const IGridWalker& walker, const GridSquare* target) {
    const GridSquare* origin = walker.CurrentOccupiedSquare();
    if (!origin || !target) return {};

    // A unit on the bench fails this check, since bench squares have row -1, and gets an empty
    // path.
    if (PositionOutOfBounds(origin->position)) {
        Log::Error(fmt::format("Grid square ({0}) is not a valid origin.", origin->GetNode().Name()));
        return {};
    }
    if (PositionOutOfBounds(target->position)) {
        Log::Error(fmt::format("Grid square ({0}) is not a valid target.", target->GetNode().Name()));
        return {};
    }
    return pathSearch.Find(walker, *target);
}

bool DynamicGrid::IsWithinRange(const GridSquare& a, const GridSquare& b, Vector2Int range) {
    // Each axis has its own limit, so the reach is a rectangle: a range of {2, 1} covers 5 by 3
    // squares around the origin.
    const Vector2Int apart = glm::abs(a.position - b.position);
    return apart.x <= range.x && apart.y <= range.y;
}

std::vector<Pawn*> DynamicGrid::GetPawnsWithinRange(const GridSquare* origin, float range, IgnoreRange ignore) const {
    std::vector<Pawn*> pawns;
    if (!origin) return pawns;
    for (const GridSquare* square : grid) {
        Vector2 apart = origin->position - square->position;
        // Dropping an axis turns the circle into a strip: without x, a range of 1 takes in three
        // whole rows.
        if (ignore == IgnoreRange::HORIZONTAL) apart.x = 0;
        if (ignore == IgnoreRange::VERTICAL) apart.y = 0;
        // Compares squared lengths: a diagonal neighbour has 2, which is within a range of 1.5
        // (2.25) but not within 1.
        if (square == origin || glm::dot(apart, apart) > range * range) continue;
        if (Pawn* pawn = square->OccupyingPawn()) pawns.push_back(pawn);
    }
    return pawns;
}

void DynamicGrid::PerformSplashAction(const GridSquare* target, float range, const std::function<void(Pawn&)>& action,
                                      IgnoreRange ignore) const {
    if (!target) return;
    // Starting with the target's occupant leaves it out even if it holds a second square in range.
    // The list also keeps a walker found on two squares from being struck twice.
    std::vector<Pawn*> handled{target->OccupyingPawn()};
    for (Pawn* pawn : GetPawnsWithinRange(target, range, ignore)) {
        if (std::ranges::count(handled, pawn) > 0) continue;
        action(*pawn);
        handled.push_back(pawn);
    }
}

void DynamicGrid::DoFunctionWithinRange(const GridSquare* square, bool ignoreSquare, bool onlyEnemySquare,
                                        const IGridWalker& unit, const SquareAction& action) const {
    if (!square) return;
    for (GridSquare* other : grid) {
        const bool inReach =
            unit.MeleeShortRange() ? IsWithinMeleeRange(*square, *other) : IsWithinRange(*square, *other, unit.Range());
        // The unit's own square depends on ignoreSquare instead of reach, but onlyEnemySquare
        // still leaves it out when it lies on the player's side.
        if ((other == square ? !ignoreSquare : inReach) && !(onlyEnemySquare && other->isPlayerSquare)) action(*other);
    }
}

void DynamicGrid::StartHighlightRange(const GridSquare* square, bool ignoreSquare, bool onlyEnemySquare,
                                      const IGridWalker& unit) const {
    DoFunctionWithinRange(square, ignoreSquare, onlyEnemySquare, unit, &GridSquare::StartHighlight);
}

void DynamicGrid::StopHighlightRange(const GridSquare* square, bool ignoreSquare, bool onlyEnemySquare,
                                     const IGridWalker& unit) const {
    // Clears just the squares that these arguments select, so pass the same ones as for the start,
    // with the unit's range unchanged.
    DoFunctionWithinRange(square, ignoreSquare, onlyEnemySquare, unit, &GridSquare::StopHighlight);
}

GridSquare* DynamicGrid::GetClosestSquare(const Vector3& point, bool empty, float maxSquaredDistance) const {
    GridSquare* onField = ClosestOf(grid, point, empty, maxSquaredDistance);
    return onField ? onField : ClosestOf(bench, point, empty, maxSquaredDistance);
}

GridSquare* DynamicGrid::GetMirroredSquare(GridSquare& square, bool visuals) const {
    // On 8 columns, column 1 becomes 6, and the row stays. A bench square has no mirror image on
    // the field and is handed back as it is.
    GridSquare* mirrored = GetGridSquare(size.x - 1 - square.position.x, square.position.y);
    if (!mirrored) return &square;
    if (visuals || mirrored->IsFree()) return mirrored;
    // Without a distance limit this can reach either side of the field, then the bench when the
    // field is full, and gives none when that is full too.
    return GetClosestSquare(mirrored->Position(), true, std::numeric_limits<float>::max());
}

float DynamicGrid::GetEdgeXPosition(bool right) const {
    return gridCenter->Position().x + (right ? GridSquare::size : -GridSquare::size) * Middle();
}

float DynamicGrid::GetTopEdgeYPosition() const {
    return gridCenter->Position().y + GridSquare::size * static_cast<float>(size.y) * 0.5f;
}

void DynamicGrid::ShowPath(bool playerPath, int playerIndex, int enemyIndex) {
    const PawnList& players = World().pawns->ActivePlayerPawns();
    const PawnList& enemies = World().pawns->ActiveEnemyPawns();
    // An index past the end of either list leaves the present highlights as they are.
    if (playerIndex >= std::ssize(players) || enemyIndex >= std::ssize(enemies)) return;

    const Pawn* from = players.at(playerIndex).Get();
    const Pawn* to = enemies.at(enemyIndex).Get();
    if (!playerPath) std::swap(from, to);
    // Clears the whole field first, so that only the new path is lit.
    for (GridSquare* square : grid) square->StopHighlight();
    for (GridSquare* square : CreatePath(*from, to->CurrentOccupiedSquare())) square->StartHighlight();
}
