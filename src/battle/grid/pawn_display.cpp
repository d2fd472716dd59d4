/*
 * Places the waiting line by run state, at its base position in the menu and shifted for extra
 * grid columns otherwise, and spreads points along it.
 */
#include "battle/grid/pawn_display.h"

#include "battle/grid/dynamic_grid.h"
#include "battle/world/world_controller.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/art/camera_grid_adjustment.h"

void PawnDisplay::OnInitialize() {
    ReturnLineToBasePosition();
    GameMode().onRunStateChanged.AddLazyListener(this, &PawnDisplay::OnRunStateChanged);
}

void PawnDisplay::OnRunStateChanged(RunState state) {
    if (state == RunState::Menu) {
        ReturnLineToBasePosition();
    } else {
        AdaptLineToSize();
    }
}

void PawnDisplay::AdaptLineToSize() const {
    // A grid no wider than baseSize counts as 0 extra columns, so the line never shifts the other
    // way.
    PlaceLine(std::max(World().grid->Width() - ArtSettings().camera->baseSize, 0));
}

void PawnDisplay::PlaceLine(int extraColumns) const {
    const auto& layout = *ArtSettings().camera;
    GetNode().SetLocalPosition(layout.baseLinePosition + World().grid->GetAspectRatioOffset() +
                               static_cast<float>(extraColumns) * layout.lineMovementPerIncreasedSize);
}

std::vector<Vector3> PawnDisplay::GetPositions(int amount) {
    if (amount < 1) throw std::invalid_argument("Amount must be a positive, non-zero number.");
    AdaptLineToSize();

    std::vector<Vector3> positions;
    for (int i = 1; i <= amount; ++i) {
        // Dividing by amount + 1 keeps clear of both ends: 3 units on a line of 15 stand at -3.75,
        // 0 and 3.75 from its centre.
        positions.push_back(Math::Lerp(LeftEnd(), RightEnd(), static_cast<float>(i) / static_cast<float>(amount + 1)));
    }
    return positions;
}
