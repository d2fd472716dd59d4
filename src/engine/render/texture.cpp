/*
 * Makes textures of each kind through Make, which refuses an empty size, and turns blocks of
 * pixels into uv rectangles. Baked textures carry a file, pictures and dynamic ones their pixels,
 * and render targets neither.
 */
#include "engine/render/texture.h"

#include <stdexcept>

std::shared_ptr<Texture> Texture::Make(Kind kind, Vector2Int size, Bitmap pixels) {
    if (size.x <= 0 || size.y <= 0) throw std::invalid_argument("A texture needs a width and a height.");
    std::shared_ptr<Texture> texture(new Texture(kind, size));
    texture->pixels = std::move(pixels);
    return texture;
}

std::shared_ptr<Texture> Texture::Baked(std::filesystem::path file, Vector2Int size) {
    auto texture = Make(Kind::Baked, size);
    texture->file = std::move(file);
    return texture;
}

std::shared_ptr<Texture> Texture::Picture(Bitmap pixels) {
    // Copied first, because arguments are evaluated in no fixed order and the move may empty the
    // bitmap.
    const Vector2Int size = pixels.size;
    return Make(Kind::Picture, size, std::move(pixels));
}

std::shared_ptr<Texture> Texture::Dynamic(Vector2Int size, PixelFormat format) {
    return Make(Kind::Dynamic, size, Bitmap(size, format));
}

std::shared_ptr<Texture> Texture::RenderTarget(Vector2Int size) {
    return Make(Kind::RenderTarget, size);
}

std::shared_ptr<Texture> Texture::Decode(std::string_view encoded) {
    std::optional<Bitmap> pixels = Bitmap::Decode(encoded);
    return pixels ? Picture(std::move(*pixels)) : nullptr;
}

Rect Texture::Uv(Vector2Int topLeft, Vector2Int blockSize) const {
    const Vector2 low = Vector2(topLeft) / Vector2(size);
    const Vector2 high = Vector2(topLeft + blockSize) / Vector2(size);
    // A camera draws the bottom row first; a bitmap begins with the top one.
    if (kind == Kind::RenderTarget) return {{low.x, 1 - high.y}, {high.x, 1 - low.y}};
    // The min is the block's lower left corner. The top left 16 by 16 of a 64 by 64 picture gives
    // (0, 0.25) to (0.25, 0); in a render target it gives (0, 0.75) to (0.25, 1).
    return {{low.x, high.y}, {high.x, low.y}};
}

Bitmap& Texture::EditPixels() {
    // Counts the handing out, not the writing: a write through a reference kept from earlier
    // leaves the revision as it was.
    ++revision;
    return pixels;
}
