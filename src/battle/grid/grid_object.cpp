/*
 * A claim has two ends: the square accepts or refuses first, and only on success does the object
 * record it. Listeners of onOccupied therefore still read the previous square.
 */
#include "battle/grid/grid_object.h"

#include "battle/grid/grid_square.h"

bool GridObject::TryPlaceOnSquare(GridSquare& square, bool teleport) {
    if (!TryOccupySquare(square)) return false;
    if (teleport) SetPosition(square.Position());
    return true;
}

bool GridObject::TryOccupySquare(GridSquare& square) {
    if (!square.TryOccupy(*this)) return false;
    currentOccupiedSquare = square;
    return true;
}

void GridObject::TryUnoccupyCurrentSquare() {
    if (currentOccupiedSquare) currentOccupiedSquare->Unoccupy(*this);
    currentOccupiedSquare = nullptr;
}
