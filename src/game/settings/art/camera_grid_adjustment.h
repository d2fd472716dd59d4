// Where the camera, the bench and the display line stand, and how large the background is: for a field of `baseSize`
// columns, and the change for each column more.
#pragma once

#include "engine/math/vector.h"
#include "game/settings/art_settings.h"

struct ArtSettings::CameraGridAdjustment {
    Vector3 basePosition{0, 0, -45};
    int baseSize = 8;
    Vector3 backOffPerIncreasedSize{0, 0, 4};
    Vector3 baseBackgroundSize{1};
    Vector3 enlargementPerIncreasedSize{0.1f};
    Vector3 baseBenchPosition{0, -6.85f, -18.75f};
    Vector3 benchMovementPerIncreasedSize{0};
    Vector3 baseLinePosition{0, -6.85f, -18.75f};
    Vector3 lineMovementPerIncreasedSize{0};
    Vector3 baseTeamBonusPosition{0, -6.85f, -18.75f};
    Vector3 teamBonusMovementPerIncreasedSize{0};

    RECORD(CameraGridAdjustment, basePosition, baseSize, backOffPerIncreasedSize, baseBackgroundSize,
           enlargementPerIncreasedSize, baseBenchPosition, benchMovementPerIncreasedSize, baseLinePosition,
           lineMovementPerIncreasedSize, baseTeamBonusPosition, teamBonusMovementPerIncreasedSize);

    static CameraGridAdjustment Authored();
};
