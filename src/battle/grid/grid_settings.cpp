/*
 * Builds the grid's two settings records, one in code and one from battle/grid.json, and picks a
 * colour, gradient or duration by the square's side and place.
 */
#include "battle/grid/grid_settings.h"

#include "battle/grid/grid_view.h"
#include "engine/records/data_file.h"

namespace {

// Works for negative sums too: -1 % 2 is -1, not 0, so bench place 0 with y = -1 takes the odd
// colour, while place 1 sums to 0 and takes the even one.
Color Chequer(Vector2Int position, const Color& even, const Color& odd) {
    return (position.x + position.y) % 2 == 0 ? even : odd;
}

} // namespace

GameSettings::GridSettings GameSettings::GridSettings::Authored() {
    return {.benchSquare = BuildBenchSquare};
}

ArtSettings::GridSettings ArtSettings::GridSettings::Authored() {
    return LoadDataFile<GridSettings>("battle/grid.json");
}

Color ArtSettings::GridSettings::GetSquareColor(bool isPlayerSquare, Vector2Int position) const {
    return isPlayerSquare ? Chequer(position, playerSquareColor1, playerSquareColor2)
                          : Chequer(position, enemySquareColor1, enemySquareColor2);
}

Color ArtSettings::GridSettings::GetBackgroundTileColor(Vector2Int position) const {
    return Chequer(position, backgroundColor1, backgroundColor2);
}

const Gradient& ArtSettings::GridSettings::GetHighlightAnimationGradient(bool isPlayerSquare) const {
    return isPlayerSquare ? highlightAnimationGradient : highlightEnemyAnimationGradient;
}

float ArtSettings::GridSettings::GetHighlightAnimationDuration(bool isPlayerSquare) const {
    return isPlayerSquare ? highlightAnimationDuration : highlightEnemyAnimationDuration;
}
