/*
 * Makes each glyph's distance field on first request, copies it into a texture page and remembers
 * where it went. Pages fill in rows from left to right, and only the last page takes new glyphs.
 */
#include "engine/text/glyph_atlas.h"

#include "engine/render/texture.h"
#include "engine/text/glyph_field.h"

const GlyphPicture& GlyphAtlas::Picture(const Font& font, unsigned glyph) {
    const auto [entry, isNew] = pictures.try_emplace({&font, glyph});
    // Glyphs without a picture are remembered too. Map entries do not move, so returned references
    // survive later additions.
    if (isNew) entry->second = Add(font, glyph);
    return entry->second;
}

GlyphPicture GlyphAtlas::Add(const Font& font, unsigned glyph) {
    const GlyphField field = GlyphField::Of(font.Outline(glyph));
    if (field.pixels.empty() || field.size.x > pageSize || field.size.y > pageSize) return {};

    const Vector2Int corner = Reserve(field.size);
    Texture& page = *pages.back();
    Bitmap& pixels = page.EditPixels();
    for (int y = 0; y < field.size.y; ++y) {
        std::copy_n(&field.pixels[static_cast<size_t>(y) * field.size.x], field.size.x,
                    pixels.Pixel(corner.x, corner.y + y));
    }
    return {&page, page.Uv(corner, field.size), field.bounds};
}

// Every field fades to nothing at its border, so neighbours need no gap.
Vector2Int GlyphAtlas::Reserve(Vector2Int size) {
    // With the cursor at (1000, 50), a row height of 30 and a field 40 wide, the cursor moves to
    // (0, 80) and the height restarts at 0.
    if (cursor.x + size.x > pageSize) cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
    if (pages.empty() || cursor.y + size.y > pageSize) {
        pages.push_back(Texture::Dynamic(Vector2Int(pageSize), PixelFormat::Alpha));
        cursor = {};
        rowHeight = 0;
    }
    rowHeight = std::max(rowHeight, size.y);
    return std::exchange(cursor, {cursor.x + size.x, cursor.y});
}
