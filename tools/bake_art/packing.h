// Lays pictures out on atlas pages, far enough apart that none bleeds into another at the first three mipmap levels.
#pragma once

#include <vector>

#include "image.h"

struct Placement {
    std::size_t page = 0;
    PixelBlock block;
};

struct PackedAtlas {
    std::vector<Image> pages;
    std::vector<Placement> placements; // in the order of the images
};

PackedAtlas Pack(const std::vector<Image>& images);
