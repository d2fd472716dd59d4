// The pictures in tests/engine/render/art, as the build baked them.
#pragma once

#include "engine/render/art_catalogue.h"
#include "platform/installed_assets.h"

inline ArtCatalogue TestArt() {
    return ArtCatalogue(InstalledAssetsFolder().parent_path() / "test_art");
}
