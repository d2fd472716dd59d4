// A position in a list that is authored counting from 1.
#pragma once

#include "engine/records/record.h"

struct Index {
    int value = 1;

    RECORD(Index, value);

    int OneBased() const { return value; }
    int ZeroBased() const { return value - 1; }
};
