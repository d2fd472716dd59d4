// Whatever stands on a square: a unit, or the treasure chest.
#pragma once

#include "engine/events/event.h"
#include "engine/records/record.h"
#include "game/root/game_behaviour.h"

class GridSquare;

enum class GridObjectType { Invalid, Pawn, Chest };

// Where such an object stands, in a save. On the bench, x is the place and y is -1.
struct GridObjectState {
    int xPosition = 0;
    int yPosition = 0;

    RECORD(GridObjectState, xPosition, yPosition);
};

class GridObject : public GameBehaviour {
public:
    virtual GridObjectType Type() const = 0;

    GridSquare* CurrentOccupiedSquare() const { return currentOccupiedSquare.Get(); }

    // Neither of these two releases the square held before. With `teleport`, the object is moved there at once.
    virtual bool TryPlaceOnSquare(GridSquare& square, bool teleport);
    bool TryOccupySquare(GridSquare& square);

    void TryUnoccupyCurrentSquare();

private:
    Ref<GridSquare> currentOccupiedSquare;
};

using GridObjectEvent = Event<GridObject&>;
