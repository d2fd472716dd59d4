// A unit as the grid's searches see it.
#pragma once

#include "engine/math/vector.h"
#include "engine/records/named_enum.h"

class GridSquare;

// The axis along which a splash reaches without limit.
NAMED_ENUM(IgnoreRange, NONE, HORIZONTAL, VERTICAL);

class IGridWalker {
public:
    virtual GridSquare* CurrentOccupiedSquare() const = 0;

    // In columns and rows.
    virtual Vector2Int Range() const = 0;
    virtual bool MeleeShortRange() const = 0;
    virtual bool DiagonalAttack() const = 0;

protected:
    ~IGridWalker() = default;
};
