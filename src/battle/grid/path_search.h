// Finds the fewest steps to a square from which a unit can strike. Diagonal steps count as one and cut corners.
//
// Blocked units search every frame, so the search keeps its memory from one call to the next and allocates nothing.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/vector.h"

class DynamicGrid;
class GridSquare;
class IGridWalker;

// Begins with the walker's own square; empty when there is no way. Good until the next search.
using GridPath = std::span<GridSquare* const>;

class PathSearch {
public:
    explicit PathSearch(const DynamicGrid& grid) : grid(grid) {}

    // The walker and the target must both be on the field.
    GridPath Find(const IGridWalker& walker, const GridSquare& target);

private:
    // The best way known to one square.
    struct Head {
        GridSquare* currentSquare = nullptr;
        const Head* previous = nullptr;
        float cost = 0;
        int length = 0;
        std::uint64_t search = 0; // the last one that reached the square
        bool explored = false;
    };

    Head& HeadOf(const GridSquare& square);
    bool CanAttackTarget(const Head& head, bool melee, Vector2Int range) const;
    void AddAdjacentSquares(const Head& from);
    Head& TakeNextHead();
    GridPath PathTo(const Head& end);

    const DynamicGrid& grid;
    const GridSquare* targetSquare = nullptr;
    std::uint64_t search = 0;
    std::vector<Head> headsBySquare;
    std::vector<Head*> heads; // still to explore, oldest first
    std::vector<GridSquare*> path;
};
