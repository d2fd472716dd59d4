// The line on which the player's fielded units wait while a new hero is chosen.
#pragma once

#include <vector>

#include "game/root/game_behaviour.h"
#include "game/run/run_state.h"

class PawnDisplay : public GameBehaviour {
public:
    Vector3 LeftEnd() const { return Position() - Vector3(lineWidth * 0.5f, 0, 0); }
    Vector3 RightEnd() const { return Position() + Vector3(lineWidth * 0.5f, 0, 0); }

    // Evenly spaced, and never on the ends. Throws for an amount below 1.
    std::vector<Vector3> GetPositions(int amount);

    float lineWidth = 15;

private:
    void OnInitialize() override;
    void OnRunStateChanged(RunState state);
    void ReturnLineToBasePosition() const { PlaceLine(0); }
    void AdaptLineToSize() const;
    void PlaceLine(int extraColumns) const;
};
