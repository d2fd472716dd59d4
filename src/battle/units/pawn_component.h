// A part of a pawn that fights or walks. The pawn owns it, and steps it in battle time.
#pragma once

#include "engine/core/object.h"

struct UnitAsset;

class IPawnComponent : public Object {
public:
    virtual void SetCardData(const UnitAsset& card) = 0;
    virtual void HandleUpdate(float deltaTime) = 0;
    virtual void Cleanup() = 0;
};
