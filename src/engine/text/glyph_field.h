// A glyph as a picture of distances to its edge. One such picture draws the glyph sharply at any size, and its outline
// too: the outline is only the edge taken further out.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/text/font.h"

struct GlyphField {
    static constexpr float pixelsPerEm = 80;
    static constexpr float spread = 0.1875f; // ems on either side of the edge that the values cover

    // What the field reads, from 0 to 1, at a distance in ems outside the glyph.
    static constexpr float ValueAt(float distance) { return 0.5f - 0.5f * distance / spread; }

    // Exact distances to the polygons, filled by the non-zero rule.
    static GlyphField Of(const std::vector<Contour>& contours);

    Vector2Int size;
    Rect bounds;                      // in ems, from the glyph's origin
    std::vector<std::uint8_t> pixels; // the top row first
};
