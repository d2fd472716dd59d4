// What all the texts of a run share. Reach it with `App().Local<Typesetter>()`.
#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"

struct Typesetter {
    Typesetter();

    FontLibrary fonts;
    GlyphAtlas atlas;

    // The pictures of <sprite=N>. A number without one leaves a gap.
    std::vector<Sprite> inlineSprites;

    // How often any text has been shaped, wrapped, laid out or made into quads. It stands still while none changes.
    int workCount = 0;
};
