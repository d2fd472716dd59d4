/*
 * Searches outwards from the walker's square, taking the shortest open way first, and stops at the
 * first square from which the target can be struck. Each square has one Head; the previous
 * pointers link Heads into ways, which PathTo follows back and reverses.
 */
#include "battle/grid/path_search.h"

#include "battle/grid/dynamic_grid.h"

GridPath PathSearch::Find(const IGridWalker& walker, const GridSquare& target) {
    // A Head stamped with an older number counts as unvisited, so nothing has to be cleared
    // between searches.
    ++search;
    targetSquare = &target;
    // Sized before any pointer to a Head is taken, as growing could move them.
    headsBySquare.resize(grid.Squares().size());

    GridSquare& origin = *walker.CurrentOccupiedSquare();
    HeadOf(origin) = {.currentSquare = &origin, .length = 1, .search = search};
    heads.assign(1, &HeadOf(origin));

    const bool melee = walker.MeleeShortRange();
    const Vector2Int range = walker.Range();
    while (!heads.empty()) {
        Head& head = TakeNextHead();
        if (CanAttackTarget(head, melee, range)) return PathTo(head);
        head.explored = true;
        AddAdjacentSquares(head);
    }
    return {};
}

PathSearch::Head& PathSearch::HeadOf(const GridSquare& square) {
    return headsBySquare[grid.IndexOf(square.position)];
}

bool PathSearch::CanAttackTarget(const Head& head, bool melee, Vector2Int range) const {
    return melee ? DynamicGrid::IsWithinMeleeRange(*head.currentSquare, *targetSquare)
                 : DynamicGrid::IsWithinRange(*head.currentSquare, *targetSquare, range);
}

void PathSearch::AddAdjacentSquares(const Head& from) {
    // The order decides between paths of one length.
    static constexpr std::pair<int, int> steps[] = {{1, 0},  {0, 1},   {1, 1},  {-1, 0},
                                                    {0, -1}, {-1, -1}, {-1, 1}, {1, -1}};
    for (const auto& [x, y] : steps) {
        GridSquare* square = grid.GetSquare(from.currentSquare->position + Vector2Int(x, y));
        // An occupied target fails this test as well, so a way to it ends on a free square or on
        // the walker's own.
        if (!square || !square->IsFree()) continue;

        Head& head = HeadOf(*square);
        const float cost = from.cost + square->movementCost;
        const bool isNew = head.search != search;
        if (!isNew && (head.explored || cost >= head.cost)) continue;
        // An open Head reached at a lower cost is rewritten in place; its pointer is already in
        // the list, so only new ones are pushed.
        head = {.currentSquare = square, .previous = &from, .cost = cost, .length = from.length + 1, .search = search};
        if (isNew) heads.push_back(&head);
    }
}

PathSearch::Head& PathSearch::TakeNextHead() {
    auto next = std::ranges::find(heads, targetSquare, &Head::currentSquare);
    // min_element gives the first of equals, so among ways of one length the oldest is explored
    // first.
    if (next == heads.end()) next = std::ranges::min_element(heads, {}, &Head::length);
    Head& head = **next;
    heads.erase(next);
    return head;
}

GridPath PathSearch::PathTo(const Head& end) {
    path.clear();
    for (const Head* head = &end; head; head = head->previous) path.push_back(head->currentSquare);
    std::ranges::reverse(path);
    return path;
}
