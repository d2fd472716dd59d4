// The pictures of the glyphs that have been drawn so far, packed into textures as they are first asked for.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/math/vector.h"

class Font;
class Texture;

struct GlyphPicture {
    const Texture* texture = nullptr; // none for a glyph without ink
    Rect uv;
    Rect bounds; // in ems, from the glyph's origin
};

class GlyphAtlas {
public:
    static constexpr int pageSize = 1024;

    const GlyphPicture& Picture(const Font& font, unsigned glyph);

private:
    GlyphPicture Add(const Font& font, unsigned glyph);
    Vector2Int Reserve(Vector2Int size);

    std::map<std::pair<const Font*, unsigned>, GlyphPicture> pictures;
    std::vector<std::shared_ptr<Texture>> pages;
    Vector2Int cursor; // on the last page
    int rowHeight = 0;
};
