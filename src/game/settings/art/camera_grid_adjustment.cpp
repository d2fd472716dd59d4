/*
 * Loads the camera, bench and line placement from its JSON record.
 */
#include "game/settings/art/camera_grid_adjustment.h"

#include "engine/records/data_file.h"

ArtSettings::CameraGridAdjustment ArtSettings::CameraGridAdjustment::Authored() {
    return LoadDataFile<CameraGridAdjustment>("art/camera.json");
}
